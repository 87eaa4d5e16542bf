// Stored-layout names of the standard controls and dialogs, and what a
// layout sets on them beyond their published properties.
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

#include "fmx/Dialogs.h"
#include "fmx/reader/Registry.h"
#include "fmx/reader/Value.h"
#include "fmx/stdctrls/CalloutPanel.h"
#include "fmx/stdctrls/CheckBox.h"
#include "fmx/stdctrls/Edit.h"
#include "fmx/stdctrls/Expander.h"
#include "fmx/stdctrls/ListBox.h"
#include "fmx/stdctrls/ListBoxGroup.h"
#include "fmx/stdctrls/Panel.h"
#include "fmx/stdctrls/ProgressBar.h"
#include "fmx/stdctrls/RadioButton.h"
#include "fmx/stdctrls/RangeControl.h"
#include "fmx/stdctrls/ScrollBar.h"
#include "fmx/stdctrls/SearchEditButton.h"
#include "fmx/stdctrls/Selection.h"
#include "fmx/stdctrls/StdCtrlsClasses.h"
#include "fmx/stdctrls/Switch.h"
#include "fmx/stdctrls/TrackBar.h"
#include "fmx/styles/StyleClasses.h"

namespace fmx {
namespace {

// Some sizes are stored as text ("0"); numbers are accepted too.
float FloatOrText(const TValue& v) {
  if (v.kind != TValue::Kind::String) return v.AsFloat();
  try {
    size_t used = 0;
    float f = std::stof(v.text, &used);
    if (used == v.text.size()) return f;
  } catch (const std::exception&) {
  }
  throw EReadError("expected a number, got '" + v.text + "'");
}

void RegisterControls(TClassRegistry& r) {
  r.RegisterAbstract<TCheckableControl>("TCheckableControl", "TTextControl");
  r.Register<TCheckBox>("TCheckBox", "TCheckableControl");
  r.Register<TRadioButton>("TRadioButton", "TCheckableControl");
  r.Register<TSwitch>("TSwitch", "TStyledControl");

  r.RegisterAbstract<TRangeControl>("TRangeControl", "TStyledControl");
  r.Register<TTrackBar>("TTrackBar", "TRangeControl");
  r.Register<TProgressBar>("TProgressBar", "TRangeControl");
  r.Register<TScrollBar>("TScrollBar", "TRangeControl");

  r.Register<TPanel>("TPanel", "TStyledControl");
  r.Register<TCalloutPanel>("TCalloutPanel", "TPanel");
  r.Register<TExpander>("TExpander", "TTextControl")
      .Prop<TExpander>("ContentSize", std::function<void(TExpander&, const TValue&)>(
                                          [](TExpander& e, const TValue& v) {
                                            e.SetContentSize(FloatOrText(v));
                                          }));
  r.Register<TSelection>("TSelection", "TControl");

  // The viewport follows from the size and the look.
  r.Register<TListBox>("TListBox", "TStyledControl")
      .Ignore("Viewport.Width")
      .Ignore("Viewport.Height");
  r.Register<TListBoxItem>("TListBoxItem", "TTextControl");
  r.Register<TListBoxGroupHeader>("TListBoxGroupHeader", "TListBoxItem");
  r.Register<TListBoxGroupFooter>("TListBoxGroupFooter", "TListBoxItem");

  r.Register<TEdit>("TEdit", "TTextControl");
  r.Register<TEditButton>("TEditButton", "TStyledControl");
  r.Register<TSearchEditButton>("TSearchEditButton", "TEditButton");

  r.Register<TOpenDialog>("TOpenDialog", "TComponent");
}

}  // namespace

void RegisterStdCtrlsClasses() {
  static const bool registered = [] {
    RegisterStyleClasses();
    RegisterControls(TClassRegistry::Instance());
    return true;
  }();
  (void)registered;
}

}  // namespace fmx
