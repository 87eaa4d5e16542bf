/*
 * Maps class names to their creation and property information and finds the setter for a stored
 * property. Each class caches the setters it has found; a registration through Add or Ignore
 * advances a shared generation number, and a cache with an older number is emptied at its next
 * lookup. The registry fills itself with the core classes on first use.
 */
#include "fmx/reader/Registry.h"

#include "fmx/Types.h"
#include "fmx/reader/PropertyValues.h"
#include "fmx/reader/Reader.h"

namespace fmx {

namespace {

unsigned long& Generation() {
  static unsigned long generation = 1;
  return generation;
}

}  // namespace

// One counter serves all classes, because a class's cache may hold setters found in its ancestors.
void TClassInfo::Changed() {
  ++Generation();
}

std::shared_ptr<const TPropertySetter> TClassInfo::FindProperty(const std::string& name) const {
  if (foundIn_ != Generation()) {
    found_.clear();
    foundIn_ = Generation();
  }
  if (auto it = found_.find(name); it != found_.end()) return it->second;
  // Only names that exist are kept: unknown ones are read errors, and a
  // layout must not grow the registry.
  for (const TClassInfo* c = this; c; c = c->Parent) {
    // The nearest class wins, and explicit setters of any ancestor come before the published
    // property table.
    auto it = c->properties_.find(name);
    if (it != c->properties_.end())
      return found_[name] = std::make_shared<const TPropertySetter>(it->second);
  }
  if (!Properties || !Properties->Find(name)) return nullptr;
  // The table and name are captured, but the property is resolved anew for each target.
  TPropertySetter set = [table = Properties, name](TComponent& target, const TValue& value,
                                                   TReaderContext&) {
    const std::optional<TPropertyRef> property = table->Resolve(target, name);
    property->Set(ReadPropertyValue(*property->Info, value));
  };
  return found_[name] = std::make_shared<const TPropertySetter>(std::move(set));
}

bool TClassInfo::InheritsFrom(const std::string& className) const {
  for (const TClassInfo* c = this; c; c = c->Parent)
    if (c->Name == className) return true;
  return false;
}

TClassInfo& TClassInfo::Ignore(const std::string& name) {
  // The value is not looked at, so any kind is accepted.
  properties_[name] = [](TComponent&, const TValue&, TReaderContext&) {};
  Changed();
  return *this;
}

TClassRegistry::TClassRegistry() = default;

TClassRegistry& TClassRegistry::Instance() {
  static TClassRegistry* registry = [] {
    auto* r = new TClassRegistry;
    // Passes the new object directly, since calling Instance() here would re-enter its own
    // initialization.
    RegisterCoreClasses(*r);
    InstallLayoutReader();
    return r;
  }();
  return *registry;
}

TClassInfo& TClassRegistry::Add(const std::string& name, const std::string& parent) {
  const TClassInfo* base = nullptr;
  if (!parent.empty()) {
    base = Find(parent);
    if (!base) throw EFmxError("class " + name + " registered before its parent " + parent);
  }
  auto& slot = classes_[name];
  // Registering a name again extends the earlier registration.
  if (!slot) {
    slot = std::make_unique<TClassInfo>();
    slot->Name = name;
  }
  // Registering again without a parent keeps the earlier one.
  if (base) slot->Parent = base;
  TClassInfo::Changed();
  return *slot;
}

const TClassInfo* TClassRegistry::Find(const std::string& name) const {
  auto it = classes_.find(name);
  return it == classes_.end() ? nullptr : it->second.get();
}

const TClassInfo* TClassRegistry::InfoOf(const TComponent& c) const {
  if (const TClassInfo* exact = Find(c.ClassName())) return exact;
  // The deepest registered class the object belongs to.
  const TClassInfo* best = nullptr;
  // Starts below 0 so that a class without a parent, at depth 0, can still be chosen. With matches
  // at depths 0, 1 and 2, the last one wins.
  int bestDepth = -1;
  for (const auto& [name, info] : classes_) {
    if (!info->IsInstance || !info->IsInstance(c)) continue;
    int depth = 0;
    for (const TClassInfo* p = info->Parent; p; p = p->Parent) ++depth;
    if (depth > bestDepth) {
      best = info.get();
      bestDepth = depth;
    }
  }
  return best;
}

}  // namespace fmx
