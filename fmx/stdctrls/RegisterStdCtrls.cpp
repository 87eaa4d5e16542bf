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
    // std::stof stops at the first character it cannot use: "12px" yields 12 with used at 2 of 4,
    // and must be refused.
    if (used == v.text.size()) return f;
  } catch (const std::exception&) {
  }
  // Reached for trailing characters, and for text where std::stof throws because it holds no
  // number, as when it is empty, or one out of range.
  throw EReadError("expected a number, got '" + v.text + "'");
}

void RegisterControls(TClassRegistry& r) {
  r.RegisterAbstract<TCheckableControl>();
  r.Register<TCheckBox>();
  r.Register<TRadioButton>();
  r.Register<TSwitch>();

  // Registered as abstract: its constructor is protected, so a layout can create the three bars
  // below but not the base itself.
  r.RegisterAbstract<TRangeControl>();
  r.Register<TTrackBar>();
  r.Register<TProgressBar>();
  r.Register<TScrollBar>();

  r.Register<TPanel>();
  r.Register<TCalloutPanel>();
  r.Register<TExpander>()
      .Prop<TExpander>("ContentSize", std::function<void(TExpander&, const TValue&)>(
                                          [](TExpander& e, const TValue& v) {
                                            // Goes through FloatOrText so that a size stored as
                                            // the text "0" and one stored as a number both work.
                                            e.SetContentSize(FloatOrText(v));
                                          }));
  r.Register<TSelection>();

  // The viewport follows from the size and the look.
  r.Register<TListBox>()
      .Ignore("Viewport.Width")
      .Ignore("Viewport.Height");
  r.Register<TListBoxItem>();
  r.Register<TListBoxGroupHeader>();
  r.Register<TListBoxGroupFooter>();

  r.Register<TEdit>();
  r.Register<TEditButton>();
  r.Register<TSearchEditButton>();

  r.Register<TOpenDialog>();
}

}  // namespace

// Can be called repeatedly: the initializer of the local static runs to completion once, even when
// several threads arrive together. The lambda returns true merely to give that static a value. If
// registration throws, the static stays uninitialized and the next call runs the lambda from the
// start.
void RegisterStdCtrlsClasses() {
  static const bool registered = [] {
    // Style classes are registered before the controls, within the same one-time step.
    RegisterStyleClasses();
    RegisterControls(TClassRegistry::Instance());
    return true;
  }();
  (void)registered;
}

}  // namespace fmx
