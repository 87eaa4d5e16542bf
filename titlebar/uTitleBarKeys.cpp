// The title bar from the keyboard: the menu bar (F10, Alt, Alt+letter), the
// cascading menus (arrows, Return, Space, Escape, Tab) and the caption
// buttons (Tab, Return, Space).
//
// The keys read the menus' state (the marked label, the open panel and the
// highlighted item at each level) and change it through the same
// operations as the pointer's handlers (uTitleBarMenuState.cpp), so a
// pointer move after keys continues from what the keys left and the other
// way round.
#include <algorithm>

#include "fmx/Keys.h"
#include "titlebar/uTitleBar.h"

using namespace fmx;

namespace {

// The access letters of the main menus, by label name.
struct TAccessKey {
  const char* label;
  int key;
};
constexpr TAccessKey kAccessKeys[] = {{"lblFile", 'F'}, {"lblEdit", 'E'}, {"lblHelp", 'H'}};

bool Plain(TShiftState shift) {
  return !shift.Has(TShiftState::ssAlt) && !shift.Has(TShiftState::ssCtrl) &&
         !shift.Has(TShiftState::ssShift);
}

}  // namespace

int AccessKeyOf(const TComponent& label) {
  for (const TAccessKey& a : kAccessKeys)
    if (label.Name() == a.label) return a.key;
  return 0;
}

std::string AccessLetterSuffix(const TComponent& label) {
  const int key = AccessKeyOf(label);
  return key ? std::string("(") + static_cast<char>(key) + ")" : std::string();
}

std::string MenuLabelName(const TLabel& label) {
  const std::string suffix = AccessLetterSuffix(label);
  const std::string& text = label.Text();
  return !suffix.empty() && text.ends_with(suffix) ? text.substr(0, text.size() - suffix.size())
                                                   : text;
}

// ---------------------------------------------------------------- set-up

void TfraTitleBar::SetUpKeyboard() {
  SetKeyPreview(true);
  // The caption buttons take the focus from Tab, left to right; a press of
  // the pointer leaves the focus alone, as it always has.
  int order = 0;
  for (TLabel* button : {lblMinBtn, lblMaxBtn, lblCloseBtn}) {
    button->SetCanFocus(true);
    button->SetPressFocus(false);
    button->SetTabOrder(order++);
    button->OnKeyDown = TKeyEvent(this, &TfraTitleBar::CaptionButtonKeyDown);
  }
}

void TfraTitleBar::CaptionButtonKeyDown(TObject* Sender, int& Key, char32_t& KeyChar,
                                        TShiftState Shift) {
  auto* button = dynamic_cast<TControl*>(Sender);
  if (!button || !Plain(Shift) || (Key != vkReturn && Key != vkSpace)) return;
  Key = 0;
  KeyChar = 0;
  // Whatever OnClick holds now, as a click of the pointer would find it.
  button->PerformClick();
}

// ---------------------------------------------------------------- key preview

void TfraTitleBar::DoPreviewKeyDown(int& key, char32_t& keyChar, TShiftState shift) {
  TFrame::DoPreviewKeyDown(key, keyChar, shift);
  if (key == 0 && keyChar == 0) return;
  // The window's menu (WindowMenu.h) has the keys while it is open.
  if (windowMenu_->Key(key, shift) || TWindowMenu::IsMenuKey(key, shift)) {
    if (TWindowMenu::IsMenuKey(key, shift) && !windowMenu_->IsOpen()) {
      altAlone_ = false;
      if (barHasKeys_ || f_子菜单显示) LeaveMenuBar();
      windowMenu_->OpenFromKeys();
    }
    key = 0;
    keyChar = 0;
    return;
  }
  // The focus went elsewhere (code, or a press the menus did not see) while
  // the bar had the keys: the bar lets go of them.
  if (barHasKeys_ && !f_子菜单显示) {
    if (TCustomForm* form = Form(); form && !IsMenuControl(form->Focused())) {
      focusBefore_.Reset();
      UnmarkLabel();
      SetBarHasKeys(false);
    }
  }

  if (key == vkMenu) {
    // Alone, pressed and released, it toggles the menu bar (key up); held,
    // it shows the access letters.
    altAlone_ = true;
    SetAltHeld(true);
    return;
  }
  altAlone_ = false;

  bool handled = false;
  const bool alt = shift.Has(TShiftState::ssAlt) && !shift.Has(TShiftState::ssCtrl);
  if (alt && !shift.Has(TShiftState::ssShift)) {
    if (TLabel* label = LabelForAccessKey(key)) {
      OpenMainMenu(*label, false);
      handled = true;
    }
  } else if (key == vkF10 && Plain(shift)) {
    if (barHasKeys_ || f_子菜单显示)
      LeaveMenuBar();
    else
      EnterMenuBar(nullptr);
    handled = true;
  } else if (barHasKeys_ || f_子菜单显示) {
    handled = MenuKey(key, shift);
  }
  if (handled) {
    key = 0;
    keyChar = 0;
  }
}

