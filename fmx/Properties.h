// Published properties, declared once per class.
//
// A class with properties of its own declares
//   static const TPropertyTable& Properties();
// and defines it beside its code: each property's name, type, getter and
// setter (and the names of an enumeration's values or a set's members).
// Everything that reaches a property by name goes through these tables: the
// stored-layout reader, animations (PropertyName), the styled text settings
// and any inspector. A table names its base class's table, so a property is
// declared once where it is introduced; a sub-object reached by reference
// (Margins, Fill, TextSettings) has a table of its own, and a dotted name
// ("TextSettings.Font.Size") resolves through it.
#pragma once

#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "fmx/Bitmap.h"
#include "fmx/ClassDeclaration.h"
#include "fmx/Types.h"

namespace fmx {

class TComponent;
class TPropertyTable;

enum class TPropertyType { Bool, Integer, Int64, Float, Color, String, Enum, Set, Picture, Object };

// A value as a getter gives it and a setter takes it: an enumeration as its
// numeric value, a set as its bits.
using TPropertyValue = std::variant<bool, int, long long, float, TAlphaColor, std::string, TBitmap>;

// The property type of a value that travels as V.
template <class V>
constexpr TPropertyType PropertyTypeOf() {
  if constexpr (std::is_same_v<V, bool>)
    return TPropertyType::Bool;
  else if constexpr (std::is_same_v<V, int>)
    return TPropertyType::Integer;
  else if constexpr (std::is_same_v<V, long long>)
    return TPropertyType::Int64;
  else if constexpr (std::is_same_v<V, float>)
    return TPropertyType::Float;
  else if constexpr (std::is_same_v<V, TAlphaColor>)
    return TPropertyType::Color;
  else if constexpr (std::is_same_v<V, std::string>)
    return TPropertyType::String;
  else {
    static_assert(std::is_same_v<V, TBitmap>, "no property type travels as this value");
    return TPropertyType::Picture;
  }
}

// The names of an enumeration's values or of a set's members.
struct TValueNames {
  std::string What;  // what a value is, for messages ("alignment")
  std::vector<std::pair<std::string, int>> Names;
  std::string Prefix;    // an older spelling's marker, accepted before a name ("al")
  bool Numbers = false;  // a number stands for itself as well (cursors)

  template <class E>
  static TValueNames Of(std::string what,
                        std::initializer_list<std::pair<std::string_view, E>> names,
                        std::string prefix = {}) {
    TValueNames out;
    out.What = std::move(what);
    out.Prefix = std::move(prefix);
    for (const auto& [name, value] : names) out.Names.emplace_back(name, static_cast<int>(value));
    return out;
  }
  // The value of `name` (any case, the prefix allowed), or none.
  std::optional<int> Find(std::string_view name) const;
};

struct TPropertyInfo {
  std::string Name;
  TPropertyType Type = TPropertyType::Bool;
  std::shared_ptr<const TValueNames> Names;  // Enum and Set
  // A grouping the class gives its properties (the text settings name the
  // styled setting each belongs to); 0 for none.
  unsigned Group = 0;
  // Another name of a property listed before it.
  bool Alias = false;
  // Over an object of the table's class.
  std::function<TPropertyValue(const void*)> Get;
  std::function<void(void*, const TPropertyValue&)> Set;
  // Object: the sub-object and its table.
  std::function<void*(void*)> Sub;
  const TPropertyTable* SubTable = nullptr;
};

// A property resolved on one object.
struct TPropertyRef {
  const TPropertyInfo* Info = nullptr;
  void* Object = nullptr;

  TPropertyValue Get() const { return Info->Get(Object); }
  void Set(const TPropertyValue& v) const { Info->Set(Object, v); }
};

template <class T>
class TPropertyTableOf;

class TPropertyTable {
 public:
  // A table for T, named as T declares itself (FMX_CLASS,
  // fmx/ClassDeclaration.h), extending the table of the base it declares.
  template <class T>
  static TPropertyTableOf<T> Of();

  const std::string& ClassName() const { return className_; }
  const TPropertyTable* Parent() const { return parent_; }
  // The properties the class itself declares, in declaration order.
  const std::vector<TPropertyInfo>& Own() const { return own_; }

  // The property `name` (dotted through sub-objects) of `object`, an object
  // of this table's class; none when there is no such property.
  std::optional<TPropertyRef> Resolve(void* object, std::string_view name) const;
  // The same for a component (its class's table or a base class's).
  std::optional<TPropertyRef> Resolve(TComponent& component, std::string_view name) const;
  // The property `name` would resolve to on any object of the class.
  const TPropertyInfo* Find(std::string_view name) const;
  // Every property an object of the class has, by its full dotted name:
  // the base classes' first, sub-objects' properties in place of the
  // sub-object.
  std::vector<std::pair<std::string, const TPropertyInfo*>> All() const;

 private:
  template <class T>
  friend class TPropertyTableOf;

  std::string className_;
  const TPropertyTable* parent_ = nullptr;
  void* (*toParent_)(void*) = nullptr;
  bool components_ = false;  // objects are passed as TComponent*
  std::vector<TPropertyInfo> own_;
};

// Builds T's table; the typed adders take the getter and setter as member
// function pointers or callables.
template <class T>
class TPropertyTableOf {
 public:
  explicit TPropertyTableOf(TPropertyTable table) : table_(std::move(table)) {}
  operator TPropertyTable() && { return std::move(table_); }

