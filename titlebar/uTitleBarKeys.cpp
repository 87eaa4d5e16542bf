// The title bar from the keyboard: the menu bar (F10, Alt, Alt+letter), the
// cascading menus (arrows, Return, Space, Escape) and the caption buttons
// (Tab, Return, Space).
//
// The keyboard drives the same state as the pointer and, where the pointer
// has a handler for the same step, goes through that handler: moving along
// the menu bar is a leave and an enter of the labels, opening a menu from the
// bar is the press on its label, choosing an item is its click. A pointer
// move after keys therefore continues from what the keys left, and keys
// after the pointer start from what the pointer left: the keyboard's
// position is read from the shared state each time (the highlight bar's
// label, the shown panels, the highlighted items).
#include <algorithm>

#include "fmx/Keys.h"
#include "titlebar/uTitleBar.h"

using namespace fmx;

namespace {

bool Tagged(const TFmxObject& object, const char* tag) {
  return RoleTagOf(object.StyleName()) == tag;
}

// The access letters of the main menus, by label name.
struct TAccessKey {
  const char* label;
  int key;
};
constexpr TAccessKey kAccessKeys[] = {{"lblFile", 'F'}, {"lblEdit", 'E'}, {"lblHelp", 'H'}};

int AccessKeyOf(const TComponent& label) {
  for (const TAccessKey& a : kAccessKeys)
    if (label.Name() == a.label) return a.key;
  return 0;
}

std::string AccessSuffix(int key) {
  return std::string("(") + static_cast<char>(key) + ")";
}

bool Plain(TShiftState shift) {
  return !shift.Has(TShiftState::ssAlt) && !shift.Has(TShiftState::ssCtrl) &&
         !shift.Has(TShiftState::ssShift);
}

}  // namespace

// ---------------------------------------------------------------- set-up

void TfraTitleBar::__KF_键盘_初始化() {
  SetKeyPreview(true);
  // The caption buttons take the focus from Tab, left to right; a press of
  // the pointer leaves the focus alone, as it always has.
  int order = 0;
  for (TLabel* button : {lblMinBtn, lblMaxBtn, lblCloseBtn}) {
    button->SetCanFocus(true);
    button->SetPressFocus(false);
    button->SetTabOrder(order++);
    button->OnKeyDown = TKeyEvent(this, &TfraTitleBar::__KF_标题按钮_OnKeyDown);
  }
}

void TfraTitleBar::__KF_标题按钮_OnKeyDown(TObject* Sender, int& Key, char32_t& KeyChar,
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
  __KF_键盘_同步();

  if (key == vkMenu) {
    // Alone, pressed and released, it toggles the menu bar (key up); held,
    // it shows the access letters.
    f_Alt按下 = true;
    __KF_键盘_显示访问键(true);
    return;
  }
  f_Alt按下 = false;

  bool handled = false;
  const bool alt = shift.Has(TShiftState::ssAlt) && !shift.Has(TShiftState::ssCtrl);
  if (alt && !shift.Has(TShiftState::ssShift)) {
    if (TLabel* label = __KF_键盘_访问键主菜单(key)) {
      __KF_键盘_打开主菜单(label, false);
      handled = true;
    }
  } else if (key == vkF10 && Plain(shift)) {
    if (f_键盘菜单 || f_子菜单显示)
      __KF_键盘_离开菜单栏();
    else
      __KF_键盘_进入菜单栏(nullptr);
    handled = true;
  } else if (f_键盘菜单 || f_子菜单显示) {
    handled = __KF_键盘_菜单导航(key, shift);
  }
  if (handled) {
    key = 0;
    keyChar = 0;
  }
}

