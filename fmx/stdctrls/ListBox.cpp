/*
 * Keeps a vertical list of items in a clipped content area, with one selected item and a scroll
 * bar. Items become children of the content area, whose change notice rebuilds items_, the ordered
 * list that selection, layout and keys all work from. The selection is held as an item and its
 * index is worked out on demand. Scroll bar, selection and setter requests change scroll_, and
 * LayoutItems then clamps it, places the items and updates the bar. A flag keeps the layout's own
 * changes from starting another layout.
 */
#include "fmx/stdctrls/ListBox.h"

#include <algorithm>

#include "fmx/Accessibility.h"
#include "fmx/Form.h"
#include "fmx/Keys.h"
#include "fmx/Numbers.h"
#include "fmx/Properties.h"
#include "fmx/stdctrls/PartLayout.h"

namespace fmx {

// The clipping area that holds a list box's items; it tells the list box
// when items come, go or need laying out again.
class TListBoxContent : public TControl {
 public:
  explicit TListBoxContent(TListBox& list) : TControl(&list), list_(&list) {
    SetHitTest(false);
    SetClipChildren(true);
  }
  // The list box is going; items leaving from now on concern nobody.
  void Detach() { list_ = nullptr; }

 protected:
  void ChildrenChanged() override {
    TControl::ChildrenChanged();
    if (list_) list_->ContentChanged();
  }
  // The base layout is deliberately not called: LayoutItems alone decides where the items stand.
  void DoRealign() override {
    if (list_) list_->LayoutItems();
  }

