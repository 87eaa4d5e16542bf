// Stored-layout names of the standard controls and dialogs, and of their own
// properties (the common control and text properties are registered with
// their base classes).
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

#include "fmx/Dialogs.h"
#include "fmx/reader/PropertyValues.h"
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

TOrientation OrientationOf(const TValue& v) {
  return EnumOf<TOrientation>(
      v, {{"Horizontal", TOrientation::Horizontal}, {"Vertical", TOrientation::Vertical}},
      "orientation");
}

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

void RegisterCheckControls(TClassRegistry& r) {
  TClassInfo& check = r.RegisterAbstract<TCheckableControl>("TCheckableControl", "TTextControl");
  Prop<TCheckableControl>(check, "IsChecked", [](TCheckableControl& o, const TValue& v) {
    o.SetIsChecked(v.AsBool());
  });
  r.Register<TCheckBox>("TCheckBox", "TCheckableControl");
  TClassInfo& radio = r.Register<TRadioButton>("TRadioButton", "TCheckableControl");
  Prop<TRadioButton>(radio, "GroupName",
                     [](TRadioButton& o, const TValue& v) { o.SetGroupName(v.AsString()); });

  TClassInfo& sw = r.Register<TSwitch>("TSwitch", "TStyledControl");
  Prop<TSwitch>(sw, "IsChecked", [](TSwitch& o, const TValue& v) { o.SetIsChecked(v.AsBool()); });
}

void RegisterRangeControls(TClassRegistry& r) {
  TClassInfo& range = r.RegisterAbstract<TRangeControl>("TRangeControl", "TStyledControl");
  using R = TRangeControl;
  Prop<R>(range, "Min", [](R& o, const TValue& v) { o.SetMin(v.AsFloat()); });
  Prop<R>(range, "Max", [](R& o, const TValue& v) { o.SetMax(v.AsFloat()); });
  Prop<R>(range, "Value", [](R& o, const TValue& v) { o.SetValue(v.AsFloat()); });
  Prop<R>(range, "Orientation", [](R& o, const TValue& v) { o.SetOrientation(OrientationOf(v)); });

  TClassInfo& track = r.Register<TTrackBar>("TTrackBar", "TRangeControl");
  Prop<TTrackBar>(track, "Frequency",
                  [](TTrackBar& o, const TValue& v) { o.SetFrequency(v.AsFloat()); });
  Prop<TTrackBar>(track, "Tracking",
                  [](TTrackBar& o, const TValue& v) { o.SetTracking(v.AsBool()); });
  Prop<TTrackBar>(track, "CanParentFocus",
                  [](TTrackBar& o, const TValue& v) { o.SetCanParentFocus(v.AsBool()); });

  r.Register<TProgressBar>("TProgressBar", "TRangeControl");

  TClassInfo& scroll = r.Register<TScrollBar>("TScrollBar", "TRangeControl");
  Prop<TScrollBar>(scroll, "ViewportSize",
                   [](TScrollBar& o, const TValue& v) { o.SetViewportSize(v.AsFloat()); });
  Prop<TScrollBar>(scroll, "SmallChange",
                   [](TScrollBar& o, const TValue& v) { o.SetSmallChange(v.AsFloat()); });
}

void RegisterContainers(TClassRegistry& r) {
  r.Register<TPanel>("TPanel", "TStyledControl");

  TClassInfo& callout = r.Register<TCalloutPanel>("TCalloutPanel", "TPanel");
  using C = TCalloutPanel;
  Prop<C>(callout, "CalloutWidth", [](C& o, const TValue& v) { o.SetCalloutWidth(v.AsFloat()); });
  Prop<C>(callout, "CalloutLength", [](C& o, const TValue& v) { o.SetCalloutLength(v.AsFloat()); });
  Prop<C>(callout, "CalloutOffset", [](C& o, const TValue& v) { o.SetCalloutOffset(v.AsFloat()); });
  Prop<C>(callout, "CalloutPosition", [](C& o, const TValue& v) {
    o.SetCalloutPosition(EnumOf<TCalloutPosition>(v,
                                                  {{"Top", TCalloutPosition::Top},
                                                   {"Left", TCalloutPosition::Left},
                                                   {"Bottom", TCalloutPosition::Bottom},
                                                   {"Right", TCalloutPosition::Right}},
                                                  "callout position"));
  });

  TClassInfo& expander = r.Register<TExpander>("TExpander", "TTextControl");
  using E = TExpander;
  Prop<E>(expander, "IsExpanded", [](E& o, const TValue& v) { o.SetIsExpanded(v.AsBool()); });
  Prop<E>(expander, "ShowCheck", [](E& o, const TValue& v) { o.SetShowCheck(v.AsBool()); });
  Prop<E>(expander, "IsChecked", [](E& o, const TValue& v) { o.SetIsChecked(v.AsBool()); });
  Prop<E>(expander, "ContentSize", [](E& o, const TValue& v) { o.SetContentSize(FloatOrText(v)); });

  TClassInfo& selection = r.Register<TSelection>("TSelection", "TControl");
  using S = TSelection;
  Prop<S>(selection, "Color", [](S& o, const TValue& v) { o.SetColor(v.AsColor()); });
  Prop<S>(selection, "GripSize", [](S& o, const TValue& v) { o.SetGripSize(v.AsFloat()); });
  Prop<S>(selection, "MinSize", [](S& o, const TValue& v) { o.SetMinSize(v.AsFloat()); });
  Prop<S>(selection, "Proportional", [](S& o, const TValue& v) { o.SetProportional(v.AsBool()); });
  Prop<S>(selection, "HideSelection",
          [](S& o, const TValue& v) { o.SetHideSelection(v.AsBool()); });
  Prop<S>(selection, "ShowHandles", [](S& o, const TValue& v) { o.SetShowHandles(v.AsBool()); });
}