void TfraTitleBar::DoPreviewKeyUp(int& key, char32_t& keyChar, TShiftState shift) {
  TFrame::DoPreviewKeyUp(key, keyChar, shift);
  if (key != vkMenu) return;
  __KF_键盘_同步();
  if (f_Alt按下) {
    f_Alt按下 = false;
    if (f_键盘菜单 || f_子菜单显示)
      __KF_键盘_离开菜单栏();
    else
      __KF_键盘_进入菜单栏(nullptr);
    key = 0;
    keyChar = 0;
    return;
  }
  // Alt served as a modifier: the letters go unless the menu bar holds.
  if (!f_键盘菜单) __KF_键盘_显示访问键(false);
}

// Keys while the menu bar or a menu is open. Returns whether the key was
// used.
bool TfraTitleBar::__KF_键盘_菜单导航(int key, TShiftState shift) {
  TLabel* label = __KF_键盘_当前主菜单();
  if (!label) return false;
  if (!f_键盘菜单) {
    // Menus the pointer opened: the keyboard takes them over from here.
    if (key == vkTab) return false;
    __KF_键盘_进入菜单栏(label);
  }
  if (key == vkTab) {
    // Tab leaves the menus and goes on from where the focus was.
    __KF_键盘_离开菜单栏();
    return false;
  }

  const std::vector<TRectangle*> panels = __KF_键盘_打开的面板();
  if (panels.empty()) {
    switch (key) {
      case vkLeft:
        __KF_键盘_切换主菜单(-1);
        return true;
      case vkRight:
        __KF_键盘_切换主菜单(+1);
        return true;
      case vkDown:
      case vkReturn:
      case vkSpace:
        __KF_键盘_打开主菜单(label, false);
        return true;
      case vkUp:
        __KF_键盘_打开主菜单(label, true);
        return true;
      case vkEscape:
        __KF_键盘_离开菜单栏();
        return true;
      default:
        if (TLabel* other = Plain(shift) ? __KF_键盘_访问键主菜单(key) : nullptr) {
          __KF_键盘_打开主菜单(other, false);
          return true;
        }
        return false;
    }
  }

  // The keyboard's level: the deepest panel with a highlighted item, or the
  // first one.
  TRectangle* level = panels.front();
  TRectangle* current = nullptr;
  for (TRectangle* panel : panels)
    for (TRectangle* item : __KF_键盘_面板项目(*panel))
      if (__KF_键盘_是否高亮(*item)) {
        level = panel;
        current = item;
      }

  switch (key) {
    case vkDown:
      __KF_键盘_移动高亮(level, current, +1);
      return true;
    case vkUp:
      __KF_键盘_移动高亮(level, current, -1);
      return true;
    case vkRight:
      if (current && !__KF_键盘_链接面板(*current).empty()) __KF_键盘_打开下一级(current);
      return true;
    case vkReturn:
    case vkSpace:
      if (!current) return true;
      if (!__KF_键盘_链接面板(*current).empty())
        __KF_键盘_打开下一级(current);
      else
        __KF_键盘_选择项目(current);
      return true;
    case vkLeft:
      __KF_键盘_关闭最深一级(false);
      return true;
    case vkEscape:
      __KF_键盘_关闭最深一级(true);
      return true;
    default:
      return false;
  }
}

// ---------------------------------------------------------------- the menu bar

void TfraTitleBar::__KF_键盘_进入菜单栏(TLabel* label) {
  TCustomForm* form = Form();
  if (!form) return;
  if (!label) {
    const std::vector<TLabel*> labels = __KF_键盘_主菜单列表();
    if (labels.empty()) return;
    label = labels.front();
  }
  if (!__KF_键盘_是菜单控件(form->Focused())) f_菜单前焦点 = form->Focused();
  f_键盘菜单 = true;
  __KF_键盘_显示访问键(true);
  // The pointer's way onto a label: the highlight bar goes there.
  if (f_主菜单高亮显示条->Parent() != label || !f_主菜单高亮显示条->Visible())
    __KF_菜单_OnMouseEnter(label);
  form->SetFocused(label);
}

