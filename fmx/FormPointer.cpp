// The form's pointer dispatch: the target under a point, the hover (leave
// before enter), the capture, presses and releases (click, double-click),
// the wheel, the pointer's input given without the pointer, and the
// cursor. Its guarantees are written at the top of fmx/Form.h; the resize
// band's part is in FormChrome.cpp.
#include <algorithm>
#include <vector>

#include "fmx/Application.h"
#include "fmx/Form.h"
#include "fmx/InputTrace.h"

namespace fmx {

TControl* TCustomForm::ObjectAtPoint(TPointF p) const {
  const auto& children = Children();
  for (auto it = children.rbegin(); it != children.rend(); ++it)
    if (auto* control = (*it)->AsControl())
      if (TControl* hit = control->ObjectAtPoint(p)) return hit;
  return nullptr;
}

void TCustomForm::SetHovered(TControl* target) {
  TControl* old = hovered_.Get();
  if (old == target) return;
  // Leave before enter; the old control is no longer reported as hovered
  // while its leave runs.
  hovered_.Reset();
  if (old) {
    TWeak<TControl> guard(old);
    old->SetIsMouseOver(false);
    if (guard) Guarded([&] { old->DoMouseLeave(); });
  }
  TWeak<TControl> next(target);
  if (!next) return;
  hovered_ = target;
  target->SetIsMouseOver(true);
  if (next) Guarded([&] { target->DoMouseEnter(); });
}

void TCustomForm::UpdateHover(TPointF p) {
  if (captured_) return;
  // Over the resize band the pointer is on the window's frame: no control
  // is under it.
  frameEdge_ = mouseInside_ ? FrameEdgeAt(p) : TChromePart::Client;
  SetHovered(mouseInside_ && frameEdge_ == TChromePart::Client ? ObjectAtPoint(p) : nullptr);
}

void TCustomForm::SettlePointer(TPointF p) {
  mousePos_ = p;
  mouseInside_ = true;
  pointerOnScreen_ = {p.X + float(windowLeft_), p.Y + float(windowTop_)};
  hoverStale_ = false;
  UpdateHover(p);
}

namespace {

bool Showing(const TControl* c) {
  for (; c; c = c->ParentControl())
    if (!c->Visible()) return false;
  return true;
}

}  // namespace

void TCustomForm::ResettleHover() {
  if (!hoverStale_) return;
  hoverStale_ = false;
  // A capture freezes the hover until the release; a control hidden under
  // the resting pointer stays hovered until the pointer itself does
  // something.
  if (!mouseInside_ || captured_) return;
  if (TControl* h = hovered_.Get(); h && !Showing(h)) return;
  UpdateHover(mousePos_);
  RefreshCursor();
}

void TCustomForm::ControlGeometryChanged() {
  if (mouseInside_) hoverStale_ = true;
}

namespace {

bool AnyButton(TShiftState shift) {
  return shift.Has(TShiftState::ssLeft) || shift.Has(TShiftState::ssRight) ||
         shift.Has(TShiftState::ssMiddle);
}

}  // namespace

void TCustomForm::MouseMove(TShiftState shift, float x, float y) {
  buttonHeld_ = AnyButton(shift);
  if (frameResizing_) {
    // The window system resizes the window; the pointer is its own until
    // the release comes back.
    mousePos_ = {x, y};
    return;
  }
  if (TControl* c = captured_.Get()) {
    SettlePointer({x, y});
    TraceInput("move", mousePos_, c);
    TPointF local = c->AbsoluteToLocal(mousePos_);
    Guarded([&] { c->DoMouseMove(shift, local.X, local.Y); });
    RefreshCursor();
    return;
  }
  SettlePointer({x, y});
  TraceInput("move", mousePos_, hovered_.Get());
  if (TControl* h = hovered_.Get()) {
    TPointF local = h->AbsoluteToLocal(mousePos_);
    Guarded([&] { h->DoMouseMove(shift, local.X, local.Y); });
  }
  ResettleHover();
  RefreshCursor();
}

TControl* TCustomForm::PointerTarget() const {
  return captured_ ? captured_.Get() : ObjectAtPoint(mousePos_);
}

void TCustomForm::MouseDown(TMouseButton button, TShiftState shift, float x, float y,
                            bool doubleClick) {
  if (PressOnFrame(button, {x, y})) return;
  // The press settles the hover at its own point first (leave before enter),
  // then goes to what lies under that point now.
  buttonHeld_ = true;
  SettlePointer({x, y});
  TControl* target = PointerTarget();
  TraceInput(doubleClick ? "dblclk" : "down", mousePos_, target);
  DeliverPress(target, button, shift, mousePos_, doubleClick);
  ResettleHover();
}

void TCustomForm::DeliverPress(TControl* control, TMouseButton button, TShiftState shift,
                               TPointF at, bool doubleClick) {
  TWeak<TControl> target(control);
  if (!target) {
    pressed_.Reset();
    return;
  }
  // An observer may hide or destroy the target.
  for (const TNotifyEvent& observe : std::vector<TNotifyEvent>(pressObservers_)) {
    Guarded([&] { observe(target.Get()); });
    if (!target) {
      pressed_.Reset();
      return;
    }
  }
  pressed_ = target.Get();
  if (button == TMouseButton::mbLeft) target->SetIsPressed(true);
  if (target && target->CanFocus() && target->PressFocus() && target->AbsoluteEnabled())
    SetFocused(target.Get());
  if (!target) return;
  TPointF local = target->AbsoluteToLocal(at);
  Guarded([&] { target->DoMouseDown(button, shift, local.X, local.Y); });
  // AutoCapture is read after the handler: it may have just switched it on.
  if (target && target->AutoCapture()) SetCaptured(target.Get());
  if (doubleClick && target) Guarded([&] { target->DoDblClick(); });
}

void TCustomForm::AddPressObserver(const TNotifyEvent& observer) {
  if (observer) pressObservers_.push_back(observer);
}

void TCustomForm::RemovePressObserver(const TNotifyEvent& observer) {
  std::erase(pressObservers_, observer);
}

void TCustomForm::MouseUp(TMouseButton button, TShiftState shift, float x, float y) {
  if (ReleaseOnFrame(button, {x, y})) return;
  TControl* target = nullptr;
  bool wasCaptured = static_cast<bool>(captured_);
  if (wasCaptured) {
    target = captured_.Get();
    ReleaseCapture();
    // The hover was frozen while the capture held; it settles after the
    // release's handlers.
    mousePos_ = {x, y};
    pointerOnScreen_ = {x + float(windowLeft_), y + float(windowTop_)};
  } else {
    SettlePointer({x, y});
    target = PointerTarget();
  }
  TraceInput("up", mousePos_, target);
  DeliverRelease(target, button, shift, mousePos_);
  // With the button up the band may take the pointer again.
  buttonHeld_ = false;
  if (wasCaptured || FrameEdgeAt(mousePos_) != TChromePart::Client) UpdateHover(mousePos_);
  ResettleHover();
  RefreshCursor();
}

void TCustomForm::DeliverRelease(TControl* control, TMouseButton button, TShiftState shift,
                                 TPointF at) {
  TWeak<TControl> target(control);
  TWeak<TControl> pressed = pressed_;
  pressed_.Reset();
  if (pressed) pressed->SetIsPressed(false);
  if (!target) return;
  TPointF local = target->AbsoluteToLocal(at);
  bool inside = target->PointInObject(local);
  Guarded([&] { target->DoMouseUp(button, shift, local.X, local.Y); });
  if (target && pressed.Get() == target.Get() && inside && button == TMouseButton::mbLeft)
    Guarded([&] { target->DoClick(); });
}

// ---- input without the pointer

bool TCustomForm::TakesInputWithoutPointer(const TControl& control) const {
  return control.Form() == this && control.AbsoluteVisible() && control.AbsoluteEnabled();
}

namespace {

TShiftState Held(TMouseButton button) {
  switch (button) {
    case TMouseButton::mbRight:
      return TShiftState{TShiftState::ssRight};
    case TMouseButton::mbMiddle:
      return TShiftState{TShiftState::ssMiddle};
    default:
      return TShiftState{TShiftState::ssLeft};
  }
}

TPointF CentreOf(const TControl& control) {
  return control.LocalToAbsolute({control.Width() / 2, control.Height() / 2});
}

}  // namespace

void TCustomForm::PressControl(TControl& control, TMouseButton button) {
  if (!TakesInputWithoutPointer(control)) return;
  const TPointF at = CentreOf(control);
  TraceInput("press", at, &control);
  DeliverPress(&control, button, Held(button), at, false);
}

void TCustomForm::ReleaseControl(TControl& control, TMouseButton button) {
  TWeak<TControl> target(&control);
  const TPointF at = CentreOf(control);
  TraceInput("release", at, &control);
  // The capture a press may have set goes with its release.
  if (captured_.Get() == &control) ReleaseCapture();
  if (!target) return;
  if (!TakesInputWithoutPointer(control)) {
    // Hidden by its own press: it is pressed no longer, and gets no release.
    if (pressed_.Get() == &control) {
      pressed_.Reset();
      control.SetIsPressed(false);
    }
    return;
  }
  DeliverRelease(&control, button, Held(button), at);
}

void TCustomForm::ClickControl(TControl& control) {
  if (!TakesInputWithoutPointer(control)) return;
  TWeak<TControl> target(&control);
  PressControl(control);
  if (target) ReleaseControl(*target.Get());
}

void TCustomForm::HoverControl(TControl& control) {
  if (!TakesInputWithoutPointer(control)) return;
  TraceInput("hover", CentreOf(control), &control);
  SetHovered(&control);
}

void TCustomForm::MouseLeave() {
  mouseInside_ = false;
  frameEdge_ = TChromePart::Client;
  TraceInput("leave", mousePos_, hovered_.Get());
  if (captured_) return;  // the release settles the hover
  SetHovered(nullptr);
  RefreshCursor();
}

void TCustomForm::PointerAt(float x, float y) {
  SettlePointer({x, y});
  TraceInput("at", mousePos_, hovered_.Get());
  RefreshCursor();
}

void TCustomForm::MouseWheel(TShiftState shift, float x, float y, int delta) {
  mousePos_ = {x, y};
  bool handled = false;
  TWeak<TControl> c(captured_ ? captured_.Get() : ObjectAtPoint(mousePos_));
  while (c && !handled) {
    Guarded([&] { c->DoMouseWheel(shift, delta, handled); });
    if (!c) break;
    c = c->ParentControl();
  }
}

// ---- the capture and the cursor

void TCustomForm::SetCaptured(TControl* c) {
  TControl* old = captured_.Get();
  if (old == c) return;
  captured_ = c;
  if (old) Guarded([&] { old->CaptureLost(); });
}

void TCustomForm::ReleaseCapture() { SetCaptured(nullptr); }

void TCustomForm::RefreshCursor() {
  if (!captured_ && IsResizePart(frameEdge_)) {
    window_->SetCursor(CursorOf(frameEdge_));
    return;
  }
  TCursor cursor = crDefault;
  for (TControl* c = captured_ ? captured_.Get() : hovered_.Get(); c; c = c->ParentControl()) {
    if (c->Cursor() != crDefault) {
      cursor = c->Cursor();
      break;
    }
  }
  window_->SetCursor(cursor);
}

}  // namespace fmx
