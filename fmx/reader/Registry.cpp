#include "fmx/reader/Registry.h"

#include "fmx/Types.h"
#include "fmx/reader/PropertyValues.h"
#include "fmx/reader/Reader.h"

namespace fmx {

TPropertySetter TClassInfo::FindProperty(const std::string& name) const {
  for (const TClassInfo* c = this; c; c = c->Parent) {
    auto it = c->properties_.find(name);
    if (it != c->properties_.end()) return it->second;
  }
  if (!Properties || !Properties->Find(name)) return {};
  return [table = Properties, name](TComponent& target, const TValue& value, TReaderContext&) {
    const std::optional<TPropertyRef> property = table->Resolve(target, name);
    property->Set(ReadPropertyValue(*property->Info, value));
  };
}

bool TClassInfo::InheritsFrom(const std::string& className) const {
  for (const TClassInfo* c = this; c; c = c->Parent)
    if (c->Name == className) return true;
  return false;
}

TClassInfo& TClassInfo::Ignore(const std::string& name) {
  properties_[name] = [](TComponent&, const TValue&, TReaderContext&) {};
  return *this;
}

TClassRegistry::TClassRegistry() = default;

TClassRegistry& TClassRegistry::Instance() {
  static TClassRegistry* registry = [] {
    auto* r = new TClassRegistry;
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
  if (base) slot->Parent = base;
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
