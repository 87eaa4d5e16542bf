#include "fmx/Effect.h"

#include <sstream>

#include "fmx/Control.h"

namespace fmx {
namespace {

std::string Trim(const std::string& s) {
  size_t b = s.find_first_not_of(" \t");
  size_t e = s.find_last_not_of(" \t");
  return b == std::string::npos ? std::string() : s.substr(b, e - b + 1);
}

// Calls fn(name, wanted) for each "Name=value" of a trigger text.
template <class F>
void ForEachCondition(const std::string& trigger, F fn) {
  std::stringstream in(trigger);
  std::string part;
  while (std::getline(in, part, ';')) {
    auto eq = part.find('=');
    if (eq == std::string::npos) continue;
    std::string value = Trim(part.substr(eq + 1));
    for (auto& ch : value) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    fn(Trim(part.substr(0, eq)), value == "true");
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
  if (!trigger_.empty() && TriggerNames(trigger_, property)) SetEnabled(TriggerMatches(trigger_, instance));
  if (!triggerInverse_.empty() && TriggerNames(triggerInverse_, property))
    SetEnabled(!TriggerMatches(triggerInverse_, instance));
}

}  // namespace fmx
