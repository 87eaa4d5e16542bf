// Reading enumerations and sets written by name in stored layouts, shared by
// every module that registers classes.
#pragma once

#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

#include "fmx/StrUtils.h"
#include "fmx/reader/Registry.h"
#include "fmx/reader/Value.h"

namespace fmx {

// An enumeration written by name, in any case; `prefix` is the older
// spelling's marker ("al" in alClient), accepted too. Unknown names are read
// errors.
template <class E>
E EnumOf(const TValue& v, std::initializer_list<std::pair<std::string_view, E>> names,
         std::string_view what, std::string_view prefix = {}) {
  std::string_view id = v.AsIdent();
  if (!prefix.empty() && id.size() > prefix.size() && SameText(id.substr(0, prefix.size()), prefix))
    id.remove_prefix(prefix.size());
  for (const auto& [name, value] : names)
    if (SameText(id, name)) return value;
  throw EReadError("unknown " + std::string(what) + " '" + v.text + "'");
}

// The bits of a set value such as [Top, Bottom]; an unknown member is an error.
inline unsigned SetBits(const TValue& v,
                        std::initializer_list<std::pair<std::string_view, unsigned>> names,
                        std::string_view what) {
  if (v.kind != TValue::Kind::Set) throw EReadError("expected a set of " + std::string(what));
  unsigned bits = 0;
  for (const std::string& member : v.set) {
    bool known = false;
    for (const auto& [name, bit] : names) {
      if (SameText(member, name)) {
        bits |= bit;
        known = true;
      }
    }
    if (!known) throw EReadError("unknown " + std::string(what) + " '" + member + "'");
  }
  return bits;
}

// Registers a property whose setter needs no reader context.
template <class T>
void Prop(TClassInfo& info, const std::string& name, std::function<void(T&, const TValue&)> set) {
  info.Prop<T>(name, std::move(set));
}

}  // namespace fmx
