/*
 * Draws progress by resizing the look's indicator part to the share of the range that Value has
 * reached. PlaceParts does the work, after a look is applied, on realignment and when the base
 * class reports a changed range or value.
 */
#include "fmx/stdctrls/ProgressBar.h"

#include "fmx/Accessibility.h"

#include <algorithm>

namespace fmx {

TProgressBar::TProgressBar(TComponent* owner) : TRangeControl(owner, 100) {
  SetSize(100, 20);
}

void TProgressBar::ApplyStyle() {
  TRangeControl::ApplyStyle();
  indicator_ = FindStylePart<TControl>("indicator");
  // An aligned part would be laid out by its parent, overriding the bounds set in PlaceParts.
  if (indicator_) indicator_->SetAlign(TAlignLayout::None);
  PlaceParts();
}

void TProgressBar::FreeStyle() {
  indicator_ = nullptr;
  TRangeControl::FreeStyle();
}

void TProgressBar::DoRealign() {
  TRangeControl::DoRealign();
  PlaceParts();
}

void TProgressBar::PlaceParts() {
  if (!indicator_) return;
  const TControl* area = indicator_->ParentControl();
  if (!area) return;
  const TRectF& m = indicator_->Margins().Rect();
  TRectF r{m.Left, m.Top, area->Width() - m.Right, area->Height() - m.Bottom};
  float f = Fraction();
  // In a parent 100 wide with side margins of 2, r runs from 2 to 98; a fraction of 0.25 puts
  // Right at 2 + 96 * 0.25 = 26.
  if (Horizontal())
    r.Right = r.Left + std::max(0.0f, r.Width()) * f;
  else
    r.Top = r.Bottom - std::max(0.0f, r.Height()) * f;
  indicator_->SetBounds(r.Left, r.Top, std::max(0.0f, r.Width()), std::max(0.0f, r.Height()));
  indicator_->SetVisible(f > 0);
}

void TProgressBar::DescribeAccessible(TAccessibleInfo& info) const {
  TRangeControl::DescribeAccessible(info);
  info.Role = TAccessibleRole::ProgressBar;
  // Needs the base call above, which fills info.Value.
  info.Value->Settable = false;
}

bool TProgressBar::SetAccessibleValue(double) {
  return false;  // shows progress; nobody sets it by hand
}

}  // namespace fmx