void TfraTitleBar::__KF_键盘_离开菜单栏() {
  const TWeak<TFmxObject> self(this);
  if (f_子菜单显示) {
    // Closed as the closing press on a label closes them.
    if (TLabel* label = __KF_键盘_当前主菜单())
      __KF_主菜单_OnMouseDown(label, TMouseButton::mbLeft, {}, 0, 0);
    else {
      __KF_隐藏全部子菜单();
      f_子菜单显示 = false;
    }
  }
  if (!self) return;
  __KF_键盘_取消全部高亮(nullptr);
  f_主菜单高亮显示条->SetVisible(false);
  const bool hadBar = f_键盘菜单;
  f_键盘菜单 = false;
  f_Alt按下 = false;
  __KF_键盘_显示访问键(false);
  TCustomForm* form = Form();
  if (hadBar && form && __KF_键盘_是菜单控件(form->Focused())) form->SetFocused(f_菜单前焦点.Get());
  f_菜单前焦点.Reset();
  __KF_重画窗体清除多级菜单的残影();
}

// The pointer may have closed the menus (a click) or taken the highlight bar
// away (leaving a label) since the last key: then the keyboard lets go of
// the menu bar and gives the focus back.
// The same when a press has put the focus elsewhere.
void TfraTitleBar::__KF_键盘_同步() {
  if (!f_键盘菜单) return;
  TCustomForm* form = Form();
  const bool focusHere = form && __KF_键盘_是菜单控件(form->Focused());
  if (f_主菜单高亮显示条->Visible() && focusHere) return;
  f_键盘菜单 = false;
  __KF_键盘_显示访问键(false);
  if (focusHere) {
    form->SetFocused(f_菜单前焦点.Get());
  } else if (!f_子菜单显示) {
    f_主菜单高亮显示条->SetVisible(false);
    __KF_重画窗体清除多级菜单的残影();
  }
  f_菜单前焦点.Reset();
}

void TfraTitleBar::__KF_键盘_切换主菜单(int step) {
  const std::vector<TLabel*> labels = __KF_键盘_主菜单列表();
  TLabel* current = __KF_键盘_当前主菜单();
  auto it = std::find(labels.begin(), labels.end(), current);
  if (it == labels.end()) return;
  const int n = static_cast<int>(labels.size());
  TLabel* next = labels[static_cast<size_t>(((it - labels.begin()) + step + n) % n)];
  __KF_菜单_OnMouseLeave(current);
  __KF_菜单_OnMouseEnter(next);
  if (TCustomForm* form = Form()) form->SetFocused(next);
}

void TfraTitleBar::__KF_键盘_打开主菜单(TLabel* label, bool last) {
  __KF_键盘_进入菜单栏(label);
  __KF_键盘_取消全部高亮(nullptr);
  if (!f_子菜单显示) {
    // Entering the label first, as the pointer does before it presses.
    __KF_菜单_OnMouseEnter(label);
    __KF_主菜单_OnMouseDown(label, TMouseButton::mbLeft, {}, 0, 0);
  } else if (__KF_键盘_打开的面板().empty() || __KF_键盘_打开的面板().front()->Parent() != label) {
    // Open already: entering another label switches to its menu.
    __KF_菜单_OnMouseEnter(label);
  }
  const std::vector<TRectangle*> panels = __KF_键盘_打开的面板();
  if (!panels.empty()) __KF_键盘_移动高亮(panels.front(), nullptr, last ? -1 : +1);
}

// ---------------------------------------------------------------- panels and items

