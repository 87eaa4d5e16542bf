/*
 * Answers questions about the accessible tree by walking the live object tree each time; no result
 * is cached, so answers follow the controls as they are. A description starts with what the
 * control reports, is amended by the nearest provider, and ends with the control's own explicit
 * texts. The child and parent queries ask that provider first and otherwise use the object tree,
 * passing over controls whose role is None. An action is checked against the same amended
 * description before it is carried out.
 */
#include "fmx/Accessibility.h"

#include <algorithm>

#include "fmx/Application.h"
#include "fmx/Control.h"
#include "fmx/Form.h"

namespace fmx {

namespace detail {
IAccessibilityObserver* accessibilityObserver = nullptr;
}

void SetAccessibilityObserver(IAccessibilityObserver* observer) {
  // Keeps only the pointer and deletes nothing, so an observer has to be uninstalled with nullptr
  // before it is destroyed.
  detail::accessibilityObserver = observer;
}

const char* AccessibleActionName(TAccessibleAction action) {
  switch (action) {
    case TAccessibleAction::Press:
      return "Press";
    case TAccessibleAction::Toggle:
      return "Toggle";
    case TAccessibleAction::ShowMenu:
      return "ShowMenu";
    case TAccessibleAction::SetFocus:
      return "SetFocus";
  }
  return "";
}

bool TAccessibleInfo::Has(TAccessibleAction action) const {
  return std::find(Actions.begin(), Actions.end(), action) != Actions.end();
}

void TAccessibleInfo::Add(TAccessibleAction action) {
  // Keeps each action at most once in the list, whether the control or its provider adds it.
  if (!Has(action)) Actions.push_back(action);
}

void TAccessibleInfo::Remove(TAccessibleAction action) {
  Actions.erase(std::remove(Actions.begin(), Actions.end(), action), Actions.end());
}

namespace {

// The nearest provider at or above `control`.
IAccessibleProvider* ProviderOf(const TControl& control) {
  for (const TFmxObject* o = &control; o; o = o->Parent()) {
    if (auto* provider = dynamic_cast<const IAccessibleProvider*>(o))
      return const_cast<IAccessibleProvider*>(provider);
  }
  return nullptr;
}

// The child controls of `node` that can be exposed: not its look, not the
// form's background object.
std::vector<TControl*> ChildControls(const TFmxObject& node) {
  const TFmxObject* look = nullptr;
  if (auto* control = dynamic_cast<const TControl*>(&node)) look = control->StyleObject();
  if (auto* form = dynamic_cast<const TCustomForm*>(&node)) look = form->BackgroundObject();
  std::vector<TControl*> out;
  for (TFmxObject* child : node.Children()) {
    if (child == look) continue;
    if (auto* c = dynamic_cast<TControl*>(child)) out.push_back(c);
  }
  return out;
}

// Appends `candidates`, each control in place of an unexposed one standing
// its own children in.
void AppendExposed(const std::vector<TControl*>& candidates, std::vector<TControl*>& out) {
  for (TControl* c : candidates) {
    // Tests the amended role, so a provider can hide a part by setting None. Candidates of an
    // unexposed layout holding A and B, then an exposed C, give A, B, C.
    if (AccessibleInfo(*c).Role != TAccessibleRole::None)
      out.push_back(c);
    else
      AppendExposed(AccessibleChildren(*c), out);
  }
}

}  // namespace

TAccessibleInfo AccessibleInfo(const TFmxObject& node) {
  TAccessibleInfo info;
  if (auto* form = dynamic_cast<const TCustomForm*>(&node)) {
    info.Role = form->AccessibleRole();
    info.Name = form->Caption();
    info.State.Invisible = !const_cast<TCustomForm*>(form)->Visible();
    return info;
  }
  auto* control = dynamic_cast<const TControl*>(&node);
  if (!control) return info;
  control->DescribeAccessible(info);
  // The order decides who wins: the provider overrides the part's own words, and a non-empty
  // explicit name or description overrides both.
  if (IAccessibleProvider* provider = ProviderOf(*control)) provider->DescribePart(*control, info);
  if (!control->AccessibleName().empty()) info.Name = control->AccessibleName();
  if (!control->AccessibleDescription().empty()) info.Description = control->AccessibleDescription();
  return info;
}

std::vector<TControl*> AccessibleChildren(const TFmxObject& node) {
  std::vector<TControl*> candidates;
  auto* control = dynamic_cast<const TControl*>(&node);
  IAccessibleProvider* provider = control ? ProviderOf(*control) : nullptr;
  // On false the candidates are replaced whole, which drops whatever the provider had put there.
  if (!provider || !provider->PartChildren(*control, candidates)) candidates = ChildControls(node);
  std::vector<TControl*> out;
  AppendExposed(candidates, out);
  return out;
}

TFmxObject* AccessibleParent(const TControl& control) {
  if (IAccessibleProvider* provider = ProviderOf(control)) {
    TFmxObject* parent = nullptr;
    // True settles the matter even if `parent` was left null.
    if (provider->PartParent(control, parent)) return parent;
  }
  for (TFmxObject* p = control.Parent(); p; p = p->Parent()) {
    if (dynamic_cast<TCustomForm*>(p)) return p;
    auto* c = dynamic_cast<TControl*>(p);
    if (!c) return nullptr;
    if (AccessibleInfo(*c).Role != TAccessibleRole::None) return c;
  }
  return nullptr;
}

bool PerformAccessibleAction(TControl& control, TAccessibleAction action) {
  TAccessibleInfo info = AccessibleInfo(control);
  if (!info.Has(action) || info.State.Disabled) return false;
  if (IAccessibleProvider* provider = ProviderOf(control)) {
    // A returned false is final too; only nullopt passes the action on to the control.
    if (std::optional<bool> done = provider->DoPartAction(control, action)) return *done;
  }
  return control.DoAccessibleAction(action);
}

}  // namespace fmx
