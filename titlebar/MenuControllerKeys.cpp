// The menus from the keyboard: the menu bar (F10, Alt, Alt+letter) and the
// cascading menus (arrows, Return, Space, Escape, Tab).
//
// The keys read the same state as the pointer and change it through the
// same operations (MenuControllerState.cpp), so a pointer move after keys
// continues from what the keys left and the other way round.
#include <algorithm>

#include "fmx/Form.h"
#include "fmx/Keys.h"
#include "titlebar/AccessLetters.h"
#include "titlebar/MenuController.h"
#include "titlebar/MenuData.h"

using namespace fmx;

// ---------------------------------------------------------------- key preview

bool TMenuController::KeyDown(int key, TShiftState shift) {
  // The focus went elsewhere (code, or a press the menus did not see) while
  // the bar had the keys: the bar lets go of them.
  if (barHasKeys_ && !f_子菜单显示) {
    if (TCustomForm* form = Host(); form && !IsMenuControl(form->Focused())) {
      focusBefore_.Reset();
      UnmarkLabel();
      SetBarHasKeys(false);
    }
  }

  if (key == vkMenu) {
    // Alone, pressed and released, it toggles the menu bar (key up); held,
    // it shows the access letters. The key goes on to the focused control.
    altAlone_ = true;
    SetAltHeld(true);
    return false;
  }
  altAlone_ = false;

  const bool alt = shift.Has(TShiftState::ssAlt) && !shift.Has(TShiftState::ssCtrl);
  if (alt && !shift.Has(TShiftState::ssShift)) {
    TLabel* label = LabelForAccessKey(key);
    if (label) OpenMainMenu(*label, false);
    return label != nullptr;
  }
  if (key == vkF10 && shift.NoModifiers()) {
    if (barHasKeys_ || f_子菜单显示)
      LeaveMenuBar();
    else
      EnterMenuBar(nullptr);
    return true;
  }
  return (barHasKeys_ || f_子菜单显示) && MenuKey(key, shift);
}

bool TMenuController::KeyUp(int key) {
  if (key != vkMenu) return false;
  const bool alone = altAlone_;
  altAlone_ = false;
  SetAltHeld(false);
  if (!alone) return false;
  if (barHasKeys_ || f_子菜单显示)
    LeaveMenuBar();
  else
    EnterMenuBar(nullptr);
  return true;
}

// Keys while the menu bar has them or a menu is open. Returns whether the
// key was used.
bool TMenuController::MenuKey(int key, TShiftState shift) {
  TLabel* label = MarkedLabel();
  if (!label && f_子菜单显示) label = menuLabel_.Get();
  if (!label) return false;
  if (key == vkTab) {
    // Tab leaves the menus first; the form then moves the focus on from
    // where it was before them.
    LeaveMenuBar();
    return false;
  }
  // Menus the pointer opened: the keyboard takes them over from here.
  if (!barHasKeys_) EnterMenuBar(label);

  if (OpenLevels() == 0) {
    switch (key) {
      case vkLeft:
        SwitchMainMenu(-1, false);
        return true;
      case vkRight:
        SwitchMainMenu(+1, false);
        return true;
      case vkDown:
      case vkReturn:
      case vkSpace:
        OpenMainMenu(*label, false);
        return true;
      case vkUp:
        OpenMainMenu(*label, true);
        return true;
      case vkEscape:
        LeaveMenuBar();
        return true;
      default:
        if (TLabel* other = shift.NoModifiers() ? LabelForAccessKey(key) : nullptr) {
          OpenMainMenu(*other, false);
          return true;
        }
        return false;
    }
  }

  const int level = KeyLevel();
  TRectangle* current = HighlightedAt(level);
  const bool opener = current && OpensMenu(frame_, *current);
  switch (key) {
    case vkDown:
      MoveHighlight(level, +1);
      return true;
    case vkUp:
      MoveHighlight(level, -1);
      return true;
    case vkRight:
      // Into the item's own menu, or on to the next main menu.
      if (opener)
        OpenFromHighlight(*current, level);
      else
        SwitchMainMenu(+1, true);
      return true;
    case vkReturn:
    case vkSpace:
      if (!current) return true;
      if (opener)
        OpenFromHighlight(*current, level);
      else
        ChooseItem(*current);
      return true;
    case vkLeft:
      // Back out of a further menu, or on to the previous main menu.
      if (OpenLevels() > 1)
        CloseDeepestLevel();
      else
        SwitchMainMenu(-1, true);
      return true;
    case vkEscape:
      // Out of a further menu, back on the item that opened it; on the
      // first level the menus close.
      if (OpenLevels() > 1)
        CloseDeepestLevel();
      else
        LeaveMenuBar();
      return true;
    default:
      return false;
  }
}

