// TEffect: drawn for its parent control while enabled.
//
// A control paints itself and its children through every enabled effect
// among its children (TControl::PaintTo). Trigger ("IsMouseOver=true")
// switches the effect on while the parent's state matches it and off
// otherwise; TriggerInverse does the opposite.
#pragma once

#include <string>

#include "fmx/Canvas.h"
#include "fmx/FmxObject.h"

namespace fmx {

class TEffect : public TFmxObject {
  FMX_CLASS(TEffect, TFmxObject)
 public:
  // Its published properties (fmx/Properties.h).
  static const TPropertyTable& Properties();
  explicit TEffect(TComponent* owner = nullptr);
  TEffect* AsEffect() override { return this; }

  bool Enabled() const { return enabled_; }
  void SetEnabled(bool e);
  const std::string& Trigger() const { return trigger_; }
  void SetTrigger(const std::string& t) { trigger_ = t; }
  const std::string& TriggerInverse() const { return triggerInverse_; }
  void SetTriggerInverse(const std::string& t) { triggerInverse_ = t; }

  // What the canvas should do with the parent's pixels.
  virtual TEffectSpec Spec() const = 0;
  // How far the effect draws beyond the parent's rectangle.
  virtual float Extent() const { return 0; }

  void ApplyTrigger(TControl& instance, const std::string& property) override;

 protected:
  void Changed();  // repaints the parent

 private:
  bool enabled_ = true;
  std::string trigger_;
  std::string triggerInverse_;
};

// Parses "IsMouseOver=true;IsPressed=false" and tells whether `instance`
// matches every condition; false when `property` is not named in it (so an
// unrelated state change leaves the effect alone).
bool TriggerNames(const std::string& trigger, const std::string& property);
bool TriggerMatches(const std::string& trigger, const TControl& instance);

}  // namespace fmx
