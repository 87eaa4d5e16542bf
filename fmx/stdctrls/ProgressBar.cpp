#include "fmx/stdctrls/ProgressBar.h"

#include <algorithm>

namespace fmx {

TProgressBar::TProgressBar(TComponent* owner) : TStyledControl(owner) {
  SetSize(100, 20);
}

void TProgressBar::SetMin(float v) {
  min_ = v;
  if (max_ < min_) max_ = min_;
  SetValue(value_);
  PlaceIndicator();
}

void TProgressBar::SetMax(float v) {
  max_ = v;
  if (min_ > max_) min_ = max_;
  SetValue(value_);
  PlaceIndicator();
}

void TProgressBar::SetValue(float v) {
  v = std::clamp(v, min_, max_);
  if (v == value_) return;
  value_ = v;
  PlaceIndicator();
  Repaint();
}

void TProgressBar::SetOrientation(TOrientation o) {
  if (o == orientation_) return;
  orientation_ = o;
  if (!IsLoading()) SetSize(Height(), Width());
  PlaceIndicator();
}

float TProgressBar::Fraction() const {
  return max_ > min_ ? (value_ - min_) / (max_ - min_) : 0.0f;
}

void TProgressBar::ApplyStyle() {
  TStyledControl::ApplyStyle();
  indicator_ = FindStylePart<TControl>("indicator");
  if (indicator_) indicator_->SetAlign(TAlignLayout::None);
  PlaceIndicator();
}

void TProgressBar::FreeStyle() {
  indicator_ = nullptr;
  TStyledControl::FreeStyle();
}

void TProgressBar::DoRealign() {
  TStyledControl::DoRealign();
  PlaceIndicator();
}

void TProgressBar::PlaceIndicator() {
  if (!indicator_) return;
  const TControl* area = indicator_->ParentControl();
  if (!area) return;
  const TRectF& m = indicator_->Margins().Rect();
  TRectF r{m.Left, m.Top, area->Width() - m.Right, area->Height() - m.Bottom};
  float f = Fraction();
  if (orientation_ == TOrientation::Horizontal)
    r.Right = r.Left + std::max(0.0f, r.Width()) * f;
  else
    r.Top = r.Bottom - std::max(0.0f, r.Height()) * f;
  indicator_->SetBounds(r.Left, r.Top, std::max(0.0f, r.Width()), std::max(0.0f, r.Height()));
  indicator_->SetVisible(f > 0);
}

}  // namespace fmx