void RegisterLists(TClassRegistry& r) {
  TClassInfo& list = r.Register<TListBox>("TListBox", "TStyledControl");
  using L = TListBox;
  Prop<L>(list, "ItemHeight", [](L& o, const TValue& v) { o.SetItemHeight(v.AsFloat()); });
  Prop<L>(list, "ItemIndex", [](L& o, const TValue& v) { o.SetItemIndex(v.AsInt()); });
  Prop<L>(list, "DisableFocusEffect",
          [](L& o, const TValue& v) { o.SetDisableFocusEffect(v.AsBool()); });
  Prop<L>(list, "DefaultItemStyles.ItemStyle", [](L& o, const TValue& v) {
    TListBoxDefaultItemStyles s = o.DefaultItemStyles();
    s.ItemStyle = v.AsString();
    o.SetDefaultItemStyles(s);
  });
  Prop<L>(list, "DefaultItemStyles.GroupHeaderStyle", [](L& o, const TValue& v) {
    TListBoxDefaultItemStyles s = o.DefaultItemStyles();
    s.GroupHeaderStyle = v.AsString();
    o.SetDefaultItemStyles(s);
  });
  Prop<L>(list, "DefaultItemStyles.GroupFooterStyle", [](L& o, const TValue& v) {
    TListBoxDefaultItemStyles s = o.DefaultItemStyles();
    s.GroupFooterStyle = v.AsString();
    o.SetDefaultItemStyles(s);
  });
  // The viewport follows from the size and the look.
  list.Ignore("Viewport.Width");
  list.Ignore("Viewport.Height");

  TClassInfo& item = r.Register<TListBoxItem>("TListBoxItem", "TTextControl");
  Prop<TListBoxItem>(item, "IsSelected",
                     [](TListBoxItem& o, const TValue& v) { o.SetIsSelected(v.AsBool()); });
  r.Register<TListBoxGroupHeader>("TListBoxGroupHeader", "TListBoxItem");
  r.Register<TListBoxGroupFooter>("TListBoxGroupFooter", "TListBoxItem");
}

void RegisterEdits(TClassRegistry& r) {
  TClassInfo& edit = r.Register<TEdit>("TEdit", "TTextControl");
  Prop<TEdit>(edit, "TextPrompt", [](TEdit& o, const TValue& v) { o.SetTextPrompt(v.AsString()); });
  Prop<TEdit>(edit, "ReadOnly", [](TEdit& o, const TValue& v) { o.SetReadOnly(v.AsBool()); });
  Prop<TEdit>(edit, "MaxLength", [](TEdit& o, const TValue& v) { o.SetMaxLength(v.AsInt()); });

  r.Register<TEditButton>("TEditButton", "TStyledControl");
  r.Register<TSearchEditButton>("TSearchEditButton", "TEditButton");
}

void RegisterDialogs(TClassRegistry& r) {
  TClassInfo& open = r.Register<TOpenDialog>("TOpenDialog", "TComponent");
  using O = TOpenDialog;
  Prop<O>(open, "Filter", [](O& o, const TValue& v) { o.SetFilter(v.AsString()); });
  Prop<O>(open, "InitialDir", [](O& o, const TValue& v) { o.SetInitialDir(v.AsString()); });
  Prop<O>(open, "FileName", [](O& o, const TValue& v) { o.SetFileName(v.AsString()); });
  Prop<O>(open, "Title", [](O& o, const TValue& v) { o.SetTitle(v.AsString()); });
}

}  // namespace

void RegisterStdCtrlsClasses() {
  static const bool registered = [] {
    RegisterStyleClasses();
    TClassRegistry& r = TClassRegistry::Instance();
    RegisterCheckControls(r);
    RegisterRangeControls(r);
    RegisterContainers(r);
    RegisterLists(r);
    RegisterEdits(r);
    RegisterDialogs(r);
    return true;
  }();
  (void)registered;
}

}  // namespace fmx
