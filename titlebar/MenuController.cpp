// The menus' events as the pointer, the timer and screen readers raise them;
// the keys are in MenuControllerKeys.cpp and the operations they all share in
// MenuControllerState.cpp.
#include "titlebar/MenuController.h"

#include "fmx/Form.h"
#include "titlebar/MenuData.h"

using namespace fmx;

namespace {

// Runs its function when the scope ends, however it ends: the handlers that
// must repaint even after an early end or an exception.
template <class F>
class TFinally {
 public:
  explicit TFinally(F fn) : fn_(std::move(fn)) {}
  TFinally(const TFinally&) = delete;
  TFinally& operator=(const TFinally&) = delete;
  ~TFinally() { fn_(); }

 private:
  F fn_;
};

}  // namespace

TMenuController::TMenuController(TControl& frame, TTimer& watch, IMenuView& view)
    : frame_(frame), watch_(watch), view_(view) {
  watch_.SetEnabled(false);
}

TMenuController::~TMenuController() {
  // A hover capture still in place gives the host's control its own slots
  // back.
  ReleaseHoverCapture();
}

std::optional<bool> TMenuController::Handle(const TMenuInput& input) {
  using K = TMenuInput::TKind;
  switch (input.Kind) {
    case K::PointerEnter:
      PointerEnter(input.Sender);
      break;
    case K::PointerLeave:
      PointerLeave(input.Sender);
      break;
    case K::LabelPress:
      LabelPress(input.Sender);
      break;
    case K::ItemClick:
      ItemClick(input.Sender);
      break;
    case K::Press:
      Press(input.Sender);
      break;
    case K::Tick:
      if (TCustomForm* form = Host()) CaptureStep(form->GetHovered());
      break;
    case K::CapturedClick:
      CapturedClick(input.Sender);
      break;
    case K::CapturedLeave:
      CapturedLeave(input.Sender);
      break;
    case K::KeyDown:
      return KeyDown(input.Key, input.Shift);
    case K::KeyUp:
      return KeyUp(input.Key);
    case K::WindowMenuOpens:
      altAlone_ = false;
      if (barHasKeys_ || f_子菜单显示) LeaveMenuBar();
      break;
    case K::Deactivated:
      // The window system took the keyboard (its own Alt+Space menu, a
      // switcher): the Alt seen pressed is not pressed alone, and its
      // release may never come.
      altAlone_ = false;
      SetAltHeld(false);
      break;
    case K::Action:
      if (auto* part = dynamic_cast<TControl*>(input.Sender)) return Act(*part, input.Action);
      break;
  }
  return std::nullopt;
}

// ---------------------------------------------------------------- the pointer

void TMenuController::PointerEnter(TObject* sender) {
  f_MouseLeave = false;
  // The repaint closes the handler however it ends, an early end included.
  const TFinally repaint([this] { view_.Repaint(); });
  auto* object = dynamic_cast<TFmxObject*>(sender);
  if (!object) return;
  if (IsMainMenuLabel(*object)) {
    auto& label = static_cast<TLabel&>(*object);
    GoToLabel(label);
    // The focus follows where the menus have it: the label now, since the
    // item it was on has gone with its panel.
    if (TCustomForm* form = Host(); barHasKeys_ || (form && IsMenuControl(form->Focused())))
      TakeMenuFocus(label);
  } else if (IsMenuItem(*object)) {
    auto& item = static_cast<TRectangle&>(*object);
    HighlightItem(item);
    HideSiblingPanels(item);
    OpenPanelsOf(item);
    // An item under the pointer has the focus while the menus are shown.
    if (f_子菜单显示 && item.AbsoluteVisible()) TakeMenuFocus(item);
  }
}

void TMenuController::PointerLeave(TObject* sender) {
  f_MouseLeave = true;
  auto* object = dynamic_cast<TFmxObject*>(sender);
  if (!object) return;
  if (IsMainMenuLabel(*object) && !f_子菜单显示 && !barHasKeys_) UnmarkLabel();
  if (IsMenuItem(*object)) RestoreItem(static_cast<TRectangle&>(*object));
}

void TMenuController::LabelPress(TObject* sender) {
  // The repaint closes the handler however it ends, an early end included.
  const TFinally repaint([this] { view_.Repaint(); });
  auto* label = dynamic_cast<TLabel*>(sender);
  if (!label) return;
  if (f_子菜单显示) {
    CloseMenus();
    return;
  }
  OpenMenus(*label);
}

