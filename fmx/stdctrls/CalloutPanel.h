// TCalloutPanel: a panel shaped like a speech bubble, its pointer on one side.
//
// The look's "background" part, a callout rectangle, takes the pointer's
// settings from the panel.
#pragma once

#include "fmx/shapes/CalloutRectangle.h"
#include "fmx/stdctrls/Panel.h"

namespace fmx {

class TCalloutPanel : public TPanel {
  FMX_CLASS(TCalloutPanel, TPanel)
 public:
  // Its published properties (fmx/Properties.h).
  static const TPropertyTable& Properties();
  explicit TCalloutPanel(TComponent* owner = nullptr);

  float CalloutWidth() const { return calloutWidth_; }
  void SetCalloutWidth(float w);
  float CalloutLength() const { return calloutLength_; }
  void SetCalloutLength(float l);
  TCalloutPosition CalloutPosition() const { return calloutPosition_; }
  void SetCalloutPosition(TCalloutPosition p);
  float CalloutOffset() const { return calloutOffset_; }
  void SetCalloutOffset(float o);

 protected:
  void ApplyStyle() override;
  void FreeStyle() override;

 private:
  void UpdateBackground();

  float calloutWidth_ = 23;
  float calloutLength_ = 11;
  TCalloutPosition calloutPosition_ = TCalloutPosition::Top;
  float calloutOffset_ = 0;
  TCalloutRectangle* background_ = nullptr;
};

}  // namespace fmx
