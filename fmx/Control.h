// TControl: a visual object with geometry, alignment, input and painting.
//
// Geometry: Position is relative to the parent control; Scale multiplies the
// control's own drawing and its children around its top-left corner. Sizes
// change through SetBounds; a size change raises OnResize (withheld while the
// control is loading and raised once when loading ends) and re-aligns the
// children.
//
// Alignment: see AlignChildren in Align.cpp for the order of the layouts.
//
// Input: the form's dispatch (Form.h) calls the Do* methods; each raises the
// matching public slot, read at the moment it fires.
#pragma once

#include <optional>
#include <string>

#include "fmx/Bounds.h"
#include "fmx/Event.h"
#include "fmx/FmxObject.h"

namespace fmx {

class TCanvas;
class TCustomForm;
struct TAccessibleInfo;
struct TAccessibleText;
enum class TAccessibleAction : int;

enum class TAlignLayout {
  None, Top, Left, Right, Bottom, MostTop, MostBottom, MostLeft, MostRight,
  Client, Contents, Center, VertCenter, HorzCenter, Horizontal, Vertical,
  Scale, Fit, FitLeft, FitRight
};

class TControl : public TFmxObject {
  FMX_CLASS(TControl, TFmxObject)
 public:
  // Its published properties (fmx/Properties.h).
  static const TPropertyTable& Properties();
  TControl* AsControl() override { return this; }
  explicit TControl(TComponent* owner = nullptr);
  ~TControl() override;

  // ================================================================ geometry
  TPosition& Position() { return position_; }
  const TPosition& Position() const { return position_; }
  float Width() const { return width_; }
  float Height() const { return height_; }
  void SetWidth(float w) { SetSize(w, height_); }
  void SetHeight(float h) { SetSize(width_, h); }
  void SetSize(float w, float h) { SetBounds(position_.X(), position_.Y(), w, h); }
  virtual void SetBounds(float x, float y, float w, float h);
  TRectF BoundsRect() const { return TRectF::FromSize(position_.X(), position_.Y(), width_, height_); }
  TRectF LocalRect() const { return {0, 0, width_, height_}; }
  TPosition& Scale() { return scale_; }
  const TPosition& Scale() const { return scale_; }

  // Local point <-> form client coordinates.
  TPointF LocalToAbsolute(TPointF p) const;
  TPointF AbsoluteToLocal(TPointF p) const;
  TRectF AbsoluteRect() const;

  // ================================================================ alignment
  TAlignLayout Align() const { return align_; }
  void SetAlign(TAlignLayout a);
  TBounds& Margins() { return margins_; }
  const TBounds& Margins() const { return margins_; }
  TBounds& Padding() { return padding_; }
  const TBounds& Padding() const { return padding_; }
  // Lays the children out again (no-op while loading or already aligning).
  void Realign();

  // ================================================================ state
  bool Visible() const { return visible_; }
  virtual void SetVisible(bool v);
  bool Enabled() const { return enabled_; }
  virtual void SetEnabled(bool e);
  bool AbsoluteEnabled() const;
  // Visible itself and every parent control up to the form.
  bool AbsoluteVisible() const;
  bool HitTest() const { return hitTest_; }
  void SetHitTest(bool h) { hitTest_ = h; }
  bool Locked() const { return locked_; }
  void SetLocked(bool l) { locked_ = l; }
  float Opacity() const { return opacity_; }
  void SetOpacity(float o);
  float AbsoluteOpacity() const;  // multiplied down the tree
  // Whether its own painting fills its whole rectangle with no see-through
  // part, so that nothing drawn below it shows there (fmx/Seen.h).
  virtual bool HidesWhatIsBelow() const { return false; }
  bool ClipChildren() const { return clipChildren_; }
  void SetClipChildren(bool c);
  TCursor Cursor() const { return cursor_; }
  void SetCursor(TCursor c);
  bool AutoCapture() const { return autoCapture_; }
  void SetAutoCapture(bool a) { autoCapture_ = a; }
  // Focusable: the control takes the focus from a press on it and, with
  // TabStop, from Tab and Shift+Tab. Any control may declare it, text or not.
  bool CanFocus() const { return canFocus_; }
  void SetCanFocus(bool c) { canFocus_ = c; }
  int TabOrder() const { return tabOrder_; }
  void SetTabOrder(int t) { tabOrder_ = t; }
  bool TabStop() const { return tabStop_; }
  void SetTabStop(bool t) { tabStop_ = t; }