void TfraTitleBar::__KF_键盘_移动高亮(TRectangle* panel, TRectangle* current, int step) {
  const std::vector<TRectangle*> items = __KF_键盘_面板项目(*panel);
  if (items.empty()) return;
  const int n = static_cast<int>(items.size());
  auto it = std::find(items.begin(), items.end(), current);
  int i = it == items.end() ? (step > 0 ? 0 : n - 1)
                            : (static_cast<int>(it - items.begin()) + step + n) % n;
  TRectangle* next = items[static_cast<size_t>(i)];
  // Leaving an item closes what it opened, as entering a sibling does.
  for (TRectangle* item : items)
    if (item != next) __KF_键盘_取消高亮(item);
  for (int j = 0; j < panel->ChildrenCount(); ++j)
    if (auto* sub = dynamic_cast<TRectangle*>(panel->Child(j));
        sub && Tagged(*sub, c_子菜单项目背板))
      sub->SetVisible(false);
  __KF_键盘_高亮(next);
  __KF_重画窗体清除多级菜单的残影();
}

void TfraTitleBar::__KF_键盘_打开下一级(TRectangle* item) {
  // As the pointer's enter of the item shows them, with the arrow markers
  // of their openers.
  f_MouseLeave = false;
  TRectangle* first = nullptr;
  for (TRectangle* panel : __KF_键盘_链接面板(*item)) {
    ShowMenuPanel(*panel, item->Parent(), item->Width() + item->Position().X() - 1,
                  item->Position().Y());
    __KF_遍历子菜单背板中全部子菜单项目(panel);
    if (!first) first = panel;
  }
  if (first) __KF_键盘_移动高亮(first, nullptr, +1);
}

void TfraTitleBar::__KF_键盘_关闭最深一级(bool escape) {
  const std::vector<TRectangle*> panels = __KF_键盘_打开的面板();
  if (panels.size() < 2) {
    // The first level: Escape leaves the menus, Left goes back to the bar.
    if (escape) {
      __KF_键盘_离开菜单栏();
      return;
    }
    TLabel* label = __KF_键盘_当前主菜单();
    __KF_键盘_取消全部高亮(nullptr);
    if (label && f_子菜单显示) __KF_主菜单_OnMouseDown(label, TMouseButton::mbLeft, {}, 0, 0);
    if (TCustomForm* form = Form(); form && label) form->SetFocused(label);
    return;
  }
  TRectangle* deepest = panels.back();
  for (TRectangle* item : __KF_键盘_面板项目(*deepest)) __KF_键盘_取消高亮(item);
  deepest->SetVisible(false);
  // Back on the item that opened it.
  const std::string opener = RoleTagOf(deepest->TagString);
  for (TRectangle* item : __KF_键盘_面板项目(*panels[panels.size() - 2]))
    if (RoleTagOf(item->Name()) == opener) __KF_键盘_高亮(item);
  __KF_重画窗体清除多级菜单的残影();
}

void TfraTitleBar::__KF_键盘_选择项目(TRectangle* item) {
  const TWeak<TFmxObject> self(this);
  const TWeak<TRectangle> chosen(item);
  // Exactly a click: the item's OnClick as it stands (the frame's item
  // click, or the hooked click while the timer holds the item).
  item->PerformClick();
  if (!self) return;
  if (chosen) __KF_键盘_取消高亮(chosen.Get());
  __KF_键盘_离开菜单栏();
}

void TfraTitleBar::__KF_键盘_高亮(TRectangle* item) {
  item->Fill().Assign(*f_子菜单高亮背景颜色);
  item->Stroke().Assign(*f_子菜单高亮边框颜色);
  if (TCustomForm* form = Form()) form->SetFocused(item);
}

void TfraTitleBar::__KF_键盘_取消高亮(TRectangle* item) {
  if (!__KF_键盘_是否高亮(*item)) return;
  item->Fill().Assign(*f_子菜单标准背景颜色);
  item->Stroke().Assign(*f_子菜单标准边框颜色);
}

void TfraTitleBar::__KF_键盘_取消全部高亮(const TObject* except) {
  for (TComponent* c : Components())
    if (auto* item = dynamic_cast<TRectangle*>(c);
        item && item != except && Tagged(*item, c_子菜单项目))
      __KF_键盘_取消高亮(item);
}