 private:
  TListBox* list_;
};

TListBox::TListBox(TComponent* owner) : TStyledControl(owner) {
  SetCanFocus(true);
  SetSize(200, 200);
  content_ = new TListBoxContent(*this);
  content_->SetParent(this);
  vscroll_ = new TScrollBar(this);
  vscroll_->SetOrientation(TOrientation::Vertical);
  vscroll_->SetVisible(false);
  vscroll_->SetParent(this);
  vscroll_->OnChange = TNotifyEvent(this, &TListBox::ScrollBarChanged);
}

TListBox::~TListBox() {
  // The content area and the items this list box owns outlive this part of
  // the object (its owner part destroys them last).
  static_cast<TListBoxContent*>(content_)->Detach();
}

// ---------------------------------------------------------------- items

TListBoxItem* TListBox::ItemByIndex(int index) const {
  if (index < 0 || index >= Count()) return nullptr;
  return items_[static_cast<size_t>(index)];
}

// The list box owns the new item. Parenting it to the content area is what enters it in items_,
// through ContentChanged.
TListBoxItem* TListBox::AddItem(const std::string& text) {
  auto* item = new TListBoxItem(this);
  item->SetText(text);
  item->SetParent(content_);
  return item;
}

void TListBox::Clear() {
  // Works on a copy because each item that leaves makes ContentChanged rebuild items_. Items with
  // another owner are only detached, not deleted.
  std::vector<TListBoxItem*> items = items_;
  for (TListBoxItem* item : items) {
    if (item->Owner() == this)
      delete item;
    else
      item->SetParent(nullptr);
  }
}

void TListBox::ChildrenChanged() {
  TStyledControl::ChildrenChanged();
  if (redirecting_ || !content_) return;
  // Items given to the list box itself go into its content area.
  std::vector<TListBoxItem*> arrived;
  for (TFmxObject* child : Children())
    if (auto* item = dynamic_cast<TListBoxItem*>(child)) arrived.push_back(item);
  if (arrived.empty()) return;
  // Each move out of the list box changes its children again; the flag makes those nested calls
  // return at once.
  redirecting_ = true;
  for (TListBoxItem* item : arrived) item->SetParent(content_);
  redirecting_ = false;
}

// Rebuilds items_ in child order, so an item's index is its place among the content area's list
// items.
void TListBox::ContentChanged() {
  items_.clear();
  for (TFmxObject* child : content_->Children())
    if (auto* item = dynamic_cast<TListBoxItem*>(child)) items_.push_back(item);
  // The selected item left. Silently, and without touching the item: it may
  // be leaving because it is being destroyed (it unmarks itself otherwise).
  if (std::find(items_.begin(), items_.end(), selected_.Get()) == items_.end()) selected_.Reset();
}

// ---------------------------------------------------------------- selection

int TListBox::ItemIndex() const {
  // Because the item is remembered rather than its index, removing item 0 while item 2 is selected
  // makes this return 1. No selection gives -1.
  auto it = std::find(items_.begin(), items_.end(), selected_.Get());
  return it == items_.end() ? -1 : static_cast<int>(it - items_.begin());
}

// An index out of range yields a null item, so -1 clears the selection.
void TListBox::SetItemIndex(int index) {
  SelectItem(ItemByIndex(index));
}

// Null clears the selection, while an item that is not in this list or not selectable leaves it as
// it was. OnChange comes last, when the marks and the scroll position are already up to date, and
// is held back during loading.
void TListBox::SelectItem(TListBoxItem* item) {
  if (item &&
      (std::find(items_.begin(), items_.end(), item) == items_.end() || !item->Selectable()))
    return;
  TListBoxItem* old = selected_.Get();
  if (old == item) return;
  if (old) old->MarkSelected(false);
  selected_ = item;
  if (item) {
    item->MarkSelected(true);
    ScrollToItem(item);
  }
  if (!IsLoading()) {
    TNotifyEvent change = OnChange;
    change(this);
  }
}

// ---------------------------------------------------------------- settings

void TListBox::SetItemHeight(float h) {
  // A height of 0 lets each item keep its own height; negative values are treated as 0.
  itemHeight_ = std::max(0.0f, h);
  LayoutItems();
}

void TListBox::SetDisableFocusEffect(bool d) {
  disableFocusEffect_ = d;
  ApplyTriggers("IsFocused");
}

void TListBox::SetDefaultItemStyles(const TListBoxDefaultItemStyles& s) {
  defaultItemStyles_ = s;
  for (TListBoxItem* item : items_) item->NeedStyleLookup();
  Repaint();
}

std::optional<bool> TListBox::TriggerState(const std::string& property) const {
  // The effect is hidden from the pointer; whoever moves by the keys still
  // needs to see where the focus went.
  if (property == "IsFocused" && disableFocusEffect_) {
    const TCustomForm* form = Form();
    if (!form || form->FocusCause() != TFocusCause::Keys) return false;
  }
  return TStyledControl::TriggerState(property);
}

// ---------------------------------------------------------------- layout

float TListBox::HeightOf(const TListBoxItem& item) const {
  return itemHeight_ > 0 ? itemHeight_ : item.Height();
}

TRectF TListBox::ViewportRect() const {
  if (contentPart_) return PartRect(*this, *contentPart_);
  return LocalRect().Inflated(-1, -1);
}

void TListBox::DoRealign() {
  TStyledControl::DoRealign();
  LayoutItems();
}

// Places the visible items one below another, shifted up by scroll_. With 15 items of 19 in a view
// of 198, the content is 285 high, the bar appears, and scroll_ can reach 87, which puts the first
// item at -87. The flag matters because the SetBounds calls can make the content area realign,
// which leads back here.
void TListBox::LayoutItems() {
  if (layingOut_ || !content_ || !vscroll_) return;
  layingOut_ = true;
  TRectF view = ViewportRect();
  float viewHeight = std::max(0.0f, view.Height());
  contentHeight_ = 0;
  for (TListBoxItem* item : items_)
    if (item->Visible()) contentHeight_ += HeightOf(*item);
  bool needBar = contentHeight_ > viewHeight;
  float width = std::max(0.0f, view.Width() - (needBar ? ScrollBarWidth : 0));
  content_->SetBounds(view.Left, view.Top, width, viewHeight);
  // Content may have shrunk or the view grown since the last layout, so the old offset is brought
  // back into range before items are placed.
  scroll_ = std::clamp(scroll_, 0.0f, std::max(0.0f, contentHeight_ - viewHeight));
  float y = -scroll_;
  for (TListBoxItem* item : items_) {
    if (!item->Visible()) continue;
    float h = HeightOf(*item);
    item->SetBounds(0, y, width, h);
    y += h;
  }
  vscroll_->SetVisible(needBar);
  vscroll_->SetBounds(view.Right - ScrollBarWidth, view.Top, ScrollBarWidth, viewHeight);
  // The bar is brought in line with scroll_ while layingOut_ is still set, so ScrollBarChanged
  // ignores any change these setters raise.
  vscroll_->SetMax(contentHeight_);
  vscroll_->SetViewportSize(viewHeight);
  vscroll_->SetSmallChange(itemHeight_ > 0 ? itemHeight_ : DefaultItemHeight);
  vscroll_->SetValue(scroll_);
  layingOut_ = false;
  Repaint();
}

// ---------------------------------------------------------------- scrolling

void TListBox::ScrollTo(float y) {
  float limit = std::max(0.0f, contentHeight_ - std::max(0.0f, ViewportRect().Height()));
  y = std::clamp(y, 0.0f, limit);
  if (y == scroll_) return;
  scroll_ = y;
  LayoutItems();
}

// Scrolls only as far as needed to show the item. In a view of 198 at offset 0, an item of 19
// whose top is at 228 ends at 247, so the offset becomes 49. Hidden items add nothing to the sum.
void TListBox::ScrollToItem(TListBoxItem* item) {
  float top = 0;
  for (TListBoxItem* i : items_) {
    if (i == item) break;
    if (i->Visible()) top += HeightOf(*i);
  }
  if (!item) return;
  float view = ViewportRect().Height();
  if (top < scroll_)
    ScrollTo(top);
  else if (top + HeightOf(*item) > scroll_ + view)
    ScrollTo(top + HeightOf(*item) - view);
}

void TListBox::ScrollBarChanged(TObject*) {
  if (!layingOut_) ScrollTo(vscroll_->Value());
}

void TListBox::DoMouseWheel(TShiftState shift, int delta, bool& handled) {
  TStyledControl::DoMouseWheel(shift, delta, handled);
  if (handled || delta == 0) return;
  float before = scroll_;
  float line = itemHeight_ > 0 ? itemHeight_ : DefaultItemHeight;
  // A delta of 120 moves three lines, and a positive one moves towards the top: with lines of 20,
  // -120 scrolls 60 down.
  ScrollBy(-static_cast<float>(delta) / 120 * 3 * line);
  // At either end nothing moves, so the event stays unhandled.
  handled = scroll_ != before;
}

void TListBox::DoKeyDown(int& key, char32_t& keyChar, TShiftState shift) {
  TStyledControl::DoKeyDown(key, keyChar, shift);
  // Movement counts positions in this list, not item indices, so hidden and unselectable items are
  // stepped over.
  std::vector<int> selectable;
  for (int i = 0; i < Count(); ++i)
    if (items_[static_cast<size_t>(i)]->Selectable() && items_[static_cast<size_t>(i)]->Visible())
      selectable.push_back(i);
  if (selectable.empty()) return;
  int current = ItemIndex();
  auto pos = std::find(selectable.begin(), selectable.end(), current);
  int at = pos == selectable.end() ? -1 : static_cast<int>(pos - selectable.begin());
  int last = static_cast<int>(selectable.size()) - 1;
  float line = itemHeight_ > 0 ? itemHeight_ : DefaultItemHeight;
  // A page is one line less than fits, but at least 1: a view of 198 with lines of 19 fits 10, so
  // a page is 9.
  int page = std::clamp(SaturatedInt(ViewportRect().Height() / line) - 1, 1, last + 1);
  int next;
  switch (key) {
    case vkUp:
      next = at < 0 ? last : std::max(0, at - 1);
      break;
    case vkDown:
      next = at < 0 ? 0 : std::min(last, at + 1);
      break;
    case vkPrior:
      next = std::max(0, at - page);
      break;
    case vkNext:
      next = std::min(last, std::max(0, at) + page);
      break;
    case vkHome:
      next = 0;
      break;
    case vkEnd:
      next = last;
      break;
    default:
      return;
  }
  // The key counts as used even if the selection is already at the end and does not move.
  key = 0;
  SetItemIndex(selectable[static_cast<size_t>(next)]);
}

// ---------------------------------------------------------------- look

void TListBox::ApplyStyle() {
  TStyledControl::ApplyStyle();
  contentPart_ = FindStylePart<TControl>("content");
  // The content part can change the viewport, so the items are laid out again within it.
  Realign();
}

void TListBox::FreeStyle() {
  contentPart_ = nullptr;
  TStyledControl::FreeStyle();
}

void TListBox::DescribeAccessible(TAccessibleInfo& info) const {
  TStyledControl::DescribeAccessible(info);
  info.Role = TAccessibleRole::List;
}

namespace {

template <std::string TListBoxDefaultItemStyles::*Field>
std::string ItemStyle(const TListBox& l) {
  return l.DefaultItemStyles().*Field;
}

template <std::string TListBoxDefaultItemStyles::*Field>
void SetItemStyle(TListBox& l, const std::string& name) {
  // Changes one field in a copy and stores the whole set through the setter, so that the items
  // look up their styles again.
  TListBoxDefaultItemStyles styles = l.DefaultItemStyles();
  styles.*Field = name;
  l.SetDefaultItemStyles(styles);
}

}  // namespace

const TPropertyTable& TListBox::Properties() {
  using L = TListBox;
  using S = TListBoxDefaultItemStyles;
  static const TPropertyTable table =
      TPropertyTable::Of<L>()
          .Float("ItemHeight", &L::ItemHeight, &L::SetItemHeight)
          .Integer("ItemIndex", &L::ItemIndex, &L::SetItemIndex)
          .Bool("DisableFocusEffect", &L::DisableFocusEffect, &L::SetDisableFocusEffect)
          .String("DefaultItemStyles.ItemStyle", ItemStyle<&S::ItemStyle>,
                  SetItemStyle<&S::ItemStyle>)
          .String("DefaultItemStyles.GroupHeaderStyle", ItemStyle<&S::GroupHeaderStyle>,
                  SetItemStyle<&S::GroupHeaderStyle>)
          .String("DefaultItemStyles.GroupFooterStyle", ItemStyle<&S::GroupFooterStyle>,
                  SetItemStyle<&S::GroupFooterStyle>);
  return table;
}

}  // namespace fmx
