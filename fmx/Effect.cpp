/*
 * Switches effects on and off as their control's states change, and repaints the parent control on
 * each switch. ApplyTrigger first asks TriggerNames whether the changed property occurs in a
 * trigger text, then TriggerMatches tests all its conditions against the control's current states.
 * The outcome goes to SetEnabled, which ignores an unchanged value.
 */
#include "fmx/Effect.h"

#include <algorithm>
#include <string_view>

#include "fmx/Control.h"
#include "fmx/Properties.h"
#include "fmx/StrUtils.h"

namespace fmx {
namespace {

// Calls fn(name, wanted) for each "Name=value" of a trigger text, the
// conditions separated by ';'.
template <class F>
void ForEachCondition(std::string_view trigger, F fn) {
  while (!trigger.empty()) {
    const std::size_t end = std::min(trigger.find(';'), trigger.size());
    const std::string_view part = trigger.substr(0, end);
    // Drops the part and its ';'. For "IsMouseOver=true;IsPressed=false" end is 16 and 17
    // characters go; the last part has no ';', so the clamp leaves the text empty and the loop
    // ends.
    trigger.remove_prefix(std::min(end + 1, trigger.size()));
    const std::size_t eq = part.find('=');
    if (eq == std::string_view::npos) continue;
    // Anything but "true", in whatever case, asks for false.
    fn(Trim(part.substr(0, eq)), LowerCase(Trim(part.substr(eq + 1))) == "true");
  }
}

}  // namespace

bool TriggerNames(const std::string& trigger, const std::string& property) {
  bool found = false;
  ForEachCondition(trigger, [&](const std::string& name, bool) { found |= name == property; });
  return found;
}

bool TriggerMatches(const std::string& trigger, const TControl& instance) {
  bool all = true;
  ForEachCondition(trigger, [&](const std::string& name, bool wanted) {
    auto state = instance.TriggerState(name);
    // A state the control doesn't know fails the match even when false is wanted.
    if (!state || *state != wanted) all = false;
  });
  return all;
}

TEffect::TEffect(TComponent* owner) : TFmxObject(owner) {}

void TEffect::SetEnabled(bool e) {
  if (e == enabled_) return;
  if (!e) Changed();  // repaint the area the effect covered
  enabled_ = e;
  if (e) Changed();
}

void TEffect::Changed() {
  // Called while the effect is enabled, so the parent's repaint area
  // includes the effect's extent.
  if (auto* parent = dynamic_cast<TControl*>(Parent())) parent->Repaint();
}

void TEffect::ApplyTrigger(TControl& instance, const std::string& property) {
  if (!trigger_.empty() && TriggerNames(trigger_, property))
    SetEnabled(TriggerMatches(trigger_, instance));
  // Runs second, so when both texts name the property this result stands.
  if (!triggerInverse_.empty() && TriggerNames(triggerInverse_, property))
    SetEnabled(!TriggerMatches(triggerInverse_, instance));
}

const TPropertyTable& TEffect::Properties() {
  static const TPropertyTable table =
      TPropertyTable::Of<TEffect>()
          .Bool("Enabled", &TEffect::Enabled, &TEffect::SetEnabled)
          .String("Trigger", &TEffect::Trigger, &TEffect::SetTrigger)
          .String("TriggerInverse", &TEffect::TriggerInverse, &TEffect::SetTriggerInverse);
  return table;
}

}  // namespace fmx
