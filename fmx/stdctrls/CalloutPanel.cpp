/*
 * Keeps the pointer's settings in the panel and copies them to the callout rectangle of the
 * current look. The panel's values are the lasting ones: they can be set before a look exists and
 * are applied again whenever a new one arrives.
 */
#include "fmx/stdctrls/CalloutPanel.h"

#include "fmx/Properties.h"

namespace fmx {

TCalloutPanel::TCalloutPanel(TComponent* owner) : TPanel(owner) {}

void TCalloutPanel::SetCalloutWidth(float w) {
  calloutWidth_ = w;
  UpdateBackground();
}

void TCalloutPanel::SetCalloutLength(float l) {
  calloutLength_ = l;
  UpdateBackground();
}

void TCalloutPanel::SetCalloutPosition(TCalloutPosition p) {
  calloutPosition_ = p;
  UpdateBackground();
}

void TCalloutPanel::SetCalloutOffset(float o) {
  calloutOffset_ = o;
  UpdateBackground();
}

void TCalloutPanel::ApplyStyle() {
  TPanel::ApplyStyle();
  // The part can be looked up once the base has applied the look; the stored settings then replace
  // those it came with.
  background_ = FindStylePart<TCalloutRectangle>("background");
  UpdateBackground();
}

void TCalloutPanel::FreeStyle() {
  // The pointer is dropped before the base frees the look, so that no setter can reach a part that
  // is gone.
  background_ = nullptr;
  TPanel::FreeStyle();
}

void TCalloutPanel::UpdateBackground() {
  if (!background_) return;
  background_->SetCalloutWidth(calloutWidth_);
  background_->SetCalloutLength(calloutLength_);
  background_->SetCalloutPosition(calloutPosition_);
  background_->SetCalloutOffset(calloutOffset_);
}

const TPropertyTable& TCalloutPanel::Properties() {
  static const TPropertyTable table =
      CalloutProperties(TPropertyTable::Of<TCalloutPanel>());
  return table;
}

}  // namespace fmx