void TfraTitleBar::DoPreviewKeyUp(int& key, char32_t& keyChar, TShiftState shift) {
  TFrame::DoPreviewKeyUp(key, keyChar, shift);
  if (key != vkMenu) return;
  const bool alone = altAlone_;
  altAlone_ = false;
  SetAltHeld(false);
  if (!alone) return;
  if (barHasKeys_ || f_子菜单显示)
    LeaveMenuBar();
  else
    EnterMenuBar(nullptr);
  key = 0;
  keyChar = 0;
}

// Keys while the menu bar has them or a menu is open. Returns whether the
// key was used.
bool TfraTitleBar::MenuKey(int key, TShiftState shift) {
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
        if (TLabel* other = Plain(shift) ? LabelForAccessKey(key) : nullptr) {
          OpenMainMenu(*other, false);
          return true;
        }
        return false;
    }
  }

  const int level = KeyLevel();
  TRectangle* current = HighlightedAt(level);
  const bool opener = current && !PanelsOpenedBy(*current).empty();
  switch (key) {
    case vkDown:
      MoveHighlight(level, +1);
      return true;
    case vkUp:
      MoveHighlight(level, -1);
      return true;
    case vkRight:
      // Into the item's own menu, or on to the next main menu.
      if (opener) {
        f_MouseLeave = false;
        OpenPanelsOf(*current);
        MoveHighlight(level + 1, +1);
      } else {
        SwitchMainMenu(+1, true);
      }
      return true;
    case vkReturn:
    case vkSpace:
      if (!current) return true;
      if (opener) {
        f_MouseLeave = false;
        OpenPanelsOf(*current);
        MoveHighlight(level + 1, +1);
      } else {
        ChooseItem(*current);
      }
      return true;
    case vkLeft:
      // Back out of a further menu, or on to the previous main menu.
      if (OpenLevels() > 1)
        CloseDeepestLevel();
      else
        SwitchMainMenu(-1, true);
      return true;
    case vkEscape:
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

void TfraTitleBar::EnterMenuBar(TLabel* label) {
  if (!label) {
    const std::vector<TLabel*> labels = MainMenuLabels();
    if (labels.empty()) return;
    label = labels.front();
  }
  SetBarHasKeys(true);
  // As the pointer arrives on the label.
  f_MouseLeave = false;
  if (MarkedLabel() != label) GoToLabel(*label);
  // Menus already open keep the focus on their item.
  if (OpenLevels() == 0 || !HighlightedAt(KeyLevel())) TakeMenuFocus(*label);
  __KF_重画窗体清除多级菜单的残影();
}

void TfraTitleBar::LeaveMenuBar() {
  if (f_子菜单显示) CloseMenus();
  RestoreAllItems();
  UnmarkLabel();
  SetBarHasKeys(false);
  altAlone_ = false;
  GiveMenuFocusBack();
  __KF_重画窗体清除多级菜单的残影();
}

void TfraTitleBar::SwitchMainMenu(int step, bool openIt) {
  const std::vector<TLabel*> labels = MainMenuLabels();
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
  __KF_重画窗体清除多级菜单的残影();
}

void TfraTitleBar::OpenMainMenu(TLabel& label, bool last) {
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
  __KF_重画窗体清除多级菜单的残影();
}

// ---------------------------------------------------------------- panels and items

void TfraTitleBar::MoveHighlight(int level, int step) {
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
  __KF_重画窗体清除多级菜单的残影();
}

void TfraTitleBar::CloseDeepestLevel() {
  const int levels = OpenLevels();
  if (levels < 2) return;
  TRectangle* deepest = OpenPanelAt(levels - 1);
  for (TRectangle* item : ItemsOf(*deepest)) RestoreItem(*item);
  deepest->SetVisible(false);
  ForgetLevelsFrom(static_cast<size_t>(levels - 1));
  // Back on the item that opened it.
  const std::string opener = RoleTagOf(deepest->TagString);
  for (TRectangle* item : ItemsOf(*OpenPanelAt(levels - 2)))
    if (RoleTagOf(item->Name()) == opener) {
      HighlightItem(*item);
      TakeMenuFocus(*item);
    }
  __KF_重画窗体清除多级菜单的残影();
}

void TfraTitleBar::ChooseItem(TRectangle& item) {
  const TWeak<TFmxObject> self(this);
  const TWeak<TRectangle> chosen(&item);
  // Exactly a click: the item's OnClick as it stands (the frame's item
  // click, or the hooked click while the timer holds the item).
  item.PerformClick();
  if (!self) return;
  if (chosen) RestoreItem(*chosen.Get());
  LeaveMenuBar();
}

// ---------------------------------------------------------------- reading the state

TLabel* TfraTitleBar::MarkedLabel() const {
  return labelMarked_ ? menuLabel_.Get() : nullptr;
}

int TfraTitleBar::OpenLevels() const {
  if (!f_子菜单显示) return 0;
  int levels = 0;
  for (const TWeak<TRectangle>& panel : openPanels_) {
    if (!panel) break;
    ++levels;
  }
  return levels;
}

TRectangle* TfraTitleBar::OpenPanelAt(int level) const {
  return level >= 0 && level < OpenLevels() ? openPanels_[static_cast<size_t>(level)].Get()
                                            : nullptr;
}

TRectangle* TfraTitleBar::HighlightedAt(int level) const {
  return level >= 0 && static_cast<size_t>(level) < highlighted_.size()
             ? highlighted_[static_cast<size_t>(level)].Get()
             : nullptr;
}

int TfraTitleBar::KeyLevel() const {
  int level = 0;
  for (int k = 0; k < OpenLevels(); ++k)
    if (HighlightedAt(k)) level = k;
  return level;
}

std::vector<TLabel*> TfraTitleBar::MainMenuLabels() const {
  std::vector<TLabel*> labels;
  for (TComponent* c : Components())
    if (auto* label = dynamic_cast<TLabel*>(c);
        label && label->AbsoluteVisible() && IsMainMenuLabel(*label))
      labels.push_back(label);
  std::stable_sort(labels.begin(), labels.end(), [](TLabel* a, TLabel* b) {
    return a->AbsoluteRect().Left < b->AbsoluteRect().Left;
  });
  return labels;
}

TLabel* TfraTitleBar::LabelForAccessKey(int key) const {
  for (TLabel* label : MainMenuLabels())
    if (AccessKeyOf(*label) == key) return label;
  return nullptr;
}

// A panel's items from top to bottom; separators and other parts are not
// items and are passed over.
std::vector<TRectangle*> TfraTitleBar::ItemsOf(const TRectangle& panel) const {
  std::vector<TRectangle*> items;
  for (TFmxObject* child : panel.Children())
    if (auto* item = dynamic_cast<TRectangle*>(child); item && item->Visible() && IsMenuItem(*item))
      items.push_back(item);
  std::stable_sort(items.begin(), items.end(), [](TRectangle* a, TRectangle* b) {
    return a->Position().Y() < b->Position().Y();
  });
  return items;
}

// The panels an item opens, looked up afresh as every menu handler does.
std::vector<TRectangle*> TfraTitleBar::PanelsOpenedBy(const TControl& opener) const {
  std::vector<TRectangle*> panels;
  ForEachPanelOpenedBy(*this, opener, [&](TRectangle& panel) {
    panels.push_back(&panel);
    return true;
  });
  return panels;
}