  // What a screen reader calls this control and how it describes it, for
  // controls that carry no text of their own (a switch, a track bar). Empty
  // leaves the name and description the control gives itself.
  const std::string& AccessibleName() const { return accessibleName_; }
  void SetAccessibleName(const std::string& name) { accessibleName_ = name; }
  const std::string& AccessibleDescription() const { return accessibleDescription_; }
  void SetAccessibleDescription(const std::string& text) { accessibleDescription_ = text; }
  // Whether a press focuses a focusable control. Off, the control takes the
  // focus from the keyboard only and a press leaves the focus where it is.
  bool PressFocus() const { return pressFocus_; }
  void SetPressFocus(bool p) { pressFocus_ = p; }
  // Key preview: the control sees every key of its form before the focused
  // control does (DoPreviewKeyDown / DoPreviewKeyUp), wherever the focus is.
  bool KeyPreview() const { return keyPreview_; }
  void SetKeyPreview(bool k) { keyPreview_ = k; }

  bool IsMouseOver() const { return isMouseOver_; }
  bool IsPressed() const { return isPressed_; }
  bool IsFocused() const { return isFocused_; }

  // The nearest parent that is a control, or none.
  TControl* ParentControl() const;
  // The form this control lies on, or none.
  TCustomForm* Form() const;

  // ================================================================ painting
  // Asks the form to paint this control's area again: everything it and its
  // children can paint (PaintReach), effects included.
  void Repaint();
  // The area this control and its visible children paint, with the reach of
  // their effects, in the parent's coordinates (children beyond the control's
  // rectangle count unless it clips them).
  TRectF PaintReach() const;
  // Paints the control and its children at the canvas's current transform
  // (the parent's coordinates).
  void PaintTo(TCanvas& canvas);

  // ================================================================ focus
  void SetFocus();
  // Acts as a click of the pointer would: raises OnClick through the form's
  // dispatch (errors go to the application's display). Hidden or disabled
  // controls ignore it.
  void PerformClick();

  // ================================================================ accessibility
  // What a screen reader learns about this control (Accessibility.h). The
  // base reports the states every control has and SetFocus when it can
  // take the focus; its role is None (left out, its children stand in).
  virtual void DescribeAccessible(TAccessibleInfo& info) const;
  // Performs an action; false when the control cannot. The base presses
  // (the form's ClickControl) and sets the focus.
  virtual bool DoAccessibleAction(TAccessibleAction action);
  // Range controls take a new value; false when the control has none to set.
  virtual bool SetAccessibleValue(double /*value*/) { return false; }
  // Text controls report their text, caret and selection.
  virtual bool AccessibleText(TAccessibleText& /*text*/) const { return false; }
  // Text controls select characters [start, end); start == end places the
  // caret.
  virtual bool SetAccessibleSelection(int /*start*/, int /*end*/) { return false; }

  // ================================================================ events
  TNotifyEvent OnClick;
  TNotifyEvent OnDblClick;
  TMouseEvent OnMouseDown;
  TMouseMoveEvent OnMouseMove;
  TMouseEvent OnMouseUp;
  TNotifyEvent OnMouseEnter;
  TNotifyEvent OnMouseLeave;
  TNotifyEvent OnResize;
  TNotifyEvent OnEnter;  // focus received
  TNotifyEvent OnExit;   // focus lost
  TKeyEvent OnKeyDown;
  TKeyEvent OnKeyUp;
  TKeyEvent OnPreviewKeyDown;  // with KeyPreview, before the focused control
  TKeyEvent OnPreviewKeyUp;
  TNotifyEvent OnPainting;

