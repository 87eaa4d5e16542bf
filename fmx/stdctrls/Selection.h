// TSelection: a frame around an area that the user moves and resizes.
//
// It is drawn as a thin frame in Color with eight grip handles (corners and
// side middles) of radius GripSize. Dragging the body moves the selection;
// dragging a handle resizes it, the opposite side or corner staying where it
// is, never below MinSize in either direction. With Proportional the
// width-to-height ratio stays as it was when the drag began. HideSelection
// hides frame and handles (dragging still works); ShowHandles false draws the
// frame without handles and lets only the body move.
#pragma once

#include "fmx/Control.h"

namespace fmx {

class TSelection : public TControl {
  FMX_CLASS(TSelection, TControl)
 public:
  // Its published properties (fmx/Properties.h).
  static const TPropertyTable& Properties();
  explicit TSelection(TComponent* owner = nullptr);
  void DescribeAccessible(TAccessibleInfo& info) const override;

  // Where a press lands: one of the eight handles, the body, or nothing.
  enum class TGrip {
    None,
    Body,
    TopLeft,
    Top,
    TopRight,
    Right,
    BottomRight,
    Bottom,
    BottomLeft,
    Left
  };

  TAlphaColor Color() const { return color_; }
  void SetColor(TAlphaColor c);
  float GripSize() const { return gripSize_; }
  void SetGripSize(float g);
  float MinSize() const { return minSize_; }
  void SetMinSize(float m);
  bool Proportional() const { return proportional_; }
  void SetProportional(bool p) { proportional_ = p; }
  bool HideSelection() const { return hideSelection_; }
  void SetHideSelection(bool h);
  bool ShowHandles() const { return showHandles_; }
  void SetShowHandles(bool s);

  // Raised while the user moves or resizes it, and once when the drag ends.
  TNotifyEvent OnTrack;
  TNotifyEvent OnChange;

  // What lies under a local point.
  TGrip GripAt(TPointF local) const;
  // A handle's centre in local coordinates.
  TPointF GripCentre(TGrip grip) const;

  bool PointInObject(TPointF local) const override { return GripAt(local) != TGrip::None; }

 protected:
  void Paint(TCanvas& canvas) override;
  void DoMouseDown(TMouseButton button, TShiftState shift, float x, float y) override;
  void DoMouseMove(TShiftState shift, float x, float y) override;
  void DoMouseUp(TMouseButton button, TShiftState shift, float x, float y) override;
  void DoMouseLeave() override;
  void CaptureLost() override;

 private:
  // The pointer in the parent's coordinates (the frame moves under it).
  TPointF ToParent(TPointF local) const;
  void Track(TPointF parentPoint);
  void EndDrag();
  void ShowCursorFor(TGrip grip);

  TAlphaColor color_ = 0xFF1072C5;
  float gripSize_ = 3;
  float minSize_ = 15;
  bool proportional_ = false;
  bool hideSelection_ = false;
  bool showHandles_ = true;

  TGrip grip_ = TGrip::None;
  TPointF pressAt_;   // parent coordinates
  TRectF startRect_;  // bounds when the drag began
  bool moved_ = false;
};

}  // namespace fmx
