/*
 * Keeps the ownership tree of components: the constructor enters a component in its owner's list,
 * and the destructor empties its own list before leaving the owner's. Deletion passes through a
 * destroying operator delete, so the destroying mark is set before any destructor runs. Loading is
 * a nesting counter, and published methods and fields are looked up by name in a table that may
 * not exist.
 */
#include "fmx/Component.h"

#include <algorithm>

#include "fmx/Properties.h"

namespace fmx {

TComponent::TComponent(TComponent* owner) {
  if (owner) owner->InsertComponent(this);
}

void TComponent::operator delete(TComponent* component, std::destroying_delete_t) {
  // The whole object's storage, found while its dynamic type is still known.
  void* storage = dynamic_cast<void*>(component);
  component->destroying_ = true;
  // The virtual call runs the most derived destructor. With a destroying delete the language does
  // not do this itself, and the storage address must already be known because the object is gone
  // afterwards.
  component->~TComponent();
  ::operator delete(storage);
}

void* TComponent::operator new(std::size_t size) {
  return ::operator new(size);
}

void TComponent::operator delete(void* storage) {
  ::operator delete(storage);
}

TComponent::~TComponent() {
  destroying_ = true;
  // Owned components go first, newest first, so that a later component that
  // refers to an earlier one never outlives it.
  while (!components_.empty()) {
    TComponent* c = components_.back();
    delete c;  // its destructor removes it from components_
  }
  if (owner_) owner_->RemoveComponent(this);
}

TComponent* TComponent::FindComponent(const std::string& name) const {
  // Searches direct components only, in creation order, so the first of two equal names wins.
  for (TComponent* c : components_)
    if (c->Name() == name) return c;
  return nullptr;
}

void TComponent::BeginLoading() { ++loading_; }

void TComponent::EndLoading() {
  // A surplus EndLoading is ignored. After two BeginLoading calls the first EndLoading leaves 1,
  // and the second reaches 0 and runs Loaded.
  if (loading_ == 0) return;
  if (--loading_ == 0) Loaded();
}

const TComponent::TPublishedMethod* TComponent::FindMethod(const std::string& name) const {
  if (!published_) return nullptr;
  auto it = published_->methods.find(name);
  return it == published_->methods.end() ? nullptr : &it->second;
}

bool TComponent::BindField(const std::string& name, TComponent* component) {
  // A name that nobody published is no error: only a component of the wrong class gives false.
  if (!published_) return true;
  auto it = published_->fields.find(name);
  if (it == published_->fields.end()) return true;
  return it->second(component);
}

void TComponent::InsertComponent(TComponent* c) {
  components_.push_back(c);
  c->owner_ = this;
}

void TComponent::RemoveComponent(TComponent* c) {
  auto it = std::find(components_.begin(), components_.end(), c);
  if (it != components_.end()) components_.erase(it);
  c->owner_ = nullptr;
}

const TPropertyTable& TComponent::Properties() {
  using C = TComponent;
  static const TPropertyTable table =
      TPropertyTable::Of<C>()
          .String("Name", &C::Name, &C::SetName)
          .Int64(
              "Tag", [](const C& c) { return c.Tag; }, [](C& c, long long v) { c.Tag = v; })
          .String(
              "TagString", [](const C& c) { return c.TagString; },
              [](C& c, const std::string& v) { c.TagString = v; });
  return table;
}

}  // namespace fmx
