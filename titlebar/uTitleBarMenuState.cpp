// The operations on the menus' state (see the header's "menu state"): each
// changes the state and then shows what it changed. The pointer's handlers
// (uTitleBar.cpp), the keys (uTitleBarKeys.cpp) and the screen reader's
// actions (TitleBarAccessibility.cpp) all go through these.
#include <algorithm>

#include "titlebar/uTitleBar.h"

using namespace fmx;

namespace {

// Places a panel and shows it: Parent, X, Y, then Visible. The new parent
// persists after the panel is hidden.
void PlacePanel(TRectangle& panel, TFmxObject* parent, float x, float y) {
  panel.SetParent(parent);
  panel.Position().SetX(x);
  panel.Position().SetY(y);
  panel.SetVisible(true);
}

}  // namespace

// ---------------------------------------------------------------- levels

int TfraTitleBar::LevelOfPanel(const TFmxObject* panel) const {
  for (const auto& [shown, level] : panelLevels_)
    if (shown == panel) return level;
  return -1;
}

void TfraTitleBar::ForgetLevelsFrom(size_t level) {
  if (openPanels_.size() > level) openPanels_.resize(level);
}

void TfraTitleBar::ShowFirstLevelPanel(TLabel& label, TRectangle& panel) {
  PlacePanel(panel, &label, 0, label.Height() + label.Position().Y());
  std::erase_if(panelLevels_, [&](const auto& p) { return p.first == &panel; });
  panelLevels_.emplace_back(&panel, 0);
  openPanels_.assign(1, TWeak<TRectangle>(&panel));
  menuLabel_ = &label;
}

void TfraTitleBar::ShowNextLevelPanel(TRectangle& item, TRectangle& panel) {
  TFmxObject* holder = item.Parent();
  PlacePanel(panel, holder, item.Width() + item.Position().X() - 1, item.Position().Y());
  const int level = LevelOfPanel(holder);
  std::erase_if(panelLevels_, [&](const auto& p) { return p.first == &panel; });
  if (level < 0) return;
  panelLevels_.emplace_back(&panel, level + 1);
  ForgetLevelsFrom(static_cast<size_t>(level) + 1);
  if (openPanels_.size() == static_cast<size_t>(level) + 1) openPanels_.emplace_back(&panel);
}

void TfraTitleBar::HideSiblingPanels(TRectangle& item) {
  TFmxObject* holder = item.Parent();
  if (!holder) return;
  const int siblings = holder->ChildrenCount();
  for (int j = 0; j < siblings && j < holder->ChildrenCount(); ++j)
    if (TFmxObject* sibling = holder->Child(j); IsMenuPanel(*sibling))
      sibling->AsControl()->SetVisible(false);
  if (const int level = LevelOfPanel(holder); level >= 0)
    ForgetLevelsFrom(static_cast<size_t>(level) + 1);
}

void TfraTitleBar::OpenPanelsOf(TRectangle& item) {
  ForEachPanelOpenedBy(*this, item, [&](TRectangle& panel) {
    ShowNextLevelPanel(item, panel);
    __KF_遍历子菜单背板中全部子菜单项目(&panel);
    return true;
  });
}

// ---------------------------------------------------------------- opening and closing

void TfraTitleBar::OpenMenus(TLabel& label) {
  f_子菜单显示 = true;
  menuLabel_ = &label;
  const bool complete = ForEachPanelOpenedBy(
      *this, label,
      [&](TRectangle& panel) {
        ShowFirstLevelPanel(label, panel);
        return __KF_遍历子菜单背板中全部子菜单项目(&panel);
      },
      [this] { return f_MouseLeave; });
  if (complete) StartWatch();
  // The focus follows the menus as when the keys open them (they move it on
  // themselves): the label whose menu the pointer opened has it, so a screen
  // reader says which menu is open.
  if (f_子菜单显示 && !barHasKeys_ && label.AbsoluteVisible()) TakeMenuFocus(label);
}

void TfraTitleBar::GoToLabel(TLabel& label) {
  __KF_隐藏全部子菜单();
  // Items highlighted on the way (by the keys) give way with their panels.
  RestoreAllItems();
  MarkLabel(label);
  // The first panel the label opens, while the menus are shown.
  if (f_子菜单显示)
    ForEachPanelOpenedBy(
        *this, label,
        [&](TRectangle& panel) {
          ShowFirstLevelPanel(label, panel);
          __KF_遍历子菜单背板中全部子菜单项目(&panel);
          return false;
        },
        [this] { return f_MouseLeave; });
}

void TfraTitleBar::CloseMenus() {
  f_子菜单显示 = false;
  __KF_隐藏全部子菜单();
  MenusClosed();
}

void TfraTitleBar::MenusClosed() {
  // Items the keys highlighted go with their panels; the one under the
  // pointer keeps its highlight until the pointer leaves it.
  const TCustomForm* form = Form();
  const TControl* hovered = form ? form->GetHovered() : nullptr;
  for (TWeak<TRectangle>& h : highlighted_)
    if (TRectangle* item = h.Get(); item && item != hovered) RestoreItem(*item);
  SetBarHasKeys(false);
  GiveMenuFocusBack();
}

