/*
 * Keeps the parent and child links of the visual tree consistent from both sides. SetParent does
 * the linking for adding, inserting and removing, and SetIndex does the reordering; both tell the
 * parent through ChildrenChanged. Destruction unlinks the object in both directions and deletes no
 * child.
 */
#include "fmx/FmxObject.h"

#include <algorithm>

#include "fmx/Properties.h"

namespace fmx {

TFmxObject::TFmxObject(TComponent* owner) : TComponent(owner) {}

TFmxObject::~TFmxObject() {
  DetachChildren();
  if (parent_) parent_->RemoveObject(this);
}

void TFmxObject::DetachChildren() {
  // Clears the links directly, so the children get no ParentChanged call.
  for (TFmxObject* c : children_) c->parent_ = nullptr;
  children_.clear();
}

void TFmxObject::SetParent(TFmxObject* parent) {
  if (parent == parent_) return;
  // Walks up from the new parent before anything is changed, so a throw leaves the tree as it was.
  for (TFmxObject* p = parent; p; p = p->parent_)
    if (p == this) throw EFmxError("Cannot make an object a child of itself or of its own child");
  if (parent_) {
    auto& siblings = parent_->children_;
    siblings.erase(std::find(siblings.begin(), siblings.end(), this));
    TFmxObject* old = parent_;
    parent_ = nullptr;
    old->ChildrenChanged();
  }
  parent_ = parent;
  if (parent_) {
    parent_->children_.push_back(this);
    parent_->ChildrenChanged();
  }
  ParentChanged();
}

int TFmxObject::Index() const {
  if (!parent_) return -1;
  auto& s = parent_->children_;
  return static_cast<int>(std::find(s.begin(), s.end(), this) - s.begin());
}

void TFmxObject::InsertObject(int index, TFmxObject* child) {
  // SetParent appends a new child at the end; SetIndex then moves it, which can raise
  // ChildrenChanged a second time.
  child->SetParent(this);
  child->SetIndex(index);
}

void TFmxObject::RemoveObject(TFmxObject* child) {
  if (child && child->parent_ == this) child->SetParent(nullptr);
}

void TFmxObject::SetIndex(int index) {
  if (!parent_) return;
  auto& s = parent_->children_;
  int count = static_cast<int>(s.size());
  index = std::clamp(index, 0, count - 1);
  int current = Index();
  if (current == index) return;
  // The index is the final position: moving A to 2 in A, B, C leaves B, C, then gives B, C, A.
  s.erase(s.begin() + current);
  s.insert(s.begin() + index, this);
  parent_->ChildrenChanged();
}

void TFmxObject::BringToFront() {
  if (parent_) SetIndex(parent_->ChildrenCount() - 1);
}

void TFmxObject::SendToBack() { SetIndex(0); }

TFmxObject* TFmxObject::Root() const {
  const TFmxObject* o = this;
  while (o->parent_) o = o->parent_;
  return const_cast<TFmxObject*>(o);
}

const TPropertyTable& TFmxObject::Properties() {
  static const TPropertyTable table =
      TPropertyTable::Of<TFmxObject>()
          .String("StyleName", &TFmxObject::StyleName, &TFmxObject::SetStyleName);
  return table;
}

}  // namespace fmx
