// TSwitch: an on/off switch whose round thumb slides along a track.
//
// A click toggles it; dragging the thumb moves it with the pointer and the
// release keeps the side the thumb is nearer to. The state changes at once;
// after user input the thumb slides to its place over a short moment, after a
// change in code it jumps there.
//
// The look's parts: "thumb" (a square placed by the switch inside its parent
// part, inset by the thumb's own margins) and optionally "highlight" (the
// track's "on" colouring, whose opacity follows the thumb from 0 at the left
// to 1 at the right).
#pragma once

#include <optional>
#include <string>

#include "fmx/stdctrls/ControlTimer.h"
#include "fmx/styles/StyledControl.h"

namespace fmx {

class TSwitch : public TStyledControl {
  FMX_CLASS(TSwitch, TStyledControl)
 public:
  // Its published properties (fmx/Properties.h).
  static const TPropertyTable& Properties();
  explicit TSwitch(TComponent* owner = nullptr);
  void DescribeAccessible(TAccessibleInfo& info) const override;
  bool DoAccessibleAction(TAccessibleAction action) override;

  bool IsChecked() const { return checked_; }
  void SetIsChecked(bool checked);

  // Raised after IsChecked changed (not while loading).
  TNotifyEvent OnSwitch;

  // Where the thumb stands: 0 at the "off" end, 1 at the "on" end.
  float ThumbPosition() const { return thumbPos_; }
  // Whether the thumb is still sliding.
  bool Animating() const { return slide_.Running(); }
  // The thumb's rectangle in the switch's coordinates.
  TRectF ThumbRect() const;

  std::optional<bool> TriggerState(const std::string& property) const override;

  // How long the thumb takes from one end to the other.
  static constexpr int SlideMs = 150;

 protected:
  void ApplyStyle() override;
  void FreeStyle() override;
  void DoRealign() override;
  void DoMouseDown(TMouseButton button, TShiftState shift, float x, float y) override;
  void DoMouseMove(TShiftState shift, float x, float y) override;
  void DoMouseUp(TMouseButton button, TShiftState shift, float x, float y) override;
  void DoClick() override;
  void DoKeyDown(int& key, char32_t& keyChar, TShiftState shift) override;
  void CaptureLost() override;

 private:
  void ChangeState(bool checked, bool animate);
  void SlideTo(float target);
  void SetThumbPosition(float pos);
  void PlaceThumb();
  // The span the thumb's left edge travels over, in the switch's coordinates.
  float TravelStart() const;
  float TravelLength() const;
  TSizeF ThumbSize() const;

  bool checked_ = false;
  float thumbPos_ = 0;
  TControl* thumb_ = nullptr;
  TControl* highlight_ = nullptr;
  TControlTimer slide_;

  // Pointer tracking.
  bool tracking_ = false;
  bool dragged_ = false;
  float pressX_ = 0;
  float pressPos_ = 0;
};

}  // namespace fmx