void TfraTitleBar::StartWatch() {
  // A capture holds the watch; its release sets it to the flag again.
  if (!capturing_) tmrMenu->SetEnabled(true);
}

// ---------------------------------------------------------------- highlight

void TfraTitleBar::PaintItem(TRectangle& item, bool highlighted) {
  item.Fill().Assign(highlighted ? *f_子菜单高亮背景颜色 : *f_子菜单标准背景颜色);
  item.Stroke().Assign(highlighted ? *f_子菜单高亮边框颜色 : *f_子菜单标准边框颜色);
}

void TfraTitleBar::HighlightItem(TRectangle& item) {
  const int level = LevelOfPanel(item.Parent());
  if (level >= 0) {
    // One item a level; what the levels below showed goes with it.
    const size_t at = static_cast<size_t>(level);
    if (highlighted_.size() <= at) highlighted_.resize(at + 1);
    for (size_t k = at; k < highlighted_.size(); ++k)
      if (TRectangle* other = highlighted_[k].Get(); other && other != &item)
        PaintItem(*other, false);
    highlighted_.resize(at + 1);
    highlighted_[at] = &item;
  }
  PaintItem(item, true);
}

void TfraTitleBar::RestoreItem(TRectangle& item) {
  PaintItem(item, false);
  for (TWeak<TRectangle>& h : highlighted_)
    if (h.Get() == &item) h.Reset();
}

void TfraTitleBar::RestoreAllItems() {
  for (TWeak<TRectangle>& h : highlighted_)
    if (TRectangle* item = h.Get()) PaintItem(*item, false);
  highlighted_.clear();
}

void TfraTitleBar::MarkLabel(TLabel& label) {
  menuLabel_ = &label;
  labelMarked_ = true;
  f_主菜单高亮显示条->SetParent(&label);
  f_主菜单高亮显示条->SetVisible(true);
}

void TfraTitleBar::UnmarkLabel() {
  labelMarked_ = false;
  f_主菜单高亮显示条->SetVisible(false);
}

// ---------------------------------------------------------------- hover capture

void TfraTitleBar::CaptureHoveredControl(TControl& H) {
  // One capture at a time: an earlier one gives its control back first.
  ReleaseHoverCapture();
  f_HoveredControl = &H;
  f_SavedClickEvent = H.OnClick;
  f_SavedMouseLeaveEvent = H.OnMouseLeave;
  H.OnClick = TNotifyEvent(this, &TfraTitleBar::__KF_HoveredControlCustomer_Click);
  H.OnMouseLeave = TNotifyEvent(this, &TfraTitleBar::__KF_HoveredControlCustomer_MouseLeave);
  capturing_ = true;
  tmrMenu->SetEnabled(false);
}

void TfraTitleBar::ReleaseHoverCapture() {
  if (!capturing_) return;
  capturing_ = false;
  if (TControl* captured = f_HoveredControl.Get()) {
    captured->OnClick = f_SavedClickEvent;
    captured->OnMouseLeave = f_SavedMouseLeaveEvent;
  }
}

// ---------------------------------------------------------------- focus and keys

bool TfraTitleBar::IsMenuControl(const TControl* control) const {
  return control && control->Owner() == this && (IsMainMenuLabel(*control) || IsMenuItem(*control));
}

void TfraTitleBar::TakeMenuFocus(TControl& target) {
  TCustomForm* form = Form();
  if (!form) return;
  TControl* now = form->Focused();
  if (!IsMenuControl(now)) focusBefore_ = now;
  if (now != &target) form->SetFocused(&target);
}

void TfraTitleBar::GiveMenuFocusBack() {
  TCustomForm* form = Form();
  TControl* before = focusBefore_.Get();
  focusBefore_.Reset();
  if (!form) return;
  TControl* now = form->Focused();
  // Nothing to give back, or the focus has gone somewhere that shows.
  if (!now || (!IsMenuControl(now) && now->AbsoluteVisible())) return;
  // Where it was, or else the first control that takes it.
  const std::vector<TControl*> order = form->TabOrderList();
  auto takes = [&](TControl* c) {
    return c && !IsMenuControl(c) && std::find(order.begin(), order.end(), c) != order.end();
  };
  TControl* target = nullptr;
  if (before && before->Form() == form && before->AbsoluteVisible() && before->AbsoluteEnabled())
    target = before;
  for (auto it = order.begin(); !target && it != order.end(); ++it)
    if (takes(*it)) target = *it;
  form->SetFocused(target);
}

void TfraTitleBar::SetBarHasKeys(bool keys) {
  barHasKeys_ = keys;
  ShowAccessLetters();
}

void TfraTitleBar::SetAltHeld(bool held) {
  altHeld_ = held;
  ShowAccessLetters();
}

void TfraTitleBar::ShowAccessLetters() {
  const bool show = barHasKeys_ || altHeld_;
  if (show == lettersShown_) return;
  lettersShown_ = show;
  for (TLabel* label : {lblFile, lblEdit, lblHelp}) {
    const std::string suffix = AccessLetterSuffix(*label);
    if (suffix.empty()) continue;
    const std::string& text = label->Text();
    const bool has = text.ends_with(suffix);
    if (show && !has) label->SetText(text + suffix);
    if (!show && has) label->SetText(text.substr(0, text.size() - suffix.size()));
  }
}
