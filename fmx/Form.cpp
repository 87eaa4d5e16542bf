// The form as a window: its place, size and state, the layout of its
// controls, their looks, painting, and what the window tells the form
// (IFormWindowHost). The form's input is dispatched elsewhere: the pointer
// in FormPointer.cpp (the resize band in FormChrome.cpp), keys in
// FormKeys.cpp, the focus in FormFocus.cpp and FormTabOrder.cpp.
#include "fmx/Form.h"

#include <algorithm>
#include <vector>

#include "fmx/Application.h"
#include "fmx/Bitmap.h"
#include "fmx/Canvas.h"
#include "fmx/FormStyler.h"
#include "fmx/InputTrace.h"
#include "fmx/LayoutReader.h"
#include "fmx/Properties.h"

namespace fmx {

namespace {

// Draws a two-unit frame on the control's absolute rectangle; a null control draws nothing, so
// callers can pass an empty weak reference's Get() unchecked.
void Outline(TCanvas& canvas, const TControl* c, TAlphaColor color) {
  if (!c) return;
  TStrokeBrush stroke(TBrushKind::Solid, color);
  stroke.SetThickness(2);
  canvas.DrawRect(c->AbsoluteRect(), 0, 0, TCorners{}, 1, stroke);
}

}  // namespace

// The window gets this form as its host and is given the default 640 by 480 at once, so the fields
// and the window agree from the start.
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

// Raises each side to its minimum: with a minimum of 300 by 200, a request for 100 by 500 gives
// 300 by 500.
void TCustomForm::SetClientSize(int w, int h) {
  w = std::max(minClientWidth_, w);
  h = std::max(minClientHeight_, h);
  if (w == clientWidth_ && h == clientHeight_) return;
  // The fields are set before the window is told, so a HostResized that reports this same size
  // returns early and raises no OnResize.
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
  // Runs the current size through the new minimum: 640 by 480 under a minimum of 800 by 400 grows
  // to 800 by 480, while a size already large enough changes nothing.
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
  // Lets a closed form be shown again: Close does nothing while this flag is set, and ShowModal's
  // loop would end at once.
  closed_ = false;
  DoShow();
  window_->SetBorderless(borderStyle_ == TFmxFormBorderStyle::None);
  window_->Show();
  // Set only after the window is shown, so a Left or Top assigned in DoShow is still just
  // remembered.
  shown_ = true;
  if (windowState_ != TWindowState::wsNormal) window_->SetWindowState(windowState_);
}

// Leaves closed_ alone, so hiding a modal form does not end its loop.
void TCustomForm::Hide() { window_->Hide(); }

bool TCustomForm::Visible() const { return window_->IsVisible(); }

void TCustomForm::ShowModal() {
  TCustomForm* owner = Application().MainForm();
  // There is no owner window when the main form is missing, hidden or this very form.
  window_->SetModal(owner && owner != this && owner->Visible() ? &owner->Window() : nullptr);
  Show();
  // A handler run by the loop may destroy the form; the weak reference is tested first, so
  // IsClosed is not called on a dead object.
  TWeak<TCustomForm> self(this);
  platform::RunModalLoop([&self] { return !self || self->IsClosed(); });
}

void TCustomForm::Close() {
  if (closed_) return;
  // Set before OnClose runs, so a handler that calls Close again returns at once instead of
  // recursing.
  closed_ = true;
  Guarded([&] { OnClose(this); });
  window_->Hide();
  Application().FormClosed(this);
}

// ====================================================================== layout

void TCustomForm::Realign() {
  // Layout waits for Loaded while the form is being read, and a call that arrives while children
  // are being aligned is dropped rather than nested.
  if (IsLoading() || aligning_) return;
  aligning_ = true;
  TRectF area{0, 0, float(clientWidth_), float(clientHeight_)};
  try {
    AlignChildren(Children(), area, area);
  } catch (...) {
    // Left set, the flag would turn every later Realign into a no-op.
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
  // Runs once the layout is read, so the handler finds the stored controls; if reading throws, it
  // does not run.
  Guarded([&] { OnCreate(this); });
}

// ====================================================================== styles

namespace {
// One styler for all forms, held without ownership; while it is null, EnsureStyled does nothing.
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
  // True re-applies styles to controls that already have them; EnsureStyled passes false to fill
  // in only the missing ones.
  if (IFormStyler* styler = FormStyler()) styler->StyleControls(*this, true);
  if (TControl* old = background_.Get()) {
    // Cleared before the delete, so anything the deletion triggers finds no background;
    // EnsureStyled then builds the new one.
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
    // Nothing is remembered when the styler offers no background, so the next paint asks again.
    if (!background) return;
    // Keeps the pointer from hitting the background, which lies under the whole client area.
    background->SetHitTest(false);
    background->SetLocked(true);
    background->SetAlign(TAlignLayout::Contents);
    background_ = background;
  }
  // Children paint in list order, so index 0 keeps the background behind the rest. A control
  // inserted at 0 pushes it to 1, and the next call moves it back.
  if (background->Parent() != this || background->Index() != 0) InsertObject(0, background);
}

// ====================================================================== painting

void TCustomForm::PaintTo(TCanvas& canvas) {
  EnsureStyled();
  // Copied after styling, so a background just inserted is included, and reordering the children
  // during painting does not disturb the loop.
  std::vector<TFmxObject*> children = Children();
  for (TFmxObject* child : children)
    if (auto* control = child->AsControl()) control->PaintTo(canvas);
  // Drawn last to lie over the controls; where one control has several roles, the focus outline
  // covers the capture's, and that covers the hover's.
  if (DebugInputLevel() >= 2) {
    Outline(canvas, hovered_.Get(), 0xFF00C000);
    Outline(canvas, captured_.Get(), 0xFFE00000);
    Outline(canvas, focused_.Get(), 0xFF0060FF);
  }
}

void TCustomForm::InvalidateRect(const TRectF& r) {
  ++invalidateCount_;
  lastInvalidated_ = r;
  // The union is one enclosing rectangle: areas spanning 0 to 10 and 20 to 30 across become 0 to
  // 30, gap included.
  invalidated_ = invalidated_.Union(r);
  window_->Invalidate(r);
}

TRectF TCustomForm::TakeInvalidatedArea() {
  TRectF area = invalidated_;
  // Resets only this record; repaints already requested from the window are unaffected.
  invalidated_ = {};
  return area;
}

TBitmap TCustomForm::MakeScreenshot() {
  // A client side may be 0, as the default minimum is 0; the picture is then one pixel on that
  // side.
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
  // Guarded apart from OnResize, so a failing layout does not keep the handler from running; the
  // handler comes second and sees the new layout.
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
  // With the pointer at 500 on the screen, a window moving from 100 to 120 takes its client X from
  // 400 to 380.
  TPointF p{pointerOnScreen_.X - float(left), pointerOnScreen_.Y - float(top)};
  if (mouseInside_ && p != mousePos_) {
    mousePos_ = p;
    hoverStale_ = true;
  }
  ResettleHover();
}

void TCustomForm::HostWindowStateChanged(TWindowState state) {
  windowState_ = state;
  // Marked even if the pointer's coordinates did not change, since a new state can put other
  // content under it.
  hoverStale_ = true;
  ResettleHover();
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

// The key arrives by value, and KeyDown zeroes these local copies when it is consumed, so the
// window is not told of that.
void TCustomForm::HostKeyDown(int key, char32_t keyChar, TShiftState shift) { KeyDown(key, keyChar, shift); }

void TCustomForm::HostKeyUp(int key, char32_t keyChar, TShiftState shift) { KeyUp(key, keyChar, shift); }

bool TCustomForm::HostCloseQuery() {
  Close();
  return true;
}

void TCustomForm::HostFocusChanged(bool active) {
  if (active_ == active) return;
  // Updated before any callback, so handlers that read Active() see the new value.
  active_ = active;
  if (active) Guarded([&] { OnActivate(this); });
  // A copy: an observer may add or remove observers.
  for (const TNotifyEvent& observe : std::vector<TNotifyEvent>(activationObservers_))
    Guarded([&] { observe(this); });
}

void TCustomForm::AddActivationObserver(const TNotifyEvent& observer) {
  // Empty observers are dropped so the notifying loop can call each entry unchecked. Adding one
  // twice gets it called twice.
  if (observer) activationObservers_.push_back(observer);
}

void TCustomForm::RemoveActivationObserver(const TNotifyEvent& observer) {
  // Removes every equal entry, so one call undoes repeated additions.
  std::erase(activationObservers_, observer);
}

// ====================================================================== frame

TFrame::TFrame(TComponent* owner) : TControl(owner) { SetSize(320, 240); }

// Unlike the form's version, this raises no OnCreate after reading.
void TFrame::ReadLayout(const std::string& resourcePath) {
  LayoutReader().ReadResource(*this, resourcePath);
}

const TPropertyTable& TCustomForm::Properties() {
  using F = TCustomForm;
  using B = TFmxFormBorderStyle;
  using W = TWindowState;
  // Built on the first call and shared by all forms. Values are written through the setters, so a
  // stored ClientWidth is also held to the minimum.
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
