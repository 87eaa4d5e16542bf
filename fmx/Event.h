// Event slots: an object together with one of its methods.
//
// A slot can be copied, saved, put back, compared and tested for emptiness;
// an empty slot is never called. Handlers are ordinary member functions of a
// TObject-derived class, so a stored layout can bind them by name and a
// handler can swap the very slot it was called through. A slot shares its
// object's liveness block (see TWeak): once the object is destroyed the slot
// reads as empty, wherever it was copied to.
#pragma once

#include <cstddef>
#include <memory>

#include "fmx/Object.h"
#include "fmx/Types.h"

namespace fmx {

template <class... Args>
class TEvent {
 public:
  using Method = void (TObject::*)(Args...);

  TEvent() = default;
  TEvent(std::nullptr_t) {}

  template <class C>
  TEvent(C* object, void (C::*method)(Args...)) : method_(static_cast<Method>(method)) {
    if (object) {
      object_ = object;
      alive_ = object_->LivenessBlock();
    }
  }

  explicit operator bool() const { return Object() != nullptr && method_ != nullptr; }
  // Slots that both read as empty are equal.
  bool operator==(const TEvent& other) const {
    bool set = static_cast<bool>(*this);
    if (!set || !other) return set == static_cast<bool>(other);
    return object_ == other.object_ && method_ == other.method_;
  }
  // The slot's object, or none once it has been destroyed.
  TObject* Object() const { return alive_ && *alive_ ? object_ : nullptr; }

  // Calls the method; an empty slot does nothing.
  void operator()(Args... args) const {
    if (*this) (object_->*method_)(args...);
  }

 private:
  TObject* object_ = nullptr;
  std::shared_ptr<TObject*> alive_;
  Method method_ = nullptr;
};

using TNotifyEvent = TEvent<TObject*>;
using TMouseEvent = TEvent<TObject*, TMouseButton, TShiftState, float, float>;
using TMouseMoveEvent = TEvent<TObject*, TShiftState, float, float>;
using TKeyEvent = TEvent<TObject*, int&, char32_t&, TShiftState>;

}  // namespace fmx
