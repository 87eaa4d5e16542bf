/*
 * Shows or hides a content area under a clickable header and keeps the control's height in step
 * with that state. A press records what it hit, the click that follows toggles the check or the
 * expansion, and the setters then resize, refresh the look's parts and raise the events. Child
 * controls are moved into an inner content control, which is placed and hidden on realign. The
 * stored content size survives collapsing, so expanding restores the earlier height.
 */
#include "fmx/stdctrls/Expander.h"

#include <algorithm>
#include <vector>

#include "fmx/Accessibility.h"
#include "fmx/Properties.h"
#include "fmx/stdctrls/PartLayout.h"

namespace fmx {

TExpander::TExpander(TComponent* owner) : TTextControl(owner) {
  SetAutoCapture(true);
  // content_ is assigned before it gets its parent, so ChildrenChanged can tell the area itself
  // from the controls it has to move.
  content_ = new TControl(this);
  content_->SetHitTest(false);
  content_->SetClipChildren(true);
  content_->SetParent(this);
  SetSize(200, headerHeight_ + contentSize_);
}

void TExpander::ChildrenChanged() {
  TTextControl::ChildrenChanged();
  if (redirecting_ || !content_) return;
  // Controls given to the expander itself go into its content area; its look
  // and its effects stay.
  std::vector<TControl*> arrived;
  // The controls are gathered first because SetParent changes the child list being walked.
  for (TFmxObject* child : Children())
    if (auto* control = dynamic_cast<TControl*>(child);
        control && control != content_ && child != StyleObject())
      arrived.push_back(control);
  if (arrived.empty()) return;
  // Moving a control away changes the children again; the flag stops that nested call from
  // starting a second round.
  redirecting_ = true;
  for (TControl* control : arrived) control->SetParent(content_);
  redirecting_ = false;
}

// With a 25-high header, a height of 200 set while expanded stores a content size of 175. A height
// set while collapsed leaves the stored size alone, and fitting_ keeps FitHeight's own resize from
// being read as a new size.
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
  Realign();
  UpdateParts();
  ApplyTriggers("IsExpanded");
  Repaint();
  NotifyAccessible(*this, TAccessibleEvent::ExpandedChanged);
  if (!IsLoading()) {
    // The handler is run from a copy, so it may reassign OnExpandedChanged while it is running.
    TNotifyEvent handler = OnExpandedChanged;
    handler(this);
  }
}

// Negative sizes become 0. While collapsed the size is only stored; the height follows at the next
// expansion.
void TExpander::SetContentSize(float s) {
  contentSize_ = std::max(0.0f, s);
  if (expanded_) FitHeight();
  Realign();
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
  NotifyAccessible(*this, TAccessibleEvent::CheckedChanged);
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
  // Without a styled box, a 25-high header centres the 16-unit square at y 4.5.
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
  // A look may bring its own header height: 30 with a content size of 95 makes the expander 125
  // high when expanded and 30 when collapsed. A height of 0 is ignored.
  if (header_ && header_->Height() > 0 && header_->Height() != headerHeight_) {
    headerHeight_ = header_->Height();
    FitHeight();
  }
  UpdateParts();
  ApplyTriggers("IsExpanded");
}

void TExpander::FreeStyle() {
  // The part pointers are dropped before the base frees the look; UpdateParts and CheckRect cope
  // with null parts.
  header_ = arrowDown_ = arrowRight_ = checkBox_ = check_ = nullptr;
  TTextControl::FreeStyle();
}

void TExpander::DoRealign() {
  TTextControl::DoRealign();
  if (!content_) return;
  const TRectF& pad = Padding().Rect();
  content_->SetBounds(pad.Left, headerHeight_ + pad.Top,
                      std::max(0.0f, Width() - pad.Left - pad.Right),
                      std::max(0.0f, contentSize_ - pad.Top - pad.Bottom));
  content_->SetVisible(expanded_);
}

void TExpander::DoMouseDown(TMouseButton button, TShiftState shift, float x, float y) {
  TTextControl::DoMouseDown(button, shift, x, y);
  // DoClick gets no coordinates, so the target is remembered here. A press on the box can set both
  // flags, which is why DoClick tests the check first.
  pressOnCheck_ = button == TMouseButton::mbLeft && CheckRect().Contains({x, y});
  pressOnHeader_ = button == TMouseButton::mbLeft && HeaderRect().Contains({x, y});
}

void TExpander::DoClick() {
  if (pressOnCheck_)
    SetIsChecked(!checked_);
  else if (pressOnHeader_)
    SetIsExpanded(!expanded_);
  // Cleared so that a later click without a press of its own toggles nothing.
  pressOnCheck_ = pressOnHeader_ = false;
  TTextControl::DoClick();
}

void TExpander::DescribeAccessible(TAccessibleInfo& info) const {
  TTextControl::DescribeAccessible(info);
  info.Role = TAccessibleRole::Grouping;
  info.State.Expandable = true;
  info.State.Expanded = expanded_;
  if (showCheck_) {
    info.State.Checkable = true;
    info.State.Checked = checked_;
  }
  info.Add(TAccessibleAction::Toggle);
}

bool TExpander::DoAccessibleAction(TAccessibleAction action) {
  if (action != TAccessibleAction::Toggle) return TTextControl::DoAccessibleAction(action);
  // What a click on the header does.
  SetIsExpanded(!expanded_);
  return true;
}

const TPropertyTable& TExpander::Properties() {
  using E = TExpander;
  static const TPropertyTable table =
      TPropertyTable::Of<E>()
          .Bool("IsExpanded", &E::IsExpanded, &E::SetIsExpanded)
          .Bool("ShowCheck", &E::ShowCheck, &E::SetShowCheck)
          .Bool("IsChecked", &E::IsChecked, &E::SetIsChecked)
          .Float("ContentSize", &E::ContentSize, &E::SetContentSize);
  return table;
}

}  // namespace fmx
