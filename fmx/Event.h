// Event slots: an object together with one of its methods.
//
// A slot can be copied, saved, put back, compared and tested for emptiness;
// an empty slot is never called. Handlers are ordinary member functions of a
// TObject-derived class, so a stored layout can bind them by name and a
// handler can swap the very slot it was called through.
#pragma once

#include "fmx/Types.h"

namespace fmx {

class TObject;

template <class... Args>
class TEvent {
 public:
  using Method = void (TObject::*)(Args...);

  TEvent() = default;
  TEvent(std::nullptr_t) {}

  template <class C>
  TEvent(C* object, void (C::*method)(Args...))
      : object_(object), method_(static_cast<Method>(method)) {}

  explicit operator bool() const { return object_ != nullptr && method_ != nullptr; }
  bool operator==(const TEvent& other) const {
    return object_ == other.object_ && method_ == other.method_;
  }
  TObject* Object() const { return object_; }

  // Calls the method; an empty slot does nothing.
  void operator()(Args... args) const {
    if (*this) (object_->*method_)(args...);
  }

 private:
  TObject* object_ = nullptr;
  Method method_ = nullptr;
};

using TNotifyEvent = TEvent<TObject*>;
using TMouseEvent = TEvent<TObject*, TMouseButton, TShiftState, float, float>;
using TMouseMoveEvent = TEvent<TObject*, TShiftState, float, float>;
using TKeyEvent = TEvent<TObject*, int&, char32_t&, TShiftState>;

}  // namespace fmx
