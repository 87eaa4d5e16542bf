// The operations on the menus' state: each changes the state, then has the
// view show what changed (panels, brushes, the highlight bar, access
// letters) and moves the focus where the menus have it.
#include <algorithm>

#include "fmx/Form.h"
#include "titlebar/MenuController.h"
#include "titlebar/MenuData.h"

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

int TMenuController::LevelOfPanel(const TFmxObject* panel) const {
  for (const auto& [shown, level] : panelLevels_)
    if (shown == panel) return level;
  return -1;
}

void TMenuController::ForgetLevelsFrom(size_t level) {
  if (openPanels_.size() > level) openPanels_.resize(level);
}

int TMenuController::OpenLevels() const {
  if (!f_子菜单显示) return 0;
  int levels = 0;
  for (const TWeak<TRectangle>& panel : openPanels_) {
    if (!panel) break;
    ++levels;
  }
  return levels;
}

TRectangle* TMenuController::OpenPanelAt(int level) const {
  return level >= 0 && level < OpenLevels() ? openPanels_[static_cast<size_t>(level)].Get()
                                            : nullptr;
}

TRectangle* TMenuController::HighlightedAt(int level) const {
  return level >= 0 && static_cast<size_t>(level) < highlighted_.size()
             ? highlighted_[static_cast<size_t>(level)].Get()
             : nullptr;
}

int TMenuController::KeyLevel() const {
  int level = 0;
  for (int k = 0; k < OpenLevels(); ++k)
    if (HighlightedAt(k)) level = k;
  return level;
}

std::vector<TRectangle*> TMenuController::OpenPanels() const {
  std::vector<TRectangle*> panels;
  for (int k = 0; k < OpenLevels(); ++k) panels.push_back(OpenPanelAt(k));
  return panels;
}

std::vector<TRectangle*> TMenuController::HighlightedItems() const {
  std::vector<TRectangle*> items;
  for (const TWeak<TRectangle>& item : highlighted_) items.push_back(item.Get());
  return items;
}

bool TMenuController::IsOpen(const TRectangle& panel) const {
  for (int k = 0; k < OpenLevels(); ++k)
    if (OpenPanelAt(k) == &panel) return true;
  return false;
}

TLabel* TMenuController::MarkedLabel() const {
  return labelMarked_ ? menuLabel_.Get() : nullptr;
}

// ---------------------------------------------------------------- panels

void TMenuController::ShowFirstLevelPanel(TLabel& label, TRectangle& panel) {
  PlacePanel(panel, &label, 0, label.Height() + label.Position().Y());
  std::erase_if(panelLevels_, [&](const auto& p) { return p.first == &panel; });
  panelLevels_.emplace_back(&panel, 0);
  openPanels_.assign(1, TWeak<TRectangle>(&panel));
  menuLabel_ = &label;
}

void TMenuController::ShowNextLevelPanel(TRectangle& item, TRectangle& panel) {
  TFmxObject* holder = item.Parent();
  PlacePanel(panel, holder, item.Width() + item.Position().X() - 1, item.Position().Y());
  const int level = LevelOfPanel(holder);
  std::erase_if(panelLevels_, [&](const auto& p) { return p.first == &panel; });
  if (level < 0) return;
  panelLevels_.emplace_back(&panel, level + 1);
  ForgetLevelsFrom(static_cast<size_t>(level) + 1);
  if (openPanels_.size() == static_cast<size_t>(level) + 1) openPanels_.emplace_back(&panel);
}

void TMenuController::HideSiblingPanels(TRectangle& item) {
  TFmxObject* holder = item.Parent();
  if (!holder) return;
  const int siblings = holder->ChildrenCount();
  for (int j = 0; j < siblings && j < holder->ChildrenCount(); ++j)
    if (TFmxObject* sibling = holder->Child(j); IsMenuPanel(*sibling))
      sibling->AsControl()->SetVisible(false);
  if (const int level = LevelOfPanel(holder); level >= 0)
    ForgetLevelsFrom(static_cast<size_t>(level) + 1);
}

void TMenuController::OpenPanelsOf(TRectangle& item) {
  ForEachPanelOpenedBy(frame_, item, [&](TRectangle& panel) {
    ShowNextLevelPanel(item, panel);
    view_.MarkOpeners(panel);
    return true;
  });
}

void TMenuController::HideAllPanels() {
  view_.HideEveryPanel();
  ForgetLevelsFrom(0);
}

// ---------------------------------------------------------------- opening and closing

void TMenuController::OpenMenus(TLabel& label) {
  f_子菜单显示 = true;
  menuLabel_ = &label;
  const bool complete = ForEachPanelOpenedBy(
      frame_, label,
      [&](TRectangle& panel) {
        ShowFirstLevelPanel(label, panel);
        return view_.MarkOpeners(panel);
      },
      [this] { return f_MouseLeave; });
  if (complete) StartWatch();
  // The focus follows the menus as when the keys open them: the label whose
  // menu the pointer opened has it, so a screen reader says which menu is
  // open.
  if (f_子菜单显示 && !barHasKeys_ && label.AbsoluteVisible()) TakeMenuFocus(label);
}

