// TObject: the root of every framework class, with weak references.
//
// A TWeak<T> refers to an object without owning it and reads as null once the
// object is destroyed; the form keeps its hovered, captured and focused
// controls this way, and dispatch re-checks them after every user callback.
#pragma once

#include <memory>
#include <string>
#include <typeinfo>

#include "fmx/Types.h"

namespace fmx {

class TObject {
 public:
  TObject();
  TObject(const TObject&) = delete;
  TObject& operator=(const TObject&) = delete;
  virtual ~TObject();

  // The class name as registered for stored layouts ("TButton").
  virtual std::string ClassName() const;

  template <class T>
  bool Is() const { return dynamic_cast<const T*>(this) != nullptr; }

  // Shared liveness block; TWeak holds a copy.
  const std::shared_ptr<TObject*>& LivenessBlock() const { return alive_; }

 private:
  std::shared_ptr<TObject*> alive_;
};

template <class T>
class TWeak {
 public:
  TWeak() = default;
  TWeak(T* object) { Reset(object); }
  TWeak& operator=(T* object) {
    Reset(object);
    return *this;
  }
  void Reset(T* object = nullptr) {
    if (object) {
      block_ = object->LivenessBlock();
      raw_ = object;
    } else {
      block_.reset();
      raw_ = nullptr;
    }
  }
  T* Get() const { return (block_ && *block_) ? raw_ : nullptr; }
  T* operator->() const { return Get(); }
  explicit operator bool() const { return Get() != nullptr; }
  bool operator==(const T* other) const { return Get() == other; }

 private:
  std::shared_ptr<TObject*> block_;
  T* raw_ = nullptr;
};

}  // namespace fmx
