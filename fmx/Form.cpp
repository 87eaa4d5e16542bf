#include "fmx/Form.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>

#include "fmx/Application.h"
#include "fmx/Bitmap.h"
#include "fmx/Canvas.h"
#include "fmx/FormStyler.h"
#include "fmx/InputTrace.h"
#include "fmx/Keys.h"
#include "fmx/LayoutReader.h"
#include "fmx/Properties.h"

namespace fmx {

namespace {

// VELMORA_DEBUG_INPUT=1 logs every dispatched pointer event and every focus
// change; VELMORA_DEBUG_INPUT=2 also outlines the hovered (green), captured
// (red) and focused (blue) controls while painting.
int DebugInputLevel() {
  static const int level = [] {
    const char* v = std::getenv("VELMORA_DEBUG_INPUT");
    return v && *v ? std::atoi(v) : 0;
  }();
  return level;
}

bool DebugInput() { return DebugInputLevel() >= 1; }

std::string Describe(const TControl* c) {
  if (!c) return "(none)";
  return (c->Name().empty() ? std::string("<unnamed>") : c->Name()) + ":" + c->ClassName();
}

void Outline(TCanvas& canvas, const TControl* c, TAlphaColor color) {
  if (!c) return;
  TStrokeBrush stroke(TBrushKind::Solid, color);
  stroke.SetThickness(2);
  canvas.DrawRect(c->AbsoluteRect(), 0, 0, TCorners{}, 1, stroke);
}

}  // namespace

void TraceInput(const char* event, TPointF p, const TControl* target) {
  if (DebugInput())
    std::fprintf(stderr, "[input] %-6s (%.1f, %.1f) -> %s\n", event, p.X, p.Y,
                 Describe(target).c_str());
}

TCustomForm::TCustomForm(TComponent* owner) : TFmxObject(owner) {
  window_ = platform::CreateFormWindow(*this);
  window_->SetClientSize(clientWidth_, clientHeight_);
}

TCustomForm::~TCustomForm() {
  // Controls go first, while the window they may ask to repaint still exists;
  // the background object belongs to no owner but the form.
  if (TControl* background = background_.Get()) delete background;
  while (!Components().empty()) delete Components().back();
  window_.reset();
}

// ====================================================================== window

void TCustomForm::SetCaption(const std::string& c) {
  caption_ = c;
  window_->SetCaption(c);
}

void TCustomForm::SetBorderStyle(TFmxFormBorderStyle b) {
  borderStyle_ = b;
  window_->SetBorderless(b == TFmxFormBorderStyle::None);
}

void TCustomForm::SetClientSize(int w, int h) {
  w = std::max(minClientWidth_, w);
  h = std::max(minClientHeight_, h);
  if (w == clientWidth_ && h == clientHeight_) return;
  clientWidth_ = w;
  clientHeight_ = h;
  window_->SetClientSize(w, h);
  Realign();
  Invalidate();
}

void TCustomForm::SetMinClientSize(int w, int h) {
  minClientWidth_ = std::max(0, w);
  minClientHeight_ = std::max(0, h);
  window_->SetMinimumClientSize(minClientWidth_, minClientHeight_);
  SetClientSize(clientWidth_, clientHeight_);
}

// The system chooses where the window first appears: Left and Top given
// before that (the stored layout's) are only remembered, since a position
// passed to the window would reach the window manager as one the user chose.
void TCustomForm::SetLeft(int l) {
  left_ = l;
  if (shown_) window_->SetPosition(left_, top_);
}

void TCustomForm::SetTop(int t) {
  top_ = t;
  if (shown_) window_->SetPosition(left_, top_);
}

void TCustomForm::SetWindowState(TWindowState s) {
  windowState_ = s;
  window_->SetWindowState(s);
}

void TCustomForm::SetIcon(const std::string& resourcePath) { window_->SetIcon(resourcePath); }

void TCustomForm::Show() {
  closed_ = false;
  DoShow();
  window_->SetBorderless(borderStyle_ == TFmxFormBorderStyle::None);
  window_->Show();
  shown_ = true;
  if (windowState_ != TWindowState::wsNormal) window_->SetWindowState(windowState_);
}

void TCustomForm::Hide() { window_->Hide(); }

bool TCustomForm::Visible() const { return window_->IsVisible(); }

void TCustomForm::ShowModal() {
  TCustomForm* owner = Application().MainForm();
  window_->SetModal(owner && owner != this && owner->Visible() ? &owner->Window() : nullptr);
  Show();
  TWeak<TCustomForm> self(this);
  platform::RunModalLoop([&self] { return !self || self->IsClosed(); });
}

void TCustomForm::Close() {
  if (closed_) return;
  closed_ = true;
  Guarded([&] { OnClose(this); });
  window_->Hide();
  Application().FormClosed(this);
}

// ====================================================================== layout

void TCustomForm::Realign() {
  if (IsLoading() || aligning_) return;
  aligning_ = true;
  TRectF area{0, 0, float(clientWidth_), float(clientHeight_)};
  try {
    AlignChildren(Children(), area, area);
  } catch (...) {
    aligning_ = false;
    throw;
  }
  aligning_ = false;
}

void TCustomForm::Loaded() {
  TFmxObject::Loaded();
  Realign();
  // Controls do not ask for repaints while the form loads.
  Invalidate();
}

void TCustomForm::ChildrenChanged() {
  Realign();
  Invalidate();
}

void TCustomForm::ReadLayout(const std::string& resourcePath) {
  LayoutReader().ReadResource(*this, resourcePath);
  Guarded([&] { OnCreate(this); });
}

// ====================================================================== dispatch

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

namespace {

bool Consumed(int key, char32_t keyChar) {
  return key == 0 && keyChar == 0;
}

void TraceKey(const char* event, int key, char32_t keyChar, TShiftState shift,
              const TControl* focused) {
  if (DebugInput())
    std::fprintf(stderr, "[input] %-6s key 0x%02X char U+%04X shift 0x%X -> %s\n", event,
                 unsigned(key), unsigned(keyChar), unsigned(shift.Bits), Describe(focused).c_str());
}

// Controls with KeyPreview set, in tree order; hidden or disabled subtrees
// and the controls' looks are left out.
void CollectPreviewers(TFmxObject& node, std::vector<TWeak<TControl>>& out) {
  auto* owner = node.AsControl();
  TFmxObject* look = owner ? owner->StyleObject() : nullptr;
  for (TFmxObject* o : node.Children()) {
    auto* c = o->AsControl();
    if (!c || o == look || !c->Visible() || !c->Enabled()) continue;
    if (c->KeyPreview()) out.emplace_back(c);
    CollectPreviewers(*c, out);
  }
}

}  // namespace

bool TCustomForm::PreviewKey(int& key, char32_t& keyChar, TShiftState shift, bool down) {
  TKeyEvent own = down ? OnKeyDown : OnKeyUp;
  if (keyPreview_ && own) {
    Guarded([&] { own(this, key, keyChar, shift); });
    if (Consumed(key, keyChar)) return true;
  }
  std::vector<TWeak<TControl>> previewers;
  CollectPreviewers(*this, previewers);
  for (TWeak<TControl>& c : previewers) {
    if (!c) continue;
    Guarded([&] {
      if (down)
        c->DoPreviewKeyDown(key, keyChar, shift);
      else
        c->DoPreviewKeyUp(key, keyChar, shift);
    });
    if (Consumed(key, keyChar)) return true;
  }
  return false;
}

void TCustomForm::KeyDown(int& key, char32_t& keyChar, TShiftState shift) {
  TraceKey("keydn", key, keyChar, shift, focused_.Get());
  if (PreviewKey(key, keyChar, shift, true)) return;
  if (TControl* f = focused_.Get()) Guarded([&] { f->DoKeyDown(key, keyChar, shift); });
  if (key == vkTab && !shift.Has(TShiftState::ssCtrl) && !shift.Has(TShiftState::ssAlt)) {
    FocusNext(shift.Has(TShiftState::ssShift));
    key = 0;
    keyChar = 0;
  }
}

void TCustomForm::KeyUp(int& key, char32_t& keyChar, TShiftState shift) {
  TraceKey("keyup", key, keyChar, shift, focused_.Get());
  if (PreviewKey(key, keyChar, shift, false)) return;
  if (TControl* f = focused_.Get()) Guarded([&] { f->DoKeyUp(key, keyChar, shift); });
}

void TCustomForm::PerformClick(TControl& control) {
  if (!control.AbsoluteVisible() || !control.AbsoluteEnabled() || control.Form() != this) return;
  TraceInput("click", mousePos_, &control);
  TWeak<TControl> target(&control);
  Guarded([&] { target->DoClick(); });
}

void TCustomForm::AddFocusObserver(const TNotifyEvent& observer) {
  if (observer) focusObservers_.push_back(observer);
}

void TCustomForm::RemoveFocusObserver(const TNotifyEvent& observer) {
  std::erase(focusObservers_, observer);
}

void TCustomForm::NotifyFocusObservers() {
  // A copy: an observer may add or remove observers.
  for (const TNotifyEvent& observe : std::vector<TNotifyEvent>(focusObservers_))
    Guarded([&] { observe(focused_.Get()); });
}

void TCustomForm::SetCaptured(TControl* c) {
  TControl* old = captured_.Get();
  if (old == c) return;
  captured_ = c;
  if (old) Guarded([&] { old->CaptureLost(); });
}

void TCustomForm::ReleaseCapture() { SetCaptured(nullptr); }

void TCustomForm::SetFocused(TControl* c, TFocusCause cause) {
  TControl* old = focused_.Get();
  if (old == c) return;
  focused_ = c;
  focusCause_ = cause;
  if (DebugInput()) std::fprintf(stderr, "[input] focus  -> %s\n", Describe(c).c_str());
  if (old) {
    TWeak<TControl> guard(old);
    old->SetIsFocused(false);
    if (guard) Guarded([&] { old->DoExit(); });
  }
  TWeak<TControl> next(c);
  if (next && focused_.Get() == c) {
    c->SetIsFocused(true);
    if (next) Guarded([&] { c->DoEnter(); });
  }
  // Once, for the focus as it stands after the handlers (they may move it
  // again; that nested change notifies for itself).
  if (focused_.Get() == c) NotifyFocusObservers();
}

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

// ====================================================================== styles

namespace {
IFormStyler* installedStyler = nullptr;
}  // namespace

void SetFormStyler(IFormStyler* styler) {
  installedStyler = styler;
}

IFormStyler* FormStyler() {
  return installedStyler;
}

void TCustomForm::SetStyleBook(TComponent* book) {
  if (styleBook_.Get() == book) return;
  styleBook_ = book;
  Restyle();
}

void TCustomForm::Restyle() {
  // While the layout is read the controls are not complete; the first paint
  // styles them.
  if (IsLoading()) return;
  if (IFormStyler* styler = FormStyler()) styler->StyleControls(*this, true);
  if (TControl* old = background_.Get()) {
    background_.Reset();
    delete old;
  }
  EnsureStyled();
  Invalidate();
}

void TCustomForm::EnsureStyled() {
  IFormStyler* styler = FormStyler();
  if (IsLoading() || !styler) return;
  styler->StyleControls(*this, false);
  TControl* background = background_.Get();
  if (!background) {
    // The form deletes it (a restyle, its destructor), and with it
    // everything inside it.
    background = styler->CreateBackground(*this);
    if (!background) return;
    background->SetHitTest(false);
    background->SetLocked(true);
    background->SetAlign(TAlignLayout::Contents);
    background_ = background;
  }
  if (background->Parent() != this || background->Index() != 0) InsertObject(0, background);
}

// ====================================================================== painting

void TCustomForm::PaintTo(TCanvas& canvas) {
  EnsureStyled();
  std::vector<TFmxObject*> children = Children();
  for (TFmxObject* child : children)
    if (auto* control = child->AsControl()) control->PaintTo(canvas);
  if (DebugInputLevel() >= 2) {
    Outline(canvas, hovered_.Get(), 0xFF00C000);
    Outline(canvas, captured_.Get(), 0xFFE00000);
    Outline(canvas, focused_.Get(), 0xFF0060FF);
  }
}

void TCustomForm::InvalidateRect(const TRectF& r) {
  ++invalidateCount_;
  lastInvalidated_ = r;
  invalidated_ = invalidated_.Union(r);
  window_->Invalidate(r);
}

TRectF TCustomForm::TakeInvalidatedArea() {
  TRectF area = invalidated_;
  invalidated_ = {};
  return area;
}

TBitmap TCustomForm::MakeScreenshot() {
  TBitmap picture(std::max(1, clientWidth_), std::max(1, clientHeight_));
  platform::PaintOnBitmap(picture, [this](TCanvas& canvas) { PaintTo(canvas); });
  return picture;
}

// ====================================================================== window host

void TCustomForm::HostPaint(TCanvas& canvas, const TRectF&) {
  Guarded([&] { PaintTo(canvas); });
}

void TCustomForm::HostResized(int w, int h) {
  if (w == clientWidth_ && h == clientHeight_) return;
  clientWidth_ = w;
  clientHeight_ = h;
  Guarded([&] { Realign(); });
  Guarded([&] { OnResize(this); });
  Invalidate();
  ResettleHover();
}

void TCustomForm::HostMoved(int left, int top) {
  left_ = left;
  top_ = top;
  // The pointer stays where it is on the screen: in client coordinates it
  // moved the other way.
  windowLeft_ = left;
  windowTop_ = top;
  TPointF p{pointerOnScreen_.X - float(left), pointerOnScreen_.Y - float(top)};
  if (mouseInside_ && p != mousePos_) {
    mousePos_ = p;
    hoverStale_ = true;
  }
  ResettleHover();
}

void TCustomForm::HostWindowStateChanged(TWindowState state) {
  windowState_ = state;
  hoverStale_ = true;
  ResettleHover();
}

void TCustomForm::ControlGeometryChanged() {
  if (mouseInside_) hoverStale_ = true;
}

void TCustomForm::HostMouseMove(TShiftState shift, float x, float y) { MouseMove(shift, x, y); }

void TCustomForm::HostMouseDown(TMouseButton button, TShiftState shift, float x, float y, bool dbl) {
  MouseDown(button, shift, x, y, dbl);
}

void TCustomForm::HostMouseUp(TMouseButton button, TShiftState shift, float x, float y) {
  MouseUp(button, shift, x, y);
}

void TCustomForm::HostMouseLeave() { MouseLeave(); }

void TCustomForm::HostPointerAt(float x, float y) { PointerAt(x, y); }

void TCustomForm::HostMouseWheel(TShiftState shift, float x, float y, int delta) {
  MouseWheel(shift, x, y, delta);
}

void TCustomForm::HostKeyDown(int key, char32_t keyChar, TShiftState shift) { KeyDown(key, keyChar, shift); }

void TCustomForm::HostKeyUp(int key, char32_t keyChar, TShiftState shift) { KeyUp(key, keyChar, shift); }

bool TCustomForm::HostCloseQuery() {
  Close();
  return true;
}

void TCustomForm::HostFocusChanged(bool active) {
  if (active_ == active) return;
  active_ = active;
  if (active) Guarded([&] { OnActivate(this); });
  // A copy: an observer may add or remove observers.
  for (const TNotifyEvent& observe : std::vector<TNotifyEvent>(activationObservers_))
    Guarded([&] { observe(this); });
}

void TCustomForm::AddActivationObserver(const TNotifyEvent& observer) {
  if (observer) activationObservers_.push_back(observer);
}

void TCustomForm::RemoveActivationObserver(const TNotifyEvent& observer) {
  std::erase(activationObservers_, observer);
}

// ====================================================================== frame

TFrame::TFrame(TComponent* owner) : TControl(owner) { SetSize(320, 240); }

void TFrame::ReadLayout(const std::string& resourcePath) {
  LayoutReader().ReadResource(*this, resourcePath);
}

const TPropertyTable& TCustomForm::Properties() {
  using F = TCustomForm;
  using B = TFmxFormBorderStyle;
  using W = TWindowState;
  static const TPropertyTable table =
      TPropertyTable::Of<F>()
          .String("Caption", &F::Caption, &F::SetCaption)
          .Integer("ClientWidth", &F::ClientWidth, &F::SetClientWidth)
          .Integer("ClientHeight", &F::ClientHeight, &F::SetClientHeight)
          .Integer("Left", &F::Left, &F::SetLeft)
          .Integer("Top", &F::Top, &F::SetTop)
          .Enum("BorderStyle",
                TValueNames::Of<B>("border style",
                                   {{"None", B::None},
                                    {"Single", B::Single},
                                    {"Sizeable", B::Sizeable},
                                    {"ToolWindow", B::ToolWindow},
                                    {"SizeToolWin", B::SizeToolWin}},
                                   "bs"),
                &F::BorderStyle, &F::SetBorderStyle)
          .Enum("WindowState",
                TValueNames::Of<W>("window state", {{"wsNormal", W::wsNormal},
                                                    {"wsMinimized", W::wsMinimized},
                                                    {"wsMaximized", W::wsMaximized}}),
                &F::WindowState, &F::SetWindowState);
  return table;
}

}  // namespace fmx