void TMenuController::GoToLabel(TLabel& label) {
  HideAllPanels();
  // Items highlighted on the way (by the keys) give way with their panels.
  RestoreAllItems();
  MarkLabel(label);
  // The first panel the label opens, while the menus are shown.
  if (f_子菜单显示)
    ForEachPanelOpenedBy(
        frame_, label,
        [&](TRectangle& panel) {
          ShowFirstLevelPanel(label, panel);
          view_.MarkOpeners(panel);
          return false;
        },
        [this] { return f_MouseLeave; });
}

void TMenuController::CloseMenus() {
  f_子菜单显示 = false;
  HideAllPanels();
  MenusClosed();
}

void TMenuController::MenusClosed() {
  // Items the keys highlighted go with their panels; the one under the
  // pointer keeps its highlight until the pointer leaves it.
  const TCustomForm* form = Host();
  const TControl* hovered = form ? form->GetHovered() : nullptr;
  for (TWeak<TRectangle>& h : highlighted_)
    if (TRectangle* item = h.Get(); item && item != hovered) RestoreItem(*item);
  SetBarHasKeys(false);
  GiveMenuFocusBack();
}

void TMenuController::StartWatch() {
  // A capture holds the watch; its release sets it to the flag again.
  if (!capturing_) watch_.SetEnabled(true);
}

// ---------------------------------------------------------------- highlight

void TMenuController::HighlightItem(TRectangle& item) {
  const int level = LevelOfPanel(item.Parent());
  if (level >= 0) {
    // One item a level; what the levels below showed goes with it.
    const size_t at = static_cast<size_t>(level);
    if (highlighted_.size() <= at) highlighted_.resize(at + 1);
    for (size_t k = at; k < highlighted_.size(); ++k)
      if (TRectangle* other = highlighted_[k].Get(); other && other != &item)
        view_.PaintItem(*other, false);
    highlighted_.resize(at + 1);
    highlighted_[at] = &item;
  }
  view_.PaintItem(item, true);
}

void TMenuController::RestoreItem(TRectangle& item) {
  view_.PaintItem(item, false);
  for (TWeak<TRectangle>& h : highlighted_)
    if (h.Get() == &item) h.Reset();
}

void TMenuController::RestoreAllItems() {
  for (TWeak<TRectangle>& h : highlighted_)
    if (TRectangle* item = h.Get()) view_.PaintItem(*item, false);
  highlighted_.clear();
}

void TMenuController::MarkLabel(TLabel& label) {
  menuLabel_ = &label;
  labelMarked_ = true;
  view_.ShowMark(&label);
}

void TMenuController::UnmarkLabel() {
  labelMarked_ = false;
  view_.ShowMark(nullptr);
}

// ---------------------------------------------------------------- hover capture

void TMenuController::CaptureHoveredControl(TControl& hovered) {
  // One capture at a time: an earlier one gives its control back first.
  ReleaseHoverCapture();
  f_HoveredControl = &hovered;
  f_SavedClickEvent = hovered.OnClick;
  f_SavedMouseLeaveEvent = hovered.OnMouseLeave;
  hovered.OnClick = view_.HookedClick();
  hovered.OnMouseLeave = view_.HookedLeave();
  capturing_ = true;
  watch_.SetEnabled(false);
}

void TMenuController::ReleaseHoverCapture() {
  if (!capturing_) return;
  capturing_ = false;
  if (TControl* captured = f_HoveredControl.Get()) {
    captured->OnClick = f_SavedClickEvent;
    captured->OnMouseLeave = f_SavedMouseLeaveEvent;
  }
}

// ---------------------------------------------------------------- focus and keys

bool TMenuController::IsMenuControl(const TControl* control) const {
  return control && control->Owner() == &frame_ &&
         (IsMainMenuLabel(*control) || IsMenuItem(*control));
}

void TMenuController::TakeMenuFocus(TControl& target) {
  TCustomForm* form = Host();
  if (!form) return;
  TControl* now = form->Focused();
  if (!IsMenuControl(now)) focusBefore_ = now;
  if (now != &target) form->SetFocused(&target);
}

void TMenuController::GiveMenuFocusBack() {
  TCustomForm* form = Host();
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

void TMenuController::SetBarHasKeys(bool keys) {
  barHasKeys_ = keys;
  view_.ShowAccessLetters(barHasKeys_ || altHeld_);
}

void TMenuController::SetAltHeld(bool held) {
  altHeld_ = held;
  view_.ShowAccessLetters(barHasKeys_ || altHeld_);
}
