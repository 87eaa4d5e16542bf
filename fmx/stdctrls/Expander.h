// TExpander: a header with a caption that shows or hides the content below.
//
// A click on the header expands or collapses it: the height is the header's
// alone when collapsed, the header's plus ContentSize when expanded. Its
// children are laid out in the content area below the header and clipped to
// the expander. With ShowCheck the header also carries a check box (IsChecked,
// OnCheckChange); a click on it toggles the check instead.
//
// The look's parts: "header" (its stored height is the header's height),
// "arrowdown" (shown while expanded), "arrowright" (shown while collapsed),
// "checkbox" (shown with ShowCheck) holding "check" (shown while checked),
// and "text".
#pragma once

#include <optional>
#include <string>

#include "fmx/styles/StyledControl.h"

namespace fmx {

class TExpander : public TTextControl {
  FMX_CLASS(TExpander, TTextControl)
 public:
  // Its published properties (fmx/Properties.h).
  static const TPropertyTable& Properties();
  explicit TExpander(TComponent* owner = nullptr);
  void DescribeAccessible(TAccessibleInfo& info) const override;
  bool DoAccessibleAction(TAccessibleAction action) override;

  bool IsExpanded() const { return expanded_; }
  void SetIsExpanded(bool e);
  // The height of the content area while expanded.
  float ContentSize() const { return contentSize_; }
  void SetContentSize(float s);
  bool ShowCheck() const { return showCheck_; }
  void SetShowCheck(bool s);
  bool IsChecked() const { return checked_; }
  void SetIsChecked(bool c);
  float HeaderHeight() const { return headerHeight_; }

  TNotifyEvent OnExpandedChanged;
  TNotifyEvent OnCheckChange;

  void SetBounds(float x, float y, float w, float h) override;
  std::optional<bool> TriggerState(const std::string& property) const override;

  // The header's and the check box's rectangles in the expander's
  // coordinates (the check box's is empty without ShowCheck).
  TRectF HeaderRect() const { return {0, 0, Width(), headerHeight_}; }
  TRectF CheckRect() const;

 protected:
  void ApplyStyle() override;
  void FreeStyle() override;
  void ChildrenChanged() override;
  void DoRealign() override;
  void DoClick() override;
  void DoMouseDown(TMouseButton button, TShiftState shift, float x, float y) override;

 private:
  void UpdateParts();
  void FitHeight();

  bool expanded_ = true;
  float contentSize_ = 95;
  bool showCheck_ = true;
  bool checked_ = true;
  float headerHeight_ = 25;
  bool fitting_ = false;
  bool pressOnCheck_ = false;
  bool pressOnHeader_ = false;
  bool redirecting_ = false;

  TControl* content_ = nullptr;  // holds the children, below the header

  TControl* header_ = nullptr;
  TControl* arrowDown_ = nullptr;
  TControl* arrowRight_ = nullptr;
  TControl* checkBox_ = nullptr;
  TControl* check_ = nullptr;
};

}  // namespace fmx
