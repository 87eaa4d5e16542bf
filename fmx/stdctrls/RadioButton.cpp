/*
 * Keeps a group of radio buttons down to one checked button. When a button becomes checked,
 * CheckedChanged gathers candidates from the tree and unchecks those that SameGroup accepts.
 */
#include "fmx/stdctrls/RadioButton.h"

#include <vector>

#include "fmx/Accessibility.h"
#include "fmx/Form.h"
#include "fmx/Properties.h"

namespace fmx {

namespace {

// Searches depth first at every level below node; node itself is not added.
void CollectRadios(TFmxObject& node, std::vector<TRadioButton*>& out) {
  for (TFmxObject* child : node.Children()) {
    if (auto* radio = dynamic_cast<TRadioButton*>(child)) out.push_back(radio);
    CollectRadios(*child, out);
  }
}

}  // namespace

TRadioButton::TRadioButton(TComponent* owner) : TCheckableControl(owner) {}

bool TRadioButton::SameGroup(const TRadioButton& other) const {
  if (groupName_ != other.groupName_) return false;
  // Without a parent, an unnamed button shares a group with no one.
  if (groupName_.empty()) return Parent() != nullptr && Parent() == other.Parent();
  return Root() == other.Root();
}

void TRadioButton::CheckedChanged() {
  // A button being unchecked has nothing to clear, so unchecking the others does not start a
  // further round. During loading, the stored states are left alone.
  if (!IsChecked() || IsLoading()) return;
  std::vector<TRadioButton*> radios;
  if (groupName_.empty()) {
    // This also collects buttons nested deeper, which SameGroup then drops because their parent
    // differs.
    if (Parent()) CollectRadios(*Parent(), radios);
  } else {
    CollectRadios(*Root(), radios);
  }
  for (TRadioButton* radio : radios)
    if (radio != this && SameGroup(*radio)) radio->SetIsChecked(false);
}

void TRadioButton::DescribeAccessible(TAccessibleInfo& info) const {
  TCheckableControl::DescribeAccessible(info);
  info.Role = TAccessibleRole::RadioButton;
}

const TPropertyTable& TRadioButton::Properties() {
  static const TPropertyTable table =
      TPropertyTable::Of<TRadioButton>()
          .String("GroupName", &TRadioButton::GroupName, &TRadioButton::SetGroupName);
  return table;
}

}  // namespace fmx
