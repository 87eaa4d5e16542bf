/*
 * Routes selection requests to the enclosing list box, which keeps the one selection, and shows
 * the result on the item. A press or SetIsSelected calls the list's SelectItem, while MarkSelected
 * stores the flag and updates the look, triggers and accessibility. Style names are taken from the
 * list at the time of asking, so they depend on where the item lies.
 */
#include "fmx/stdctrls/ListBoxItem.h"

#include "fmx/Accessibility.h"
#include "fmx/Properties.h"
#include "fmx/stdctrls/ListBox.h"
#include "fmx/stdctrls/ListBoxGroup.h"

namespace fmx {

TListBoxItem::TListBoxItem(TComponent* owner) : TTextControl(owner) {
  SetSize(200, TListBox::DefaultItemHeight);
}

TListBox* TListBoxItem::ListBox() const {
  // The list box is not the direct parent, because items are moved into its content area, so the
  // search climbs through the ancestors.
  for (TFmxObject* p = Parent(); p; p = p->Parent())
    if (auto* list = dynamic_cast<TListBox*>(p)) return list;
  return nullptr;
}

void TListBoxItem::SetIsSelected(bool s) {
  TListBox* list = ListBox();
  if (!list) {
    // Without a list there is no shared selection to keep, so the flag is set directly.
    MarkSelected(s);
  } else if (s) {
    list->SelectItem(this);
  } else if (list->Selected() == this) {
    // Reached just when this item is the selection; deselecting another item must not clear it.
    list->SelectItem(nullptr);
  }
}

void TListBoxItem::MarkSelected(bool s) {
  // Stops repeated calls from running triggers and announcing a change that did not happen.
  if (s == selected_) return;
  selected_ = s;
  if (selection_) selection_->SetVisible(s);
  ApplyTriggers("IsSelected");
  Repaint();
  NotifyAccessible(*this, TAccessibleEvent::SelectedChanged);
}

void TListBoxItem::ParentChanged() {
  TTextControl::ParentChanged();
  // Out of the list that selected it, an item is no longer selected.
  TListBox* list = ListBox();
  // Covers an item taken out of a list as well as one moved into a list that has something else
  // selected.
  if (selected_ && (!list || list->Selected() != this)) MarkSelected(false);
}

std::string TListBoxItem::DefaultStyleLookupName() const {
  TListBox* list = ListBox();
  if (list && !list->DefaultItemStyles().ItemStyle.empty())
    return list->DefaultItemStyles().ItemStyle;
  return "listboxitemstyle";
}

std::optional<bool> TListBoxItem::TriggerState(const std::string& property) const {
  if (property == "IsSelected") return selected_;
  return TTextControl::TriggerState(property);
}

void TListBoxItem::ApplyStyle() {
  TTextControl::ApplyStyle();
  selection_ = FindStylePart<TControl>("selection");
  // A look can arrive when the item is already selected, so the new part takes the current state.
  if (selection_) selection_->SetVisible(selected_);
  ApplyTriggers("IsSelected");
}

void TListBoxItem::FreeStyle() {
  // The part belongs to the look about to go; a pointer left behind would be used by the next
  // MarkSelected.
  selection_ = nullptr;
  TTextControl::FreeStyle();
}

void TListBoxItem::DoMouseDown(TMouseButton button, TShiftState shift, float x, float y) {
  TTextControl::DoMouseDown(button, shift, x, y);
  TListBox* list = ListBox();
  if (!list || button != TMouseButton::mbLeft) return;
  // The list box takes the focus because it handles the keys. A press on a group marker gets this
  // far too, but selects nothing.
  if (list->CanFocus()) list->SetFocus();
  if (Selectable()) list->SelectItem(this);
}

// ---------------------------------------------------------------- group markers

std::string TListBoxGroupHeader::DefaultStyleLookupName() const {
  TListBox* list = ListBox();
  if (list && !list->DefaultItemStyles().GroupHeaderStyle.empty())
    return list->DefaultItemStyles().GroupHeaderStyle;
  return "listboxplainheader";
}

std::string TListBoxGroupFooter::DefaultStyleLookupName() const {
  TListBox* list = ListBox();
  if (list && !list->DefaultItemStyles().GroupFooterStyle.empty())
    return list->DefaultItemStyles().GroupFooterStyle;
  return "listboxfooter";
}

void TListBoxItem::DescribeAccessible(TAccessibleInfo& info) const {
  TTextControl::DescribeAccessible(info);
  info.Role = TAccessibleRole::ListItem;
  info.State.Selectable = Selectable();
  info.State.Selected = selected_;
  if (Selectable()) info.Add(TAccessibleAction::Press);
}

const TPropertyTable& TListBoxItem::Properties() {
  static const TPropertyTable table =
      TPropertyTable::Of<TListBoxItem>()
          .Bool("IsSelected", &TListBoxItem::IsSelected, &TListBoxItem::SetIsSelected);
  return table;
}

}  // namespace fmx
