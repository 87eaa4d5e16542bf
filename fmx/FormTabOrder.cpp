// The form's tab order: which controls Tab visits, and in what order.
//
// Siblings go by the TabOrder their layout (or code) gives them; those
// without one follow, in reading order (rows top to bottom, left to right).
// Each control is followed by its own children. Tab visits the shown,
// enabled controls that can take the focus and are tab stops, and passes
// those a person cannot see where they stand (fmx/Seen.h).
#include <algorithm>

#include "fmx/Form.h"
#include "fmx/Seen.h"

namespace fmx {

namespace {

// Rows top to bottom, each left to right. A control whose top lies above
// the middle of a row's first control stands in that row.
void SortInReadingOrder(std::vector<TControl*>& controls) {
  auto top = [](const TControl* c) { return c->Position().Y(); };
  std::stable_sort(controls.begin(), controls.end(),
                   [&](const TControl* a, const TControl* b) { return top(a) < top(b); });
  for (size_t row = 0; row < controls.size();) {
    const float middle = top(controls[row]) + controls[row]->Height() / 2;
    size_t end = row + 1;
    while (end < controls.size() && top(controls[end]) < middle) ++end;
    std::stable_sort(
        controls.begin() + long(row), controls.begin() + long(end),
        [](const TControl* a, const TControl* b) { return a->Position().X() < b->Position().X(); });
    row = end;
  }
}

// Those with a TabOrder by it, then the others in reading order.
void SortInTabOrder(std::vector<TControl*>& controls) {
  auto unset = std::stable_partition(controls.begin(), controls.end(),
                                     [](const TControl* c) { return c->TabOrder() >= 0; });
  std::stable_sort(controls.begin(), unset, [](const TControl* a, const TControl* b) {
    return a->TabOrder() < b->TabOrder();
  });
  std::vector<TControl*> rest(unset, controls.end());
  SortInReadingOrder(rest);
  std::copy(rest.begin(), rest.end(), unset);
}

// A control's look is never part of it.
void CollectFocusable(TFmxObject& node, std::vector<TControl*>& out) {
  auto* owner = node.AsControl();
  TFmxObject* look = owner ? owner->StyleObject() : nullptr;
  std::vector<TControl*> kids;
  for (TFmxObject* o : node.Children())
    if (auto* c = o->AsControl(); c && o != look && c->Visible() && c->Enabled()) kids.push_back(c);
  SortInTabOrder(kids);
  for (TControl* c : kids) {
    if (c->CanFocus() && c->TabStop()) out.push_back(c);
    CollectFocusable(*c, out);
  }
}

}  // namespace

std::vector<TControl*> TCustomForm::TabOrderList() const {
  std::vector<TControl*> order;
  CollectFocusable(const_cast<TCustomForm&>(*this), order);
  std::erase_if(order, [](const TControl* c) { return !IsSeen(*c); });
  return order;
}

void TCustomForm::FocusNext(bool backward) {
  const std::vector<TControl*> order = TabOrderList();
  if (order.empty()) return;
  auto it = std::find(order.begin(), order.end(), focused_.Get());
  int n = static_cast<int>(order.size());
  int i = it == order.end() ? (backward ? n - 1 : 0)
                            : (static_cast<int>(it - order.begin()) + (backward ? n - 1 : 1)) % n;
  SetFocused(order[static_cast<size_t>(i)], TFocusCause::Keys);
}

}  // namespace fmx