  template <class G, class S>
  TPropertyTableOf&& Bool(std::string name, G get, S set) && {
    return Add<bool>(std::move(name), get, set);
  }
  template <class G, class S>
  TPropertyTableOf&& Integer(std::string name, G get, S set) && {
    return Add<int>(std::move(name), get, set);
  }
  template <class G, class S>
  TPropertyTableOf&& Int64(std::string name, G get, S set) && {
    return Add<long long>(std::move(name), get, set);
  }
  template <class G, class S>
  TPropertyTableOf&& Float(std::string name, G get, S set) && {
    return Add<float>(std::move(name), get, set);
  }
  template <class G, class S>
  TPropertyTableOf&& Color(std::string name, G get, S set) && {
    return Add<TAlphaColor>(std::move(name), get, set);
  }
  template <class G, class S>
  TPropertyTableOf&& String(std::string name, G get, S set) && {
    return Add<std::string>(std::move(name), get, set);
  }
  template <class G, class S>
  TPropertyTableOf&& Picture(std::string name, G get, S set) && {
    return Add<TBitmap>(std::move(name), get, set);
  }
  // A property of the type its value travels as, V (PropertyTypeOf): for a
  // class written once over several value types.
  template <class V, class G, class S>
  TPropertyTableOf&& Value(std::string name, G get, S set) && {
    return Add<V>(std::move(name), get, set);
  }
  // An enumeration: getter and setter take the enum type itself.
  template <class G, class S>
  TPropertyTableOf&& Enum(std::string name, TValueNames names, G get, S set) && {
    using E = std::decay_t<std::invoke_result_t<G, const T&>>;
    TPropertyInfo& p = Push(std::move(name), TPropertyType::Enum);
    p.Names = std::make_shared<const TValueNames>(std::move(names));
    p.Get = [get](const void* o) -> TPropertyValue {
      return static_cast<int>(std::invoke(get, Self(o)));
    };
    p.Set = [set](void* o, const TPropertyValue& v) {
      std::invoke(set, Self(o), static_cast<E>(std::get<int>(v)));
    };
    return std::move(*this);
  }
  // A set: getter and setter take its bits.
  template <class G, class S>
  TPropertyTableOf&& Set(std::string name, TValueNames names, G get, S set) && {
    TPropertyInfo& p = Push(std::move(name), TPropertyType::Set);
    p.Names = std::make_shared<const TValueNames>(std::move(names));
    p.Get = [get](const void* o) -> TPropertyValue {
      return static_cast<int>(std::invoke(get, Self(o)));
    };
    p.Set = [set](void* o, const TPropertyValue& v) {
      std::invoke(set, Self(o), static_cast<unsigned>(std::get<int>(v)));
    };
    return std::move(*this);
  }
  // A sub-object reached by reference, with its own table.
  template <class F>
  TPropertyTableOf&& Object(std::string name, F sub) && {
    using O = std::remove_reference_t<std::invoke_result_t<F, T&>>;
    TPropertyInfo& p = Push(std::move(name), TPropertyType::Object);
    p.Sub = [sub](void* o) -> void* { return &std::invoke(sub, Self(o)); };
    p.SubTable = &O::Properties();
    return std::move(*this);
  }
  // `name` as another name of the property `of`, declared before.
  TPropertyTableOf&& Alias(std::string name, const std::string& of) && {
    for (const TPropertyInfo& p : table_.own_) {
      if (p.Name != of) continue;
      TPropertyInfo copy = p;
      copy.Name = std::move(name);
      copy.Alias = true;
      table_.own_.push_back(std::move(copy));
      break;
    }
    return std::move(*this);
  }
  // Puts the property declared last in `group`.
  TPropertyTableOf&& InGroup(unsigned group) && {
    table_.own_.back().Group = group;
    return std::move(*this);
  }

 private:
  static const T& Self(const void* o) {
    if constexpr (std::is_base_of_v<TComponent, T>)
      return static_cast<const T&>(*static_cast<const TComponent*>(o));
    else
      return *static_cast<const T*>(o);
  }
  static T& Self(void* o) {
    if constexpr (std::is_base_of_v<TComponent, T>)
      return static_cast<T&>(*static_cast<TComponent*>(o));
    else
      return *static_cast<T*>(o);
  }
  TPropertyInfo& Push(std::string name, TPropertyType type) {
    TPropertyInfo& p = table_.own_.emplace_back();
    p.Name = std::move(name);
    p.Type = type;
    return p;
  }
  template <class V, class G, class S>
  TPropertyTableOf&& Add(std::string name, G get, S set) {
    TPropertyInfo& p = Push(std::move(name), PropertyTypeOf<V>());
    p.Get = [get](const void* o) -> TPropertyValue {
      return TPropertyValue(std::in_place_type<V>, static_cast<V>(std::invoke(get, Self(o))));
    };
    p.Set = [set](void* o, const TPropertyValue& v) { std::invoke(set, Self(o), std::get<V>(v)); };
    return std::move(*this);
  }

  TPropertyTable table_;
};

template <class T>
TPropertyTableOf<T> TPropertyTable::Of() {
  static_assert(CheckedClass<T>());
  using Base = typename T::DeclaredBase;
  TPropertyTable t;
  t.className_ = std::string(T::DeclaredName);
  t.components_ = std::is_base_of_v<TComponent, T>;
  if constexpr (!std::is_void_v<Base>) {
    t.parent_ = &Base::Properties();
    // Components travel as TComponent* whatever their class; other objects
    // as a pointer to the class the table is for.
    if constexpr (std::is_base_of_v<TComponent, T>)
      t.toParent_ = [](void* o) { return o; };
    else
      t.toParent_ = [](void* o) -> void* { return static_cast<Base*>(static_cast<T*>(o)); };
  }
  return TPropertyTableOf<T>(std::move(t));
}

}  // namespace fmx