void TfraTitleBar::__KF_键盘_显示访问键(bool show) {
  if (show == f_访问键显示) return;
  f_访问键显示 = show;
  for (TLabel* label : __KF_键盘_主菜单列表()) {
    const int key = AccessKeyOf(*label);
    if (!key) continue;
    const std::string suffix = AccessSuffix(key);
    const std::string& text = label->Text();
    const bool has = text.size() >= suffix.size() && text.ends_with(suffix);
    if (show && !has) label->SetText(text + suffix);
    if (!show && has) label->SetText(text.substr(0, text.size() - suffix.size()));
  }
}

// ---------------------------------------------------------------- reading the shared state

TLabel* TfraTitleBar::__KF_键盘_当前主菜单() const {
  auto* label = dynamic_cast<TLabel*>(f_主菜单高亮显示条->Parent());
  return label && f_主菜单高亮显示条->Visible() && Tagged(*label, c_主菜单项目) ? label : nullptr;
}

std::vector<TLabel*> TfraTitleBar::__KF_键盘_主菜单列表() const {
  std::vector<TLabel*> labels;
  for (TComponent* c : Components())
    if (auto* label = dynamic_cast<TLabel*>(c);
        label && label->AbsoluteVisible() && Tagged(*label, c_主菜单项目))
      labels.push_back(label);
  std::stable_sort(labels.begin(), labels.end(), [](TLabel* a, TLabel* b) {
    return a->AbsoluteRect().Left < b->AbsoluteRect().Left;
  });
  return labels;
}

TLabel* TfraTitleBar::__KF_键盘_访问键主菜单(int key) const {
  for (TLabel* label : __KF_键盘_主菜单列表())
    if (AccessKeyOf(*label) == key) return label;
  return nullptr;
}

// The shown panels from the highlight bar's label down, one per level.
std::vector<TRectangle*> TfraTitleBar::__KF_键盘_打开的面板() const {
  std::vector<TRectangle*> panels;
  if (!f_子菜单显示) return panels;
  const TFmxObject* holder = __KF_键盘_当前主菜单();
  while (holder) {
    const TFmxObject* next = nullptr;
    for (TFmxObject* child : holder->Children()) {
      auto* panel = dynamic_cast<TRectangle*>(child);
      if (panel && panel->Visible() && Tagged(*panel, c_子菜单项目背板)) {
        panels.push_back(panel);
        next = panel;
        break;
      }
    }
    holder = next;
  }
  return panels;
}

// A panel's items from top to bottom; separators and other parts are not
// items and are passed over.
std::vector<TRectangle*> TfraTitleBar::__KF_键盘_面板项目(const TRectangle& panel) const {
  std::vector<TRectangle*> items;
  for (TFmxObject* child : panel.Children())
    if (auto* item = dynamic_cast<TRectangle*>(child);
        item && item->Visible() && Tagged(*item, c_子菜单项目))
      items.push_back(item);
  std::stable_sort(items.begin(), items.end(), [](TRectangle* a, TRectangle* b) {
    return a->Position().Y() < b->Position().Y();
  });
  return items;
}

// The panels an item opens, looked up afresh as every menu handler does.
std::vector<TRectangle*> TfraTitleBar::__KF_键盘_链接面板(const TControl& opener) const {
  std::vector<TRectangle*> panels;
  ForEachPanelOpenedBy(*this, opener, [&](TRectangle& panel) {
    panels.push_back(&panel);
    return true;
  });
  return panels;
}

bool TfraTitleBar::__KF_键盘_是否高亮(const TRectangle& item) const {
  return item.Fill().Kind() == f_子菜单高亮背景颜色->Kind() &&
         item.Fill().Color() == f_子菜单高亮背景颜色->Color();
}

bool TfraTitleBar::__KF_键盘_是菜单控件(const TControl* control) const {
  return control && control->Owner() == this &&
         (Tagged(*control, c_主菜单项目) || Tagged(*control, c_子菜单项目));
}
