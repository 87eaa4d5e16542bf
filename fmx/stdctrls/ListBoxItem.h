// TListBoxItem: one line of a list box, with a caption.
//
// A press selects it in its list box. Its look is the list box's
// DefaultItemStyles.ItemStyle when set, else "listboxitemstyle"; the look's
// "selection" part is visible while the item is selected, and style
// triggers on IsSelected run when that changes.
#pragma once

#include <optional>
#include <string>

#include "fmx/styles/StyledControl.h"

namespace fmx {

class TListBox;

class TListBoxItem : public TTextControl {
  FMX_CLASS(TListBoxItem, TTextControl)
 public:
  // Its published properties (fmx/Properties.h).
  static const TPropertyTable& Properties();
  explicit TListBoxItem(TComponent* owner = nullptr);
  void DescribeAccessible(TAccessibleInfo& info) const override;

  // The list box the item lies in, or none.
  TListBox* ListBox() const;
  bool IsSelected() const { return selected_; }
  // Selects the item in its list box (or clears the selection).
  void SetIsSelected(bool s);
  // Whether a press or the keyboard can select it (group headers cannot).
  virtual bool Selectable() const { return true; }

  std::string DefaultStyleLookupName() const override;
  std::optional<bool> TriggerState(const std::string& property) const override;

 protected:
  void ApplyStyle() override;
  void FreeStyle() override;
  void DoMouseDown(TMouseButton button, TShiftState shift, float x, float y) override;
  void ParentChanged() override;

 private:
  friend class TListBox;
  // Called by the list box, which keeps the one selection.
  void MarkSelected(bool s);

  bool selected_ = false;
  TControl* selection_ = nullptr;
};

}  // namespace fmx
