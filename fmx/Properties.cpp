/*
 * Looks up properties by name in tables chained from a class to its base classes. Resolving pairs
 * the entry it finds with the object pointer that entry's getter and setter expect. A name is
 * tried whole first, then split at its first dot, with the rest looked up in the sub-object's
 * table. Find takes the same route without an object.
 */
#include "fmx/Properties.h"

#include "fmx/Component.h"
#include "fmx/StrUtils.h"

namespace fmx {

std::optional<int> TValueNames::Find(std::string_view name) const {
  // The name must be longer than the prefix, so something always remains to match: with "al",
  // "alClient" is looked up as "Client".
  if (!Prefix.empty() && name.size() > Prefix.size() &&
      SameText(name.substr(0, Prefix.size()), Prefix))
    name.remove_prefix(Prefix.size());
  for (const auto& [known, value] : Names)
    if (SameText(name, known)) return value;
  return std::nullopt;
}

std::optional<TPropertyRef> TPropertyTable::Resolve(void* object, std::string_view name) const {
  // The whole name first: a table may declare dotted names of its own
  // ("Font.Size" in the text settings).
  void* o = object;
  for (const TPropertyTable* t = this; t; t = t->parent_) {
    for (const TPropertyInfo& p : t->own_)
      if (p.Name == name && p.Type != TPropertyType::Object) return TPropertyRef{&p, o};
    // The pointer climbs together with the table, because an entry's functions cast it to the
    // class of their own table.
    if (t->parent_) o = t->toParent_(o);
  }
  const size_t dot = name.find('.');
  if (dot == std::string_view::npos) return std::nullopt;
  const std::string_view head = name.substr(0, dot);
  // The first search may have left the pointer at a base class, so this one starts again from the
  // object.
  o = object;
  for (const TPropertyTable* t = this; t; t = t->parent_) {
    // The first sub-object with this name decides: if its table lacks the rest, the base tables
    // are not tried.
    for (const TPropertyInfo& p : t->own_)
      if (p.Type == TPropertyType::Object && p.Name == head)
        return p.SubTable->Resolve(p.Sub(o), name.substr(dot + 1));
    if (t->parent_) o = t->toParent_(o);
  }
  return std::nullopt;
}

const TPropertyInfo* TPropertyTable::Find(std::string_view name) const {
  for (const TPropertyTable* t = this; t; t = t->parent_)
    for (const TPropertyInfo& p : t->own_)
      if (p.Name == name && p.Type != TPropertyType::Object) return &p;
  const size_t dot = name.find('.');
  if (dot == std::string_view::npos) return nullptr;
  const std::string_view head = name.substr(0, dot);
  for (const TPropertyTable* t = this; t; t = t->parent_)
    for (const TPropertyInfo& p : t->own_)
      if (p.Type == TPropertyType::Object && p.Name == head)
        return p.SubTable->Find(name.substr(dot + 1));
  return nullptr;
}

std::vector<std::pair<std::string, const TPropertyInfo*>> TPropertyTable::All() const {
  std::vector<std::pair<std::string, const TPropertyInfo*>> out;
  if (parent_) out = parent_->All();
  for (const TPropertyInfo& p : own_) {
    if (p.Type != TPropertyType::Object) {
      out.emplace_back(p.Name, &p);
      continue;
    }
    for (auto& [name, info] : p.SubTable->All()) out.emplace_back(p.Name + "." + name, info);
  }
  return out;
}

std::optional<TPropertyRef> TPropertyTable::Resolve(TComponent& component,
                                                    std::string_view name) const {
  // The accessors of component tables cast back from TComponent*, so exactly that pointer type
  // must go into the void*.
  return Resolve(static_cast<void*>(&component), name);
}

}  // namespace fmx
