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
  TEvent(C* object, void (C::*method)(Args...)) {
    if (object && method)
      slot_ = std::make_unique<TSlot>(
          TSlot{object, object->LivenessBlock(), static_cast<Method>(method)});
  }
  TEvent(const TEvent& other)
      : slot_(other.slot_ ? std::make_unique<TSlot>(*other.slot_) : nullptr) {}
  TEvent& operator=(const TEvent& other) {
    if (this != &other) slot_ = other.slot_ ? std::make_unique<TSlot>(*other.slot_) : nullptr;
    return *this;
  }
  TEvent(TEvent&&) noexcept = default;
  TEvent& operator=(TEvent&&) noexcept = default;

  explicit operator bool() const { return Object() != nullptr; }
  // Slots that both read as empty are equal.
  bool operator==(const TEvent& other) const {
    bool set = static_cast<bool>(*this);
    if (!set || !other) return set == static_cast<bool>(other);
    return slot_->object == other.slot_->object && slot_->method == other.slot_->method;
  }
  // The slot's object, or none once it has been destroyed.
  TObject* Object() const { return slot_ && *slot_->alive ? slot_->object : nullptr; }

  // Calls the method; an empty slot does nothing. The handler may replace
  // this very slot: what it calls is read first.
  void operator()(Args... args) const {
    TObject* object = Object();
    if (!object) return;
    const Method method = slot_->method;
    (object->*method)(args...);
  }

 private:
  // Most controls handle few of their events: an empty slot is one pointer.
  struct TSlot {
    TObject* object;
    std::shared_ptr<TObject*> alive;
    Method method;
  };
  std::unique_ptr<TSlot> slot_;
};

using TNotifyEvent = TEvent<TObject*>;
using TMouseEvent = TEvent<TObject*, TMouseButton, TShiftState, float, float>;
using TMouseMoveEvent = TEvent<TObject*, TShiftState, float, float>;
using TKeyEvent = TEvent<TObject*, int&, char32_t&, TShiftState>;

}  // namespace fmx
