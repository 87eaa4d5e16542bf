// TFmxObject: the visual tree (parent and children) on top of ownership.
//
// Children are kept in z-order: index 0 is painted first and hit-tested last.
// The parent does not own its children; destroying a parent only detaches
// them (their owner destroys them).
#pragma once

#include <string>
#include <vector>

#include "fmx/Component.h"

namespace fmx {

class TControl;
class TEffect;

class TFmxObject : public TComponent {
  FMX_CLASS(TFmxObject, TComponent)
 public:
  // Its published properties (fmx/Properties.h).
  static const TPropertyTable& Properties();
  explicit TFmxObject(TComponent* owner = nullptr);
  ~TFmxObject() override;

  // ---- tree
  TFmxObject* Parent() const { return parent_; }
  void SetParent(TFmxObject* parent);
  const std::vector<TFmxObject*>& Children() const { return children_; }
  // This object as a control or an effect, or null. Dispatch and painting
  // ask it of every object they pass; a dynamic_cast that fails compares
  // type names.
  virtual TControl* AsControl() { return nullptr; }
  virtual TEffect* AsEffect() { return nullptr; }
  int ChildrenCount() const { return static_cast<int>(children_.size()); }
  TFmxObject* Child(int index) const { return children_.at(static_cast<size_t>(index)); }
  int Index() const;  // position among the parent's children, -1 without parent

  void AddObject(TFmxObject* child) { child->SetParent(this); }
  void InsertObject(int index, TFmxObject* child);
  void RemoveObject(TFmxObject* child);
  void BringToFront();  // last among the parent's children, painted above its siblings
  void SendToBack();    // first among the parent's children
  void SetIndex(int index);

  // The top of the tree this object hangs in (a form, or the last parent).
  TFmxObject* Root() const;

  // ---- styling marker (a role tag for application code, a style name for styles)
  const std::string& StyleName() const { return styleName_; }
  virtual void SetStyleName(const std::string& name) { styleName_ = name; }

  // ---- triggers
  // Called for every object of a control's trigger scope when one of the
  // control's trigger states (IsMouseOver, IsPressed, ...) changes. Effects
  // and animations react; everything else ignores it.
  virtual void ApplyTrigger(class TControl& /*instance*/, const std::string& /*property*/) {}

 protected:
  // Parent side: a child was added, removed or moved in z-order.
  virtual void ChildrenChanged() {}
  // Child side: the parent changed (after the change).
  virtual void ParentChanged() {}

 private:
  void DetachChildren();

  TFmxObject* parent_ = nullptr;
  std::vector<TFmxObject*> children_;
  std::string styleName_;
};

}  // namespace fmx
