// A published class's name and base, written once beside the class.
//
//   class TRectangle : public TShape {
//     FMX_CLASS(TRectangle, TShape)
//    public:
//     ...
//
// The class registry (fmx/reader/Registry.h) and the property tables
// (fmx/Properties.h) take the class's stored-layout name and its base from
// here. A class whose base is no published class names void. Both are checked
// when the class is compiled into a table or registration (CheckedClass):
// the name is the class's own, and the base is the nearest class above it
// that declares itself so, which is the C++ base the class derives from.
//
// A class template whose instances are published classes of their own
// gives each instance's name as an expression of its arguments instead:
//
//   template <class V>
//   class TValueAnimation : public TAnimation {
//     FMX_CLASS_NAMED(TValueAnimation, TAnimation, TAnimatedValue<V>::ClassName)
#pragma once

#include <string_view>
#include <type_traits>

// Each declaring class also adds itself to the candidates from which a
// derived class's nearest declared base is chosen (DeclaredBaseOf): a hidden
// friend, found through the derived class, that overload resolution ranks by
// how near the base is. A class does not count as its own base.
#define FMX_CLASS(Self, Base) FMX_CLASS_NAMED(Self, Base, #Self)
#define FMX_CLASS_NAMED(Self, Base, Name)                                                      \
 public:                                                                                       \
  using DeclaredClass = Self;                                                                  \
  using DeclaredBase = Base;                                                                   \
  static constexpr std::string_view DeclaredName = Name;                                       \
  template <class Derived>                                                                     \
  requires(!std::is_same_v<Derived, Self>) friend Self* NearestDeclaredBase(Self*, Derived*) { \
    return nullptr;                                                                            \
  }                                                                                            \
                                                                                               \
 private:

namespace fmx {

template <class T>
concept HasDeclaredBase = requires(T* object) {
  NearestDeclaredBase(object, object);
};

// The nearest class above T that declares itself with FMX_CLASS (void for
// none).
template <class T>
struct DeclaredBaseOf {
  using Type = void;
};
template <class T>
requires HasDeclaredBase<T>
struct DeclaredBaseOf<T> {
  using Type = std::remove_pointer_t<decltype(NearestDeclaredBase(static_cast<T*>(nullptr),
                                                                  static_cast<T*>(nullptr)))>;
};

// True, or a compile error saying how T's declaration disagrees with T.
template <class T>
constexpr bool CheckedClass() {
  static_assert(std::is_same_v<typename T::DeclaredClass, T>,
                "the class does not declare itself with FMX_CLASS: it would take the name of a "
                "class above it");
  static_assert(std::is_same_v<typename T::DeclaredBase, typename DeclaredBaseOf<T>::Type>,
                "FMX_CLASS names a base that is not the nearest declared class the class "
                "derives from");
  return true;
}

// The stored-layout name of T's declared base; empty for none.
template <class T>
constexpr std::string_view DeclaredBaseName() {
  if constexpr (std::is_void_v<typename T::DeclaredBase>)
    return {};
  else
    return T::DeclaredBase::DeclaredName;
}

}  // namespace fmx
