#include "fmx/stdctrls/Expander.h"

#include <algorithm>

#include "fmx/stdctrls/PartLayout.h"

namespace fmx {

TExpander::TExpander(TComponent* owner) : TTextControl(owner) {
  SetClipChildren(true);
  SetAutoCapture(true);
  SetSize(200, headerHeight_ + contentSize_);
}

void TExpander::SetBounds(float x, float y, float w, float h) {
  TTextControl::SetBounds(x, y, w, h);
  // A height given from outside while expanded sizes the content.
  if (!fitting_ && expanded_) contentSize_ = std::max(0.0f, Height() - headerHeight_);
}

void TExpander::FitHeight() {
  fitting_ = true;
  SetHeight(expanded_ ? headerHeight_ + contentSize_ : headerHeight_);
  fitting_ = false;
}

void TExpander::SetIsExpanded(bool e) {
  if (e == expanded_) return;
  expanded_ = e;
  FitHeight();
  UpdateParts();
  ApplyTriggers("IsExpanded");
  Repaint();
  if (!IsLoading()) {
    TNotifyEvent handler = OnExpandedChanged;
    handler(this);
  }
}

void TExpander::SetContentSize(float s) {
  contentSize_ = std::max(0.0f, s);
  if (expanded_) FitHeight();
}

void TExpander::SetShowCheck(bool s) {
  if (s == showCheck_) return;
  showCheck_ = s;
  UpdateParts();
  Repaint();
}

void TExpander::SetIsChecked(bool c) {
  if (c == checked_) return;
  checked_ = c;
  UpdateParts();
  ApplyTriggers("IsChecked");
  Repaint();
  if (!IsLoading()) {
    TNotifyEvent handler = OnCheckChange;
    handler(this);
  }
}

std::optional<bool> TExpander::TriggerState(const std::string& property) const {
  if (property == "IsExpanded") return expanded_;
  if (property == "IsChecked") return checked_;
  return TTextControl::TriggerState(property);
}

TRectF TExpander::CheckRect() const {
  if (!showCheck_) return {};
  if (checkBox_) return PartRect(*this, *checkBox_);
  return TRectF::FromSize(22, (headerHeight_ - 16) / 2, 16, 16);
}

void TExpander::UpdateParts() {
  if (arrowDown_) arrowDown_->SetVisible(expanded_);
  if (arrowRight_) arrowRight_->SetVisible(!expanded_);
  if (checkBox_) checkBox_->SetVisible(showCheck_);
  if (check_) check_->SetVisible(checked_);
}

void TExpander::ApplyStyle() {
  TTextControl::ApplyStyle();
  header_ = FindStylePart<TControl>("header");
  arrowDown_ = FindStylePart<TControl>("arrowdown");
  arrowRight_ = FindStylePart<TControl>("arrowright");
  checkBox_ = FindStylePart<TControl>("checkbox");
  check_ = FindStylePart<TControl>("check");
  if (header_ && header_->Height() > 0 && header_->Height() != headerHeight_) {
    headerHeight_ = header_->Height();
    FitHeight();
  }
  UpdateParts();
  ApplyTriggers("IsExpanded");
}

void TExpander::FreeStyle() {
  header_ = arrowDown_ = arrowRight_ = checkBox_ = check_ = nullptr;
  TTextControl::FreeStyle();
}

void TExpander::DoRealign() {
  // Children go below the header; the look covers everything (Contents).
  const TRectF& pad = Padding().Rect();
  TRectF area{pad.Left, headerHeight_ + pad.Top, Width() - pad.Right,
              headerHeight_ + contentSize_ - pad.Bottom};
  AlignChildren(Children(), area, LocalRect());
}

void TExpander::DoMouseDown(TMouseButton button, TShiftState shift, float x, float y) {
  TTextControl::DoMouseDown(button, shift, x, y);
  pressOnCheck_ = button == TMouseButton::mbLeft && CheckRect().Contains({x, y});
  pressOnHeader_ = button == TMouseButton::mbLeft && HeaderRect().Contains({x, y});
}

void TExpander::DoClick() {
  if (pressOnCheck_)
    SetIsChecked(!checked_);
  else if (pressOnHeader_)
    SetIsExpanded(!expanded_);
  pressOnCheck_ = pressOnHeader_ = false;
  TTextControl::DoClick();
}

}  // namespace fmx
