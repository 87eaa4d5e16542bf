// TCalloutRectangle: a rounded rectangle with a pointer (a triangle) on one
// side, as used for speech bubbles and callout panels.
#pragma once

#include <utility>

#include "fmx/Canvas.h"
#include "fmx/Properties.h"
#include "fmx/shapes/Rectangle.h"

namespace fmx {

enum class TCalloutPosition { Top, Left, Bottom, Right };
// The names of the callout positions in stored layouts.
TValueNames CalloutPositionNames();

// The callout's properties, published by the callout rectangle and by the
// callout panel that draws one.
template <class T>
TPropertyTableOf<T> CalloutProperties(TPropertyTableOf<T> table) {
  return std::move(table)
      .Float("CalloutWidth", &T::CalloutWidth, &T::SetCalloutWidth)
      .Float("CalloutLength", &T::CalloutLength, &T::SetCalloutLength)
      .Float("CalloutOffset", &T::CalloutOffset, &T::SetCalloutOffset)
      .Enum("CalloutPosition", CalloutPositionNames(), &T::CalloutPosition, &T::SetCalloutPosition);
}

class TCalloutRectangle : public TRectangle {
  FMX_CLASS(TCalloutRectangle, TRectangle)
 public:
  // Its published properties (fmx/Properties.h).
  static const TPropertyTable& Properties();
  explicit TCalloutRectangle(TComponent* owner = nullptr);

  // The pointer's base width and how far it sticks out of the body.
  float CalloutWidth() const { return calloutWidth_; }
  void SetCalloutWidth(float w) { Change(calloutWidth_, w); }
  float CalloutLength() const { return calloutLength_; }
  void SetCalloutLength(float l) { Change(calloutLength_, l); }
  TCalloutPosition CalloutPosition() const { return calloutPosition_; }
  void SetCalloutPosition(TCalloutPosition p) { Change(calloutPosition_, p); }
  // Where the pointer stands along its side: 0 centres it, a positive value
  // is the distance from the side's start (left or top), a negative one from
  // its end.
  float CalloutOffset() const { return calloutOffset_; }
  void SetCalloutOffset(float o) { Change(calloutOffset_, o); }

  // The body: the shape rectangle less CalloutLength on the pointer's side.
  TRectF BodyRect() const;
  // The outline (body and pointer) in local coordinates.
  TPathData CalloutPath() const;

 protected:
  void Paint(TCanvas& canvas) override;

 private:
  float calloutWidth_ = 23;
  float calloutLength_ = 11;
  TCalloutPosition calloutPosition_ = TCalloutPosition::Top;
  float calloutOffset_ = 0;
};

}  // namespace fmx
