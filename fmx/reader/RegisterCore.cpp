// Stored-layout names of the framework's core classes (component, visual
// tree, control, form, frame, timer) and what a layout sets on them beyond
// their published properties: events, and designer settings it ignores.
#include <functional>
#include <string>

#include "fmx/Control.h"
#include "fmx/Form.h"
#include "fmx/Timer.h"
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

void RegisterControl(TClassRegistry& r) {
  TClassInfo& c = r.Register<TControl>();
  using C = TControl;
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

  r.Register<TFrame>();
}

void RegisterForms(TClassRegistry& r) {
  TClassInfo& f = r.Register<TCustomForm>();
  using F = TCustomForm;
  // Where the designer placed and sized the window, and which master style
  // it showed: nothing the running program uses.
  for (const char* name : {"Position", "FormFactor.Width", "FormFactor.Height",
                           "FormFactor.Devices", "FormFactor.Orientations", "DesignerMasterStyle"})
    f.Ignore(name);
  Event(f, "OnCreate", &F::OnCreate);
  Event(f, "OnResize", &F::OnResize);
  Event(f, "OnClose", &F::OnClose);
  Event(f, "OnActivate", &F::OnActivate);

  r.Register<TForm>();
}

}  // namespace

void RegisterCoreClasses(TClassRegistry& r) {
  r.Register<TComponent>();
  r.Register<TFmxObject>();
  RegisterControl(r);
  RegisterForms(r);
  Event(r.Register<TTimer>(), "OnTimer", &TTimer::OnTimer);
}

}  // namespace fmx