  // ================================================================ dispatch
  // Called by the form. Coordinates are local to this control.
  virtual void DoMouseDown(TMouseButton button, TShiftState shift, float x, float y);
  virtual void DoMouseMove(TShiftState shift, float x, float y);
  virtual void DoMouseUp(TMouseButton button, TShiftState shift, float x, float y);
  virtual void DoClick();
  virtual void DoDblClick();
  virtual void DoMouseEnter();
  virtual void DoMouseLeave();
  virtual void DoMouseWheel(TShiftState shift, int delta, bool& handled);
  virtual void DoKeyDown(int& key, char32_t& keyChar, TShiftState shift);
  virtual void DoKeyUp(int& key, char32_t& keyChar, TShiftState shift);
  // Key preview (see KeyPreview). Setting key and keyChar to 0 consumes the
  // key: nothing after this control sees it.
  virtual void DoPreviewKeyDown(int& key, char32_t& keyChar, TShiftState shift);
  virtual void DoPreviewKeyUp(int& key, char32_t& keyChar, TShiftState shift);
  // The focus came / went (IsFocused already tells). A control whose Paint
  // shows the focus repaints here: the form repaints nothing for it.
  virtual void DoEnter();
  virtual void DoExit();
  // Called by the form when the capture is taken away from this control.
  virtual void CaptureLost() {}

  // The topmost control under `absolute` (form coordinates) in this subtree
  // that takes the pointer, or none. Hidden and disabled controls and their
  // children are skipped; with ClipChildren a control limits its children to
  // its own area. PointInObject is what a control changes to shape its hit
  // area.
  TControl* ObjectAtPoint(TPointF absolute);
  // Whether a local point is inside the control's hit area.
  virtual bool PointInObject(TPointF local) const { return LocalRect().Contains(local); }

  // ================================================================ triggers
  // The value of a boolean state that triggers test ("IsMouseOver"), if known.
  virtual std::optional<bool> TriggerState(const std::string& property) const;
  // Runs the effects and animations of this control and of its look that
  // trigger on `property`.
  void ApplyTriggers(const std::string& property);
  // The style object, for controls that have one (TStyledControl).
  virtual TFmxObject* StyleObject() const { return nullptr; }

  // Set by the form.
  void SetIsMouseOver(bool v);
  void SetIsPressed(bool v);
  void SetIsFocused(bool v);

 protected:
  // Paints the control itself, in its own coordinates.
  virtual void Paint(TCanvas& /*canvas*/) {}
  virtual void PaintChildren(TCanvas& canvas);
  // The size changed (after loading); raises OnResize.
  virtual void Resize();
  // Lays out the children; TControl aligns them inside LocalRect less Padding.
  virtual void DoRealign();
  virtual void Loaded() override;
  void ChildrenChanged() override;
  void ParentChanged() override;
  // A child control's alignment-relevant settings changed.
  void ChildAlignChanged();

 private:
  void SizeChanged();
  void PlaceChanged();
  void InvalidateArea();
  // A point in the parent's coordinates, in this control's.
  TPointF FromParent(TPointF p) const;
  // ObjectAtPoint with the point already in this control's coordinates: the
  // walk converts once per level instead of once per control from the form.
  TControl* HitAt(TPointF local);
  void ApplyTriggersIn(TFmxObject& node, const std::string& property, bool inLook);

  TPosition position_;
  TPosition scale_{1, 1};
  float width_ = 0;
  float height_ = 0;
  TAlignLayout align_ = TAlignLayout::None;
  TBounds margins_;
  TBounds padding_;
  bool visible_ = true;
  bool enabled_ = true;
  bool hitTest_ = true;
  bool locked_ = false;
  float opacity_ = 1;
  bool clipChildren_ = false;
  TCursor cursor_ = crDefault;
  bool autoCapture_ = false;
  bool canFocus_ = false;
  int tabOrder_ = -1;
  bool tabStop_ = true;
  std::string accessibleName_;
  std::string accessibleDescription_;
  bool pressFocus_ = true;
  bool keyPreview_ = false;
  bool isMouseOver_ = false;
  bool isPressed_ = false;
  bool isFocused_ = false;
  bool resizePending_ = false;
  bool aligning_ = false;
  bool realignPending_ = false;
};

// Aligns `children` (a parent's controls in child order) inside `area`
// (the parent's rectangle less its padding); Contents children take `full`.
// Returns nothing; sets each child's bounds.
void AlignChildren(const std::vector<TFmxObject*>& children, const TRectF& area, const TRectF& full);

}  // namespace fmx
