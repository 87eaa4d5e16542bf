// Reading stored layouts into components.
//
// A layout is read against a root (the form or frame being created): the
// root takes the top-level properties and owns every component the layout
// creates; event properties bind the root's published methods; components
// whose names match the root's published fields fill them. Component
// references are resolved once the whole layout has been read, and every
// component the read created or touched stays in the loading state until
// then; Loaded runs once for each, in creation order.
//
// A read either completes or leaves nothing of itself behind: on an error
// the components it created are destroyed before the error propagates.
#pragma once

#include <functional>
#include <string>
#include <variant>
#include <vector>

#include "fmx/Component.h"
#include "fmx/Event.h"
#include "fmx/reader/ReadError.h"
#include "fmx/reader/StoredObject.h"
#include "fmx/reader/Value.h"

namespace fmx {

class TFmxObject;

// What property setters get besides the value: where they are, the root
// whose methods events bind, and deferred component references.
class TReaderContext {
 public:
  // `methodRoot` binds events (may be null: then events cannot be bound);
  // references are looked up among `lookupRoot`'s components.
  TReaderContext(TComponent* methodRoot, TComponent* lookupRoot, std::string resource);

  TComponent* Root() const { return methodRoot_; }
  void SetLookupRoot(TComponent* root) { lookupRoot_ = root; }
  const std::string& Resource() const { return resource_; }
  int Line() const { return line_; }
  int Column() const { return column_; }
  // The property being set ("OnClick").
  const std::string& PropertyName() const { return property_; }
  void SetPosition(int line, int column) {
    line_ = line;
    column_ = column;
  }
  void SetProperty(const std::string& name, int line, int column) {
    property_ = name;
    SetPosition(line, column);
  }

  // Raises an EReadError naming resource, line and column.
  [[noreturn]] void Fail(const std::string& message) const;

  // The root's published method named by `value` as a slot of type E. An
  // empty slot for `nil`; an error when there is no such method or when its
  // parameters do not fit E.
  template <class E>
  E Method(const TValue& value) const {
    const std::string& name = value.AsIdent();
    if (IsNil(name)) return E();
    if (!methodRoot_) Fail("no form or frame to bind the method '" + name + "' to");
    const TComponent::TPublishedMethod* m = methodRoot_->FindMethod(name);
    if (!m) Fail("unknown method '" + name + "' for " + property_);
    const E* slot = std::get_if<E>(m);
    if (!slot) Fail("method '" + name + "' does not fit the event " + property_);
    return *slot;
  }

  // Resolves the component named by `value` among the root's components
  // when the whole layout has been read, then calls `apply` with it (null
  // for `nil`). An unknown name is an error at this value's position.
  void Reference(const TValue& value, std::function<void(TComponent*)> apply);
  // The same, checked to be a T.
  template <class T>
  void Reference(const TValue& value, std::function<void(T*)> apply) {
    const std::string property = property_;
    Reference(value, [this, apply = std::move(apply), property](TComponent* c) {
      T* typed = dynamic_cast<T*>(c);
      if (c && !typed) Fail("'" + c->Name() + "' does not fit " + property);
      apply(typed);
    });
  }

  // Applies the pending references (the reader calls it at the end).
  void ResolveReferences();
  void DropReferences() { references_.clear(); }

 private:
  static bool IsNil(const std::string& name);

  struct TPendingReference {
    std::string Name;
    int Line = 0;
    int Column = 0;
    std::function<void(TComponent*)> Apply;
  };

  TComponent* methodRoot_;
  TComponent* lookupRoot_;
  std::string resource_;
  std::string property_;
  int line_ = 0;
  int column_ = 0;
  std::vector<TPendingReference> references_;
};

// Reads `tree` into `root`: top-level properties apply to the root, children
// are created owned by it. `resource` names the layout in error messages.
void ReadComponent(TComponent& root, const TStoredObject& tree, const std::string& resource);

// Reads the layout stored in the program's resource `resourcePath` into root.
void ReadComponentResource(TComponent& root, const std::string& resourcePath);

// Makes forms and frames read their layouts through ReadComponentResource
// (fmx/LayoutReader.h).
void InstallLayoutReader();

// Creates the component tree `tree` (the top object included), every object
// owned by `owner` (or, without an owner, by the top object), the top object
// parented to `parent`; events bind `methodRoot`'s methods. Returns the top
// object. Used for style objects.
TComponent* CreateFromStored(const TStoredObject& tree, TComponent* owner, TFmxObject* parent,
                             TComponent* methodRoot, const std::string& resource);

}  // namespace fmx
