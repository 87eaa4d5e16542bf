// The class registry: stored layouts create components by class name and set
// their properties by name through it.
//
// A class's properties are its published property table (fmx/Properties.h),
// dotted names resolving through sub-objects' tables. What only a stored
// layout has besides them is registered here: events bound to the root's
// methods, references to other components, collections, and design-time
// settings that are read and ignored. Lookup walks up to the parent class's
// registration.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "fmx/Component.h"
#include "fmx/Properties.h"
#include "fmx/reader/Value.h"

namespace fmx {

class TReaderContext;
class TFmxObject;

using TPropertySetter =
    std::function<void(TComponent& target, const TValue& value, TReaderContext& ctx)>;

class TClassInfo {
 public:
  std::string Name;
  const TClassInfo* Parent = nullptr;
  // Creates an instance owned by `owner`; null for abstract classes.
  std::function<TComponent*(TComponent* owner)> Create;
  // Whether an object is of this class or derives from it; lets objects of
  // unregistered subclasses (a form class of the application) find the
  // registration of their nearest registered base.
  std::function<bool(const TComponent&)> IsInstance;

  // The class's published properties (the nearest registered base's when
  // the class declares none of its own).
  const TPropertyTable* Properties = nullptr;

  // The setter of `name`, or null when the class has no such property.
  std::shared_ptr<const TPropertySetter> FindProperty(const std::string& name) const;
  bool InheritsFrom(const std::string& className) const;

  // Registers a stored-layout-only property with a setter typed on the class.
  template <class T>
  TClassInfo& Prop(const std::string& name,
                   std::function<void(T&, const TValue&, TReaderContext&)> setter) {
    properties_[name] = [setter](TComponent& c, const TValue& v, TReaderContext& ctx) {
      setter(static_cast<T&>(c), v, ctx);
    };
    Changed();
    return *this;
  }
  // Shorthand for setters that need no context.
  template <class T>
  TClassInfo& Prop(const std::string& name, std::function<void(T&, const TValue&)> setter) {
    properties_[name] = [setter](TComponent& c, const TValue& v, TReaderContext&) {
      setter(static_cast<T&>(c), v);
    };
    Changed();
    return *this;
  }
  // A property accepted and ignored (design-time settings).
  TClassInfo& Ignore(const std::string& name);

 private:
  friend class TClassRegistry;
  // Registrations may extend a base class later; what derived classes found
  // before is looked up afresh then.
  static void Changed();

  std::map<std::string, TPropertySetter> properties_;
  // Setters found so far (published ones resolved once), with the
  // registrations' generation they were found in.
  mutable std::unordered_map<std::string, std::shared_ptr<const TPropertySetter>> found_;
  mutable unsigned long foundIn_ = 0;
};

class TClassRegistry {
 public:
  // The registry, with the core classes registered and the layout reader
  // installed for forms and frames (see fmx/LayoutReader.h).
  static TClassRegistry& Instance();

  // Registers T under the name it declares (FMX_CLASS,
  // fmx/ClassDeclaration.h), deriving from the base it declares, which is
  // registered already. Creatable classes get a factory `new T(owner)`.
  template <class T>
  TClassInfo& Register() {
    TClassInfo& info = RegisterAbstract<T>();
    if constexpr (std::is_constructible_v<T, TComponent*>) {
      info.Create = [](TComponent* owner) -> TComponent* { return new T(owner); };
    }
    return info;
  }
  // An abstract class: properties only.
  template <class T>
  TClassInfo& RegisterAbstract() {
    static_assert(CheckedClass<T>());
    TClassInfo& info = Add(std::string(T::DeclaredName), std::string(DeclaredBaseName<T>()));
    info.IsInstance = &IsA<T>;
    info.Properties = &T::Properties();
    return info;
  }
  const TClassInfo* Find(const std::string& name) const;
  // The registration of an object's class (by its ClassName()), else that of
  // its nearest registered base class, or null.
  const TClassInfo* InfoOf(const TComponent& c) const;

 private:
  template <class T>
  static bool IsA(const TComponent& c) {
    if constexpr (std::is_base_of_v<T, TComponent>)
      return true;
    else
      return dynamic_cast<const T*>(&c) != nullptr;
  }

  TClassRegistry();
  TClassInfo& Add(const std::string& name, const std::string& parent);
  std::map<std::string, std::unique_ptr<TClassInfo>> classes_;
};

// The classes of the framework's core (component, control, form, frame,
// timer); Instance() registers them. The modules above the reader register
// their own classes, each from its own folder.
void RegisterCoreClasses(TClassRegistry& r);

}  // namespace fmx