// ---------------------------------------------------------------- the menu bar

void TMenuController::EnterMenuBar(TLabel* label) {
  if (!label) {
    const std::vector<TLabel*> labels = MainMenuLabels(frame_);
    if (labels.empty()) return;
    label = labels.front();
  }
  SetBarHasKeys(true);
  // As the pointer arrives on the label.
  f_MouseLeave = false;
  if (MarkedLabel() != label) GoToLabel(*label);
  // Menus already open keep the focus on their item.
  if (OpenLevels() == 0 || !HighlightedAt(KeyLevel())) TakeMenuFocus(*label);
  view_.Repaint();
}

void TMenuController::LeaveMenuBar() {
  if (f_子菜单显示) CloseMenus();
  RestoreAllItems();
  UnmarkLabel();
  SetBarHasKeys(false);
  altAlone_ = false;
  GiveMenuFocusBack();
  view_.Repaint();
}

void TMenuController::SwitchMainMenu(int step, bool openIt) {
  const std::vector<TLabel*> labels = MainMenuLabels(frame_);
  auto it = std::find(labels.begin(), labels.end(), MarkedLabel());
  if (it == labels.end()) return;
  const int n = static_cast<int>(labels.size());
  TLabel* next = labels[static_cast<size_t>(((it - labels.begin()) + step + n) % n)];
  if (openIt) {
    OpenMainMenu(*next, false);
    return;
  }
  f_MouseLeave = false;
  GoToLabel(*next);
  TakeMenuFocus(*next);
  view_.Repaint();
}

void TMenuController::OpenMainMenu(TLabel& label, bool last) {
  // As the pointer arrives on the label before it presses.
  f_MouseLeave = false;
  SetBarHasKeys(true);
  if (MarkedLabel() != &label || OpenLevels() == 0) GoToLabel(label);
  if (!f_子菜单显示) OpenMenus(label);
  RestoreAllItems();
  if (OpenLevels() > 0)
    MoveHighlight(0, last ? -1 : +1);
  else
    TakeMenuFocus(label);
  view_.Repaint();
}

// ---------------------------------------------------------------- panels and items

// Into the menu the highlighted item opens, on its first item: as the
// pointer arrives on the item.
void TMenuController::OpenFromHighlight(TRectangle& item, int level) {
  f_MouseLeave = false;
  OpenPanelsOf(item);
  MoveHighlight(level + 1, +1);
}

void TMenuController::MoveHighlight(int level, int step) {
  TRectangle* panel = OpenPanelAt(level);
  if (!panel) return;
  const std::vector<TRectangle*> items = ItemsOf(*panel);
  if (items.empty()) return;
  const int n = static_cast<int>(items.size());
  auto it = std::find(items.begin(), items.end(), HighlightedAt(level));
  const int i = it == items.end() ? (step > 0 ? 0 : n - 1)
                                  : (static_cast<int>(it - items.begin()) + step + n) % n;
  TRectangle& next = *items[static_cast<size_t>(i)];
  // Leaving an item closes what it opened, as the pointer entering a
  // sibling does.
  HideSiblingPanels(next);
  HighlightItem(next);
  TakeMenuFocus(next);
  view_.Repaint();
}

void TMenuController::CloseDeepestLevel() {
  const int levels = OpenLevels();
  if (levels < 2) return;
  TRectangle* deepest = OpenPanelAt(levels - 1);
  for (TRectangle* item : ItemsOf(*deepest)) RestoreItem(*item);
  deepest->SetVisible(false);
  ForgetLevelsFrom(static_cast<size_t>(levels - 1));
  // Back on the item that opened it.
  for (TRectangle* item : ItemsOf(*OpenPanelAt(levels - 2)))
    if (SameRoleTag(item->Name(), deepest->TagString)) {
      HighlightItem(*item);
      TakeMenuFocus(*item);
    }
  view_.Repaint();
}

void TMenuController::ChooseItem(TRectangle& item) {
  const TWeak<TFmxObject> alive(&frame_);
  const TWeak<TRectangle> chosen(&item);
  // Exactly a click: the item's OnClick as it stands (the frame's item
  // click, or the hooked click while the watch holds the item).
  item.PerformClick();
  if (!alive) return;
  if (chosen) RestoreItem(*chosen.Get());
  LeaveMenuBar();
}

TLabel* TMenuController::LabelForAccessKey(int key) const {
  for (TLabel* label : MainMenuLabels(frame_))
    if (AccessKeyOf(*label) == key) return label;
  return nullptr;
}
