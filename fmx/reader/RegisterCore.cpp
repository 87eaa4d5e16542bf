// Stored-layout names of the framework's core classes and of their
// properties: components, the visual tree, controls, forms, frames, timers.
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

#include "fmx/Control.h"
#include "fmx/Form.h"
#include "fmx/Timer.h"
#include "fmx/reader/PropertyValues.h"
#include "fmx/reader/Reader.h"
#include "fmx/reader/Registry.h"

namespace fmx {
namespace {

// An event property bound to the root's method of the same signature.
template <class T, class E>
void Event(TClassInfo& info, const std::string& name, E T::*slot) {
  info.Prop<T>(name, std::function<void(T&, const TValue&, TReaderContext&)>(
                         [slot](T& c, const TValue& v, TReaderContext& ctx) {
                           c.*slot = ctx.Method<E>(v);
                         }));
}

TAlignLayout AlignOf(const TValue& v) {
  using A = TAlignLayout;
  return EnumOf<A>(v,
                   {{"None", A::None},
                    {"Top", A::Top},
                    {"Left", A::Left},
                    {"Right", A::Right},
                    {"Bottom", A::Bottom},
                    {"MostTop", A::MostTop},
                    {"MostBottom", A::MostBottom},
                    {"MostLeft", A::MostLeft},
                    {"MostRight", A::MostRight},
                    {"Client", A::Client},
                    {"Contents", A::Contents},
                    {"Center", A::Center},
                    {"VertCenter", A::VertCenter},
                    {"HorzCenter", A::HorzCenter},
                    {"Horizontal", A::Horizontal},
                    {"Vertical", A::Vertical},
                    {"Scale", A::Scale},
                    {"Fit", A::Fit},
                    {"FitLeft", A::FitLeft},
                    {"FitRight", A::FitRight}},
                   "alignment", "al");
}

TCursor CursorOf(const TValue& v) {
  if (v.kind == TValue::Kind::Integer) return v.AsInt();
  return EnumOf<TCursor>(v,
                         {{"crDefault", crDefault},
                          {"crNone", -1},
                          {"crArrow", crArrow},
                          {"crCross", crCross},
                          {"crIBeam", crIBeam},
                          {"crSize", -5},
                          {"crSizeNESW", crSizeNESW},
                          {"crSizeNS", crSizeNS},
                          {"crSizeNWSE", crSizeNWSE},
                          {"crSizeWE", crSizeWE},
                          {"crUpArrow", -10},
                          {"crHourGlass", -11},
                          {"crDrag", -12},
                          {"crNoDrop", -13},
                          {"crHSplit", -14},
                          {"crVSplit", -15},
                          {"crMultiDrag", -16},
                          {"crSQLWait", -17},
                          {"crNo", -18},
                          {"crAppStart", -19},
                          {"crHelp", -20},
                          {"crHandPoint", crHandPoint},
                          {"crSizeAll", crSizeAll}},
                         "cursor");
}

void RegisterComponent(TClassRegistry& r) {
  TClassInfo& c = r.Register<TComponent>("TComponent", "");
  Prop<TComponent>(c, "Name", [](TComponent& o, const TValue& v) { o.SetName(v.AsString()); });
  Prop<TComponent>(c, "Tag", [](TComponent& o, const TValue& v) {
    o.Tag = v.kind == TValue::Kind::Integer ? v.integer : v.AsInt();
  });
  Prop<TComponent>(c, "TagString",
                   [](TComponent& o, const TValue& v) { o.TagString = v.AsString(); });

  TClassInfo& f = r.Register<TFmxObject>("TFmxObject", "TComponent");
  Prop<TFmxObject>(f, "StyleName",
                   [](TFmxObject& o, const TValue& v) { o.SetStyleName(v.AsString()); });
}

void RegisterControl(TClassRegistry& r) {
  TClassInfo& c = r.Register<TControl>("TControl", "TFmxObject");
  using C = TControl;
  Prop<C>(c, "Position.X", [](C& o, const TValue& v) { o.Position().SetX(v.AsFloat()); });
  Prop<C>(c, "Position.Y", [](C& o, const TValue& v) { o.Position().SetY(v.AsFloat()); });
  for (const char* name : {"Size.Width", "Width"})
    Prop<C>(c, name, [](C& o, const TValue& v) { o.SetWidth(v.AsFloat()); });
  for (const char* name : {"Size.Height", "Height"})
    Prop<C>(c, name, [](C& o, const TValue& v) { o.SetHeight(v.AsFloat()); });
  Prop<C>(c, "Align", [](C& o, const TValue& v) { o.SetAlign(AlignOf(v)); });
  Prop<C>(c, "Margins.Left", [](C& o, const TValue& v) { o.Margins().SetLeft(v.AsFloat()); });
  Prop<C>(c, "Margins.Top", [](C& o, const TValue& v) { o.Margins().SetTop(v.AsFloat()); });
  Prop<C>(c, "Margins.Right", [](C& o, const TValue& v) { o.Margins().SetRight(v.AsFloat()); });
  Prop<C>(c, "Margins.Bottom", [](C& o, const TValue& v) { o.Margins().SetBottom(v.AsFloat()); });
  Prop<C>(c, "Padding.Left", [](C& o, const TValue& v) { o.Padding().SetLeft(v.AsFloat()); });
  Prop<C>(c, "Padding.Top", [](C& o, const TValue& v) { o.Padding().SetTop(v.AsFloat()); });
  Prop<C>(c, "Padding.Right", [](C& o, const TValue& v) { o.Padding().SetRight(v.AsFloat()); });
  Prop<C>(c, "Padding.Bottom", [](C& o, const TValue& v) { o.Padding().SetBottom(v.AsFloat()); });
  Prop<C>(c, "Visible", [](C& o, const TValue& v) { o.SetVisible(v.AsBool()); });
  Prop<C>(c, "Enabled", [](C& o, const TValue& v) { o.SetEnabled(v.AsBool()); });
  Prop<C>(c, "HitTest", [](C& o, const TValue& v) { o.SetHitTest(v.AsBool()); });
  Prop<C>(c, "Locked", [](C& o, const TValue& v) { o.SetLocked(v.AsBool()); });
  Prop<C>(c, "Opacity", [](C& o, const TValue& v) { o.SetOpacity(v.AsFloat()); });
  Prop<C>(c, "ClipChildren", [](C& o, const TValue& v) { o.SetClipChildren(v.AsBool()); });
  Prop<C>(c, "Cursor", [](C& o, const TValue& v) { o.SetCursor(CursorOf(v)); });
  Prop<C>(c, "AutoCapture", [](C& o, const TValue& v) { o.SetAutoCapture(v.AsBool()); });
  Prop<C>(c, "CanFocus", [](C& o, const TValue& v) { o.SetCanFocus(v.AsBool()); });
  Prop<C>(c, "TabOrder", [](C& o, const TValue& v) { o.SetTabOrder(v.AsInt()); });
  Prop<C>(c, "TabStop", [](C& o, const TValue& v) { o.SetTabStop(v.AsBool()); });
  Prop<C>(c, "Scale.X", [](C& o, const TValue& v) { o.Scale().SetX(v.AsFloat()); });
  Prop<C>(c, "Scale.Y", [](C& o, const TValue& v) { o.Scale().SetY(v.AsFloat()); });
  // Settings of the designer and of touch input, which this framework does
  // not use.
  for (const char* name :
       {"Size.PlatformDefault", "Touch.InteractiveGestures", "Touch.StandardGestures",
        "Touch.GestureManager", "DesignVisible", "TouchTargetExpansion.Left",
        "TouchTargetExpansion.Top", "TouchTargetExpansion.Right", "TouchTargetExpansion.Bottom",
        "DragMode", "EnableDragHighlight", "Hint", "ShowHint", "ParentShowHint"})
    c.Ignore(name);

  Event(c, "OnClick", &C::OnClick);
  Event(c, "OnDblClick", &C::OnDblClick);
  Event(c, "OnMouseDown", &C::OnMouseDown);
  Event(c, "OnMouseMove", &C::OnMouseMove);
  Event(c, "OnMouseUp", &C::OnMouseUp);
  Event(c, "OnMouseEnter", &C::OnMouseEnter);
  Event(c, "OnMouseLeave", &C::OnMouseLeave);
  Event(c, "OnResize", &C::OnResize);
  Event(c, "OnEnter", &C::OnEnter);
  Event(c, "OnExit", &C::OnExit);
  Event(c, "OnKeyDown", &C::OnKeyDown);
  Event(c, "OnKeyUp", &C::OnKeyUp);
  Event(c, "OnPainting", &C::OnPainting);

  r.Register<TFrame>("TFrame", "TControl");
}

void RegisterForms(TClassRegistry& r) {
  TClassInfo& f = r.Register<TCustomForm>("TCustomForm", "TFmxObject");
  using F = TCustomForm;
  Prop<F>(f, "Caption", [](F& o, const TValue& v) { o.SetCaption(v.AsString()); });
  Prop<F>(f, "ClientWidth", [](F& o, const TValue& v) { o.SetClientWidth(v.AsInt()); });
  Prop<F>(f, "ClientHeight", [](F& o, const TValue& v) { o.SetClientHeight(v.AsInt()); });
  Prop<F>(f, "Left", [](F& o, const TValue& v) { o.SetLeft(v.AsInt()); });
  Prop<F>(f, "Top", [](F& o, const TValue& v) { o.SetTop(v.AsInt()); });
  Prop<F>(f, "BorderStyle", [](F& o, const TValue& v) {
    using B = TFmxFormBorderStyle;
    o.SetBorderStyle(EnumOf<B>(v,
                               {{"None", B::None},
                                {"Single", B::Single},
                                {"Sizeable", B::Sizeable},
                                {"ToolWindow", B::ToolWindow},
                                {"SizeToolWin", B::SizeToolWin}},
                               "border style", "bs"));
  });
  Prop<F>(f, "WindowState", [](F& o, const TValue& v) {
    using W = TWindowState;
    o.SetWindowState(EnumOf<W>(v,
                               {{"wsNormal", W::wsNormal},
                                {"wsMinimized", W::wsMinimized},
                                {"wsMaximized", W::wsMaximized}},
                               "window state"));
  });
  // Where the designer placed and sized the window, and which master style
  // it showed: nothing the running program uses.
  for (const char* name : {"Position", "FormFactor.Width", "FormFactor.Height",
                           "FormFactor.Devices", "FormFactor.Orientations", "DesignerMasterStyle"})
    f.Ignore(name);
  Event(f, "OnCreate", &F::OnCreate);
  Event(f, "OnResize", &F::OnResize);
  Event(f, "OnClose", &F::OnClose);
  Event(f, "OnActivate", &F::OnActivate);

  r.Register<TForm>("TForm", "TCustomForm");
}

void RegisterTimer(TClassRegistry& r) {
  TClassInfo& t = r.Register<TTimer>("TTimer", "TComponent");
  Prop<TTimer>(t, "Interval", [](TTimer& o, const TValue& v) { o.SetInterval(v.AsInt()); });
  Prop<TTimer>(t, "Enabled", [](TTimer& o, const TValue& v) { o.SetEnabled(v.AsBool()); });
  Event(t, "OnTimer", &TTimer::OnTimer);
}

}  // namespace

void RegisterCoreClasses(TClassRegistry& r) {
  RegisterComponent(r);
  RegisterControl(r);
  RegisterForms(r);
  RegisterTimer(r);
}

}  // namespace fmx