void TMenuController::ItemClick(TObject* sender) {
  // An item that opens a further panel keeps the menus open.
  if (auto* item = dynamic_cast<TComponent*>(sender); item && OpensMenu(frame_, *item)) return;
  HideAllPanels();
  f_子菜单显示 = false;
  UnmarkLabel();
  MenusClosed();
}

// Every press of the host form, before it reaches its target. While the
// menus are shown and watched, the press runs the tick's capture step on its
// target first, so a click outside the menus closes them however soon it
// follows the move that brought the pointer there.
void TMenuController::Press(TObject* sender) {
  auto* target = dynamic_cast<TControl*>(sender);
  // A press away from the menu bar while it has the keys (and no menu is
  // open) takes them from it, as in any toolkit's menu bar.
  if (barHasKeys_ && !f_子菜单显示 && !IsMenuControl(target)) {
    UnmarkLabel();
    SetBarHasKeys(false);
    GiveMenuFocusBack();
  }
  if (!f_子菜单显示 || !watch_.Enabled()) return;
  CaptureStep(target);
}

// Anything but the menu structure itself (main menu labels, panels,
// separators, items that open a further panel) is taken over, so that its
// click closes the menus first.
void TMenuController::CaptureStep(TControl* hovered) {
  if (!hovered) return;
  if (HasRoleTag(*hovered, c_主菜单项目) || HasRoleTag(*hovered, c_子菜单项目背板) ||
      HasRoleTag(*hovered, c_子菜单项目分隔) ||
      (HasRoleTag(*hovered, c_子菜单项目) && OpensMenu(frame_, *hovered)))
    return;
  CaptureHoveredControl(*hovered);
}

void TMenuController::CapturedClick(TObject* sender) {
  // The passed-on handlers may close the window; neither the frame nor this
  // controller may be touched once it is gone.
  const TWeak<TFmxObject> alive(&frame_);
  // The repaint runs in every case, also when a passed-on handler raises.
  const TFinally repaint([this, &alive] {
    if (alive) view_.Repaint();
  });
  watch_.SetEnabled(false);
  HideAllPanels();
  ReleaseHoverCapture();
  f_子菜单显示 = false;
  UnmarkLabel();
  MenusClosed();
  if (!alive) return;
  if (TControl* captured = f_HoveredControl.Get(); captured && captured->OnMouseLeave) {
    const TNotifyEvent leave = captured->OnMouseLeave;
    leave(sender);
  }
  if (!alive) return;
  if (TControl* captured = f_HoveredControl.Get(); captured && captured->OnClick) {
    const TNotifyEvent click = captured->OnClick;
    click(sender);
  }
}

void TMenuController::CapturedLeave(TObject* sender) {
  if (auto* item = dynamic_cast<TRectangle*>(sender); item && IsMenuItem(*item)) RestoreItem(*item);
  ReleaseHoverCapture();
  watch_.SetEnabled(f_子菜单显示);
}

// ---------------------------------------------------------------- screen readers

// Actions take the pointer's paths through the form: a menu label is
// hovered and pressed, an item that opens a panel is hovered (which opens
// it), a leaf item is hovered and clicked.
std::optional<bool> TMenuController::Act(TControl& part, TAccessibleAction action) {
  const bool open = action == TAccessibleAction::Press || action == TAccessibleAction::ShowMenu;
  if (!open) return std::nullopt;
  TCustomForm* form = Host();
  if (!form) return std::nullopt;
  TWeak<TControl> target(&part);

  if (IsMainMenuLabel(part)) {
    // The pointer arrives on the label, then presses it. While the menus are
    // open the arrival alone shows this label's menu, as moving across the
    // bar does; a press there would close them.
    const bool menusShown = f_子菜单显示;
    form->HoverControl(part);
    if (target && (action == TAccessibleAction::Press || !menusShown)) form->ClickControl(part);
    return true;
  }

  if (!IsMenuItem(part)) return std::nullopt;
  // Items act only while their menu is on the screen.
  if (AccessibleInfo(part).State.Invisible) return false;
  if (OpensMenu(frame_, part)) {
    form->HoverControl(part);
    return true;
  }
  if (action != TAccessibleAction::Press) return false;
  // The pointer arrives and clicks: the press routes the click through the
  // menus' capture, which closes them and passes it on.
  form->HoverControl(part);
  if (target) form->ClickControl(part);
  return true;
}
