// TListBox: a vertical list of items that scrolls and keeps one selection.
//
// Items (TListBoxItem and the group markers) added as children, in code or by
// a stored layout, are moved into the list's content area and stacked in
// child order, each ItemHeight high when that is set (their own height
// otherwise) and as wide as the content area. The content scrolls with the
// mouse wheel, the arrow keys and a vertical scroll bar that shows while the
// items do not fit. The look's "content" part, when there is one, is where
// the items go; otherwise the look's one-pixel border is left free.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "fmx/stdctrls/ListBoxItem.h"
#include "fmx/stdctrls/ScrollBar.h"
#include "fmx/styles/StyledControl.h"

namespace fmx {

struct TListBoxDefaultItemStyles {
  std::string ItemStyle;
  std::string GroupHeaderStyle;
  std::string GroupFooterStyle;
};

class TListBox : public TStyledControl {
  FMX_CLASS(TListBox, TStyledControl)
 public:
  // Its published properties (fmx/Properties.h).
  static const TPropertyTable& Properties();
  explicit TListBox(TComponent* owner = nullptr);
  void DescribeAccessible(TAccessibleInfo& info) const override;
  ~TListBox() override;

  // ---- items
  const std::vector<TListBoxItem*>& Items() const { return items_; }
  int Count() const { return static_cast<int>(items_.size()); }
  TListBoxItem* ItemByIndex(int index) const;
  // Adds an item owned by the list box.
  TListBoxItem* AddItem(const std::string& text);
  // Removes every item; those the list box owns are destroyed.
  void Clear();

  // ---- selection
  int ItemIndex() const;
  void SetItemIndex(int index);  // -1 clears the selection
  TListBoxItem* Selected() const { return selected_.Get(); }
  void SelectItem(TListBoxItem* item);

  // ---- settings
  float ItemHeight() const { return itemHeight_; }
  void SetItemHeight(float h);
  // Without the focus glow while focused by a press or code; focused by
  // Tab, it still glows.
  bool DisableFocusEffect() const { return disableFocusEffect_; }
  void SetDisableFocusEffect(bool d);
  const TListBoxDefaultItemStyles& DefaultItemStyles() const { return defaultItemStyles_; }
  void SetDefaultItemStyles(const TListBoxDefaultItemStyles& s);

  // ---- scrolling
  float ViewportPosition() const { return scroll_; }
  void ScrollTo(float y);
  void ScrollBy(float dy) { ScrollTo(scroll_ + dy); }
  void ScrollToItem(TListBoxItem* item);
  float ContentHeight() const { return contentHeight_; }
  // The area the items are shown in, in the list box's coordinates.
  TRectF ViewportRect() const;
  TScrollBar* VScrollBar() const { return vscroll_; }

  // Raised when the selection changes through a press, a key or ItemIndex
  // (not when the selected item leaves the list).
  TNotifyEvent OnChange;

  std::optional<bool> TriggerState(const std::string& property) const override;

  static constexpr float ScrollBarWidth = 16;
  static constexpr float DefaultItemHeight = 19;

 protected:
  void ApplyStyle() override;
  void FreeStyle() override;
  void ChildrenChanged() override;
  void DoRealign() override;
  void DoMouseWheel(TShiftState shift, int delta, bool& handled) override;
  void DoKeyDown(int& key, char32_t& keyChar, TShiftState shift) override;

 private:
  friend class TListBoxContent;
  void ContentChanged();
  void LayoutItems();
  float HeightOf(const TListBoxItem& item) const;
  void ScrollBarChanged(TObject* sender);

  std::vector<TListBoxItem*> items_;
  TWeak<TListBoxItem> selected_;
  float itemHeight_ = 0;
  bool disableFocusEffect_ = false;
  TListBoxDefaultItemStyles defaultItemStyles_;
  float scroll_ = 0;
  float contentHeight_ = 0;

  TControl* content_ = nullptr;  // holds the items, clips them
  TScrollBar* vscroll_ = nullptr;
  TControl* contentPart_ = nullptr;
  bool redirecting_ = false;
  bool layingOut_ = false;
};

}  // namespace fmx
