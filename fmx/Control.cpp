/*
 * Places, paints and hit-tests a control within a tree of controls, each with its own position and
 * scale relative to its parent. A change of geometry or look invalidates the affected area on the
 * form, and the form later paints through PaintTo, which walks the children in the order opposite
 * to HitAt. Layout runs from parent to child in Realign, while a child that needs new room asks
 * upward through ChildAlignChanged. During loading, resizing and layout are held back until
 * Loaded. Input methods forward to the event handlers, and state changes drive triggers and
 * accessibility notices.
 */
#include "fmx/Control.h"

#include <algorithm>

#include "fmx/Accessibility.h"
#include "fmx/Canvas.h"
#include "fmx/Effect.h"
#include "fmx/Form.h"
#include "fmx/Properties.h"
#include "fmx/Seen.h"

namespace fmx {

namespace {

// The upright rectangle with corners a and b, whichever way a negative
// scale has turned them.
TRectF Spanning(TPointF a, TPointF b) {
  // For example, corners (10, 0) and (-10, 5) give left -10, top 0, right 10, bottom 5.
  return {std::min(a.X, b.X), std::min(a.Y, b.Y), std::max(a.X, b.X), std::max(a.Y, b.Y)};
}

}  // namespace

// The hooks come in pairs: OnChanging repaints the area the control is about to leave, and
// OnChange the area it now takes up. Either one alone would leave a stale or an unpainted patch.
TControl::TControl(TComponent* owner) : TFmxObject(owner) {
  position_.OnChanging = [this] {
    if (align_ == TAlignLayout::None) Repaint();
  };
  position_.OnChange = [this] {
    if (align_ != TAlignLayout::None) return;  // aligned controls are placed by the parent
    PlaceChanged();
    Repaint();
  };
  scale_.OnChanging = [this] { Repaint(); };
  // Scaling changes the room the control takes up, so the parent is asked to lay out again
  // whatever the alignment.
  scale_.OnChange = [this] {
    PlaceChanged();
    Repaint();
    ChildAlignChanged();
  };
  // Margins lie outside the control and concern the parent's layout, whereas padding lies inside
  // and concerns only this control's own children.
  margins_.OnChange = [this] { ChildAlignChanged(); };
  padding_.OnChange = [this] { Realign(); };
}

TControl::~TControl() {
  // The observer is told first, while the control still has its parent and its state.
  if (detail::accessibilityObserver) detail::accessibilityObserver->ControlDestroyed(*this);
  // Leave the tree while this object is still a whole TControl, so the parent
  // can re-align and repaint without touching a half-destroyed child.
  if (Parent()) {
    // IsDestroying() holds already and stops Repaint; the area this control
    // leaves must still be painted over.
    if (visible_) InvalidateArea();
    SetParent(nullptr);
  }
}

// ====================================================================== geometry

void TControl::SetBounds(float x, float y, float w, float h) {
  // Clamping comes before the comparison, so a width of -5 on a control that is already 0 wide
  // counts as no change.
  w = std::max(0.0f, w);
  h = std::max(0.0f, h);
  bool moved = x != position_.X() || y != position_.Y();
  bool resized = w != width_ || h != height_;
  if (!moved && !resized) return;
  // Marks the old area while position and size still describe it. The Repaint at the end marks the
  // new one.
  Repaint();
  // Set the position without the change hooks: the repaints here cover it.
  auto changing = std::move(position_.OnChanging);
  auto changed = std::move(position_.OnChange);
  position_.Set(x, y);
  position_.OnChanging = std::move(changing);
  position_.OnChange = std::move(changed);
  width_ = w;
  height_ = h;
  // Runs after position and size are all stored, so the form sees the final rectangle.
  PlaceChanged();
  if (resized) SizeChanged();
  Repaint();
}

void TControl::PlaceChanged() {
  // What lies under a resting pointer may have changed.
  if (TCustomForm* form = Form()) form->ControlGeometryChanged();
}

void TControl::SizeChanged() {
  // Handlers and layout would see half-set values during loading, so only a flag is kept, however
  // many sizes are set. Loaded acts on it.
  if (IsLoading()) {
    resizePending_ = true;
    return;
  }
  // OnResize may delete this control. The weak reference then tests empty and the rest of this
  // method is skipped.
  TWeak<TControl> self(this);
  Resize();
  if (!self) return;
  Realign();
  // An aligned control that changes its own size (outside its parent's
  // alignment pass, which guards against re-entry) makes the parent lay its
  // children out again, so its siblings give or take the difference.
  if (align_ != TAlignLayout::None) ChildAlignChanged();
}

void TControl::Resize() {
  // The handler is copied before the call, because it may assign a new OnResize or delete the
  // control, which would destroy the callable while it runs. The Do methods below copy theirs for
  // the same reason.
  TNotifyEvent handler = OnResize;
  handler(this);
}

// Climbs from this control outward, scaling before adding the position at each level. With the
// control at (10, 5) and scale 2 in a parent at (100, 0) and scale 1, the point (3, 4) becomes
// (16, 13) and then (116, 13).
TPointF TControl::LocalToAbsolute(TPointF p) const {
  for (const TControl* c = this; c; c = c->ParentControl()) {
    p = {p.X * c->scale_.X() + c->position_.X(), p.Y * c->scale_.Y() + c->position_.Y()};
  }
  return p;
}

TPointF TControl::AbsoluteToLocal(TPointF p) const {
  // The recursion undoes the outermost ancestor first, the reverse of LocalToAbsolute: (116, 13)
  // in the example there becomes (16, 13) and then (3, 4).
  if (const TControl* parent = ParentControl()) p = parent->AbsoluteToLocal(p);
  return FromParent(p);
}

TPointF TControl::FromParent(TPointF p) const {
  // A scale of 0 cannot be divided by, so 1 stands in for it and the result stays finite.
  float sx = scale_.X() == 0 ? 1 : scale_.X();
  float sy = scale_.Y() == 0 ? 1 : scale_.Y();
  return {(p.X - position_.X()) / sx, (p.Y - position_.Y()) / sy};
}

TRectF TControl::AbsoluteRect() const {
  return Spanning(LocalToAbsolute({0, 0}), LocalToAbsolute({width_, height_}));
}

// ====================================================================== alignment

void TControl::SetAlign(TAlignLayout a) {
  if (a == align_) return;
  // The parent lays out again for None as well, since a control that leaves the alignment gives
  // its room back to its siblings.
  align_ = a;
  ChildAlignChanged();
}

void TControl::ChildAlignChanged() {
  // The parent may be a control or a form, which have separate Realign methods. With any other
  // parent, or none, there is nothing to lay out.
  if (auto* parent = ParentControl()) {
    parent->Realign();
  } else if (auto* form = dynamic_cast<TCustomForm*>(Parent())) {
    form->Realign();
  }
}

void TControl::Realign() {
  // Nothing is laid out while stored values are still arriving or the control is going away. After
  // loading, Loaded calls Realign itself.
  if (IsLoading() || IsDestroying()) {
    realignPending_ = true;
    return;
  }
  // Laying out children resizes them, and an aligned child that changes size calls back here
  // through ChildAlignChanged. Without this guard the two would call each other in a loop.
  if (aligning_) return;
  aligning_ = true;
  realignPending_ = false;
  try {
    DoRealign();
  } catch (...) {
    // If the flag stayed set after an exception, every later Realign would return at once and the
    // children would never be laid out again.
    aligning_ = false;
    throw;
  }
  aligning_ = false;
}

void TControl::DoRealign() {
  const TRectF& pad = padding_.Rect();
  // The area left for children: width 100 with padding 5 on the left and 10 on the right gives 5
  // to 90. The unpadded rectangle is passed along as well.
  TRectF area{pad.Left, pad.Top, width_ - pad.Right, height_ - pad.Bottom};
  AlignChildren(Children(), area, LocalRect());
}

void TControl::Loaded() {
  TFmxObject::Loaded();
  // A size set while loading reaches OnResize once, now that every stored
  // value is in place.
  if (resizePending_) {
    // Cleared before the handler runs, so the pending resize is reported once. The Realign below
    // comes after it and so works with any size the handler sets.
    resizePending_ = false;
    Resize();
  }
  Realign();
}

void TControl::ChildrenChanged() {
  Realign();
  // Needed besides Realign, because a child without alignment can come or go without anything
  // being moved.
  Repaint();
}

void TControl::ParentChanged() {
  if (align_ != TAlignLayout::None) ChildAlignChanged();
  Repaint();
  NotifyAccessible(*this, TAccessibleEvent::ChildrenChanged);
}

// ====================================================================== state

void TControl::SetVisible(bool v) {
  if (v == visible_) return;
  // Repaint does nothing for an invisible control, so hiding must invalidate before the flag
  // changes and showing only after it.
  if (!v) Repaint();
  visible_ = v;
  if (v) Repaint();
  if (align_ != TAlignLayout::None) ChildAlignChanged();
  NotifyAccessible(*this, v ? TAccessibleEvent::Shown : TAccessibleEvent::Hidden);
}

void TControl::SetEnabled(bool e) {
  if (e == enabled_) return;
  // Only the control's own flag changes. Its children keep theirs and find out through
  // AbsoluteEnabled.
  enabled_ = e;
  Repaint();
  NotifyAccessible(*this, TAccessibleEvent::EnabledChanged);
}

bool TControl::AbsoluteEnabled() const {
  // One disabled ancestor is enough to disable the control. The walk ends at the first parent that
  // is not a control, such as the form.
  for (const TControl* c = this; c; c = c->ParentControl())
    if (!c->enabled_) return false;
  return true;
}

bool TControl::AbsoluteVisible() const {
  for (const TControl* c = this; c; c = c->ParentControl())
    if (!c->visible_) return false;
  return true;
}

void TControl::SetOpacity(float o) {
  // Clamped before the comparison, so setting 1.5 on a fully opaque control changes nothing and
  // repaints nothing.
  o = std::clamp(o, 0.0f, 1.0f);
  if (o == opacity_) return;
  opacity_ = o;
  Repaint();
}

float TControl::AbsoluteOpacity() const {
  float o = opacity_;
  // Opacities multiply up the chain: 0.5 inside a parent of 0.5 gives 0.25.
  for (const TControl* c = ParentControl(); c; c = c->ParentControl()) o *= c->opacity_;
  return o;
}

void TControl::SetClipChildren(bool c) {
  if (c == clipChildren_) return;
  clipChildren_ = c;
  Repaint();
}

void TControl::SetCursor(TCursor c) {
  if (c == cursor_) return;
  cursor_ = c;
  if (TCustomForm* form = Form()) form->RefreshCursor();
}

TControl* TControl::ParentControl() const {
  // Null both without a parent and when the parent is no control, which is what ends the upward
  // walks in this class.
  return Parent() ? Parent()->AsControl() : nullptr;
}

// Looked up from the root at each call, so it follows a move to another tree. It is null while the
// control is in no form, and callers must test for that.
TCustomForm* TControl::Form() const { return dynamic_cast<TCustomForm*>(Root()); }

// ====================================================================== painting

void TControl::Repaint() {
  // A control being destroyed stays silent here. The destructor calls InvalidateArea directly for
  // the one repaint it still needs.
  if (!visible_ || IsDestroying()) return;
  InvalidateArea();
}

void TControl::InvalidateArea() {
  TCustomForm* form = Form();
  // A form paints whole once it is loaded and shown.
  if (!form || form->IsLoading()) return;
  // The reach is in the parent's coordinates. Directly on a form these are already the form's own,
  // so only a parent control needs the conversion below.
  TRectF reach = PaintReach();
  if (const TControl* parent = ParentControl())
    reach = Spanning(parent->LocalToAbsolute({reach.Left, reach.Top}),
                     parent->LocalToAbsolute({reach.Right, reach.Bottom}));
  // One extra unit on each side takes in edges that fall between whole pixels.
  form->InvalidateRect(reach.Inflated(1, 1));
}

// Gives the area that painting may touch, which can be larger than the control: unclipped children
// may stick out and effects spread beyond the edges. The result is in the parent's coordinates, so
// a parent can unite it with its own rectangle directly.
TRectF TControl::PaintReach() const {
  TRectF local = LocalRect();
  float extent = 0;
  for (TFmxObject* child : Children()) {
    if (auto* effect = child->AsEffect()) {
      // The widest enabled effect decides, not the sum: extents 4 and 10 grow the area by 10.
      if (effect->Enabled()) extent = std::max(extent, effect->Extent());
    } else if (!clipChildren_) {
      if (auto* control = child->AsControl(); control && control->visible_)
        local = local.Union(control->PaintReach());
    }
  }
  // Grown only after the children are united, because the effects also run over what the children
  // paint outside the control.
  local = local.Inflated(extent, extent);
  auto inParent = [this](float x, float y) -> TPointF {
    return {position_.X() + x * scale_.X(), position_.Y() + y * scale_.Y()};
  };
  // A local span from -10 to 110 at position 50 and scale 2 becomes 30 to 270. Spanning puts the
  // edges back in order when the scale is negative.
  return Spanning(inParent(local.Left, local.Top), inParent(local.Right, local.Bottom));
}

void TControl::PaintTo(TCanvas& canvas) {
  if (!visible_) return;
  canvas.Save();
  // Translation comes before scaling because the position is in the parent's units. Swapped, the
  // control's own scale would multiply its position and the picture would disagree with
  // LocalToAbsolute.
  canvas.Translate(position_.X(), position_.Y());
  canvas.Scale(scale_.X(), scale_.Y());
  // Counts what was really pushed, so the pops match even if a handler enables or disables an
  // effect during painting.
  int pushed = 0;
  for (TFmxObject* child : Children()) {
    if (auto* effect = child->AsEffect(); effect && effect->Enabled()) {
      // Pushed before anything is drawn, so the effects cover the control together with its
      // children.
      canvas.PushEffect(effect->Spec(), LocalRect());
      ++pushed;
    }
  }
  // Runs before Paint, so a handler can still alter what is about to be drawn.
  if (OnPainting) OnPainting(this);
  Paint(canvas);
  PaintChildren(canvas);
  while (pushed-- > 0) canvas.PopEffect();
  // Comes after the effects are popped, so that the nesting closes in the reverse order of its
  // opening.
  canvas.Restore();
}

void TControl::PaintChildren(TCanvas& canvas) {
  if (clipChildren_) {
    // A separate Save keeps the clip to the children. The control's own painting has already
    // happened without it.
    canvas.Save();
    canvas.IntersectClipRect(LocalRect());
  }
  // Copy: painting may apply a style, which adds a child.
  std::vector<TFmxObject*> children = Children();
  // Later children paint over earlier ones, and HitAt relies on this order.
  for (TFmxObject* child : children)
    if (auto* control = child->AsControl()) control->PaintTo(canvas);
  if (clipChildren_) canvas.Restore();
}

// ====================================================================== focus

void TControl::SetFocus() {
  // Outside a form there is no focus to hold, so the call does nothing.
  if (TCustomForm* form = Form()) form->SetFocused(this);
}

void TControl::PerformClick() {
  // Within a form the click is the form's business. Without one, the control itself checks that it
  // and all its ancestors are visible and enabled.
  if (TCustomForm* form = Form())
    form->PerformClick(*this);
  else if (AbsoluteVisible() && AbsoluteEnabled())
    DoClick();
}

// ====================================================================== input

void TControl::DoMouseDown(TMouseButton button, TShiftState shift, float x, float y) {
  TMouseEvent handler = OnMouseDown;
  handler(this, button, shift, x, y);
}

void TControl::DoMouseMove(TShiftState shift, float x, float y) {
  TMouseMoveEvent handler = OnMouseMove;
  handler(this, shift, x, y);
}

void TControl::DoMouseUp(TMouseButton button, TShiftState shift, float x, float y) {
  TMouseEvent handler = OnMouseUp;
  handler(this, button, shift, x, y);
}

void TControl::DoClick() {
  TNotifyEvent handler = OnClick;
  handler(this);
}

void TControl::DoDblClick() {
  TNotifyEvent handler = OnDblClick;
  handler(this);
}

void TControl::DoMouseEnter() {
  TNotifyEvent handler = OnMouseEnter;
  handler(this);
}

void TControl::DoMouseLeave() {
  TNotifyEvent handler = OnMouseLeave;
  handler(this);
}

// Does nothing by default and leaves the caller's flag as it was. Controls that scroll override
// it.
void TControl::DoMouseWheel(TShiftState, int, bool&) {}

void TControl::DoKeyDown(int& key, char32_t& keyChar, TShiftState shift) {
  TKeyEvent handler = OnKeyDown;
  handler(this, key, keyChar, shift);
}

void TControl::DoKeyUp(int& key, char32_t& keyChar, TShiftState shift) {
  TKeyEvent handler = OnKeyUp;
  handler(this, key, keyChar, shift);
}

void TControl::DoPreviewKeyDown(int& key, char32_t& keyChar, TShiftState shift) {
  TKeyEvent handler = OnPreviewKeyDown;
  handler(this, key, keyChar, shift);
}

void TControl::DoPreviewKeyUp(int& key, char32_t& keyChar, TShiftState shift) {
  TKeyEvent handler = OnPreviewKeyUp;
  handler(this, key, keyChar, shift);
}

void TControl::DoEnter() {
  TNotifyEvent handler = OnEnter;
  handler(this);
}

void TControl::DoExit() {
  TNotifyEvent handler = OnExit;
  handler(this);
}

TControl* TControl::ObjectAtPoint(TPointF absolute) {
  return HitAt(AbsoluteToLocal(absolute));
}

TControl* TControl::HitAt(TPointF local) {
  // A hidden or disabled control shuts out its whole subtree, so its children cannot be hit
  // either.
  if (!visible_ || !enabled_) return nullptr;
  // Children are not painted outside a clipping control, so they must not be hit there.
  if (clipChildren_ && !LocalRect().Contains(local)) return nullptr;
  const auto& children = Children();
  // Goes from last to first, because the child painted last lies on top and should win where
  // children overlap.
  for (auto it = children.rbegin(); it != children.rend(); ++it) {
    TControl* control = (*it)->AsControl();
    // The look is part of this control, so a point on it counts as a hit on the control itself.
    if (!control || control == StyleObject()) continue;
    if (TControl* hit = control->HitAt(control->FromParent(local))) return hit;
  }
  // With hitTest_ off the control lets the point through to whatever lies behind it, though its
  // children were still tried above.
  return (hitTest_ && PointInObject(local)) ? this : nullptr;
}

// ====================================================================== accessibility

void TControl::DescribeAccessible(TAccessibleInfo& info) const {
  info.State.Focusable = canFocus_;
  info.State.Focused = isFocused_;
  info.State.Pressed = isPressed_;
  info.State.Disabled = !AbsoluteEnabled();
  bool shown = true;
  for (const TControl* c = this; c; c = c->ParentControl())
    if (!c->visible_) shown = false;
  info.State.Invisible = !shown;
  // Offscreen is worked out only for a control that is in a form and visible with all its
  // ancestors. A hidden one is reported as invisible alone.
  if (Form() && shown) info.State.Offscreen = !IsSeen(*this);
  if (canFocus_) info.Add(TAccessibleAction::SetFocus);
}

bool TControl::DoAccessibleAction(TAccessibleAction action) {
  switch (action) {
    case TAccessibleAction::Press:
      // A press without a form, or on a hidden or disabled control, is refused and reported as
      // false.
      if (TCustomForm* form = Form(); form && AbsoluteVisible() && AbsoluteEnabled()) {
        form->ClickControl(*this);
        return true;
      }
      return false;
    case TAccessibleAction::SetFocus:
      SetFocus();
      // Success is read back from the state, since the request may not have given this control the
      // focus.
      return IsFocused();
    default:
      return false;
  }
}

// ====================================================================== triggers

std::optional<bool> TControl::TriggerState(const std::string& property) const {
  if (property == "IsMouseOver") return isMouseOver_;
  if (property == "IsPressed") return isPressed_;
  if (property == "IsFocused") return isFocused_;
  // Reads the control's own flag, so a hidden parent does not show up here. An unknown property
  // gives nullopt, which differs from a known one that is false.
  if (property == "IsVisible") return visible_;
  if (property == "IsEnabled") return enabled_;
  return std::nullopt;
}

void TControl::ApplyTriggers(const std::string& property) {
  ApplyTriggersIn(*this, property, false);
}

void TControl::ApplyTriggersIn(TFmxObject& node, const std::string& property, bool inLook) {
  // A copy, because a trigger may change the list of children while it is being walked.
  std::vector<TFmxObject*> children = node.Children();
  // This is the look of the control itself, not of node. At the top level each direct child gets
  // the trigger but only the look is entered; inside it, inLook stays true and every level is
  // entered.
  TFmxObject* look = StyleObject();
  for (TFmxObject* child : children) {
    child->ApplyTrigger(*this, property);
    // Own effects and animations, and everything that makes up the look; a
    // child control has triggers of its own.
    if (inLook || child == look) ApplyTriggersIn(*child, property, true);
  }
}

void TControl::SetIsMouseOver(bool v) {
  if (v == isMouseOver_) return;
  // Stored before the triggers run, so one that asks TriggerState gets the new value.
  isMouseOver_ = v;
  ApplyTriggers("IsMouseOver");
  Repaint();
}

void TControl::SetIsPressed(bool v) {
  if (v == isPressed_) return;
  isPressed_ = v;
  ApplyTriggers("IsPressed");
  Repaint();
  NotifyAccessible(*this, TAccessibleEvent::PressedChanged);
}

// A focus change repaints nothing by itself: a look that shows the focus
// repaints through its triggers, and a control whose own painting reads
// IsFocused repaints in DoEnter / DoExit. Menus move the focus with every item
// the pointer enters; a blanket repaint would redraw their panels each time.
void TControl::SetIsFocused(bool v) {
  if (v == isFocused_) return;
  isFocused_ = v;
  ApplyTriggers("IsFocused");
  // Only gaining the focus is announced here; losing it sends no notice.
  if (v) NotifyAccessible(*this, TAccessibleEvent::Focus);
}

namespace {

TValueNames AlignNames() {
  using A = TAlignLayout;
  return TValueNames::Of<A>("alignment",
                            {{"None", A::None},
                             {"Top", A::Top},
                             {"Left", A::Left},
                             {"Right", A::Right},
                             {"Bottom", A::Bottom},
                             {"MostTop", A::MostTop},
                             {"MostBottom", A::MostBottom},
                             {"MostLeft", A::MostLeft},
                             {"MostRight", A::MostRight},
                             {"Client", A::Client},
                             {"Contents", A::Contents},
                             {"Center", A::Center},
                             {"VertCenter", A::VertCenter},
                             {"HorzCenter", A::HorzCenter},
                             {"Horizontal", A::Horizontal},
                             {"Vertical", A::Vertical},
                             {"Scale", A::Scale},
                             {"Fit", A::Fit},
                             {"FitLeft", A::FitLeft},
                             {"FitRight", A::FitRight}},
                            "al");
}

// Cursors by name, or by number.
TValueNames CursorNames() {
  // Cursors without a constant of their own here are entered by plain number.
  TValueNames names = TValueNames::Of<TCursor>("cursor", {{"crDefault", crDefault},
                                                          {"crNone", -1},
                                                          {"crArrow", crArrow},
                                                          {"crCross", crCross},
                                                          {"crIBeam", crIBeam},
                                                          {"crSize", -5},
                                                          {"crSizeNESW", crSizeNESW},
                                                          {"crSizeNS", crSizeNS},
                                                          {"crSizeNWSE", crSizeNWSE},
                                                          {"crSizeWE", crSizeWE},
                                                          {"crUpArrow", -10},
                                                          {"crHourGlass", -11},
                                                          {"crDrag", -12},
                                                          {"crNoDrop", -13},
                                                          {"crHSplit", -14},
                                                          {"crVSplit", -15},
                                                          {"crMultiDrag", -16},
                                                          {"crSQLWait", -17},
                                                          {"crNo", -18},
                                                          {"crAppStart", -19},
                                                          {"crHelp", -20},
                                                          {"crHandPoint", crHandPoint},
                                                          {"crSizeAll", crSizeAll}});
  names.Numbers = true;
  return names;
}

}  // namespace

const TPropertyTable& TControl::Properties() {
  using C = TControl;
  // Built on the first call and shared from then on. Position, Margins, Padding and Scale are
  // handed out as references to the control's own objects, so writing through them sets off the
  // hooks wired in the constructor.
  static const TPropertyTable table =
      TPropertyTable::Of<C>()
          .Object("Position", [](C& c) -> TPosition& { return c.Position(); })
          .Float("Width", &C::Width, &C::SetWidth)
          .Alias("Size.Width", "Width")
          .Float("Height", &C::Height, &C::SetHeight)
          .Alias("Size.Height", "Height")
          .Enum("Align", AlignNames(), &C::Align, &C::SetAlign)
          .Object("Margins", [](C& c) -> TBounds& { return c.Margins(); })
          .Object("Padding", [](C& c) -> TBounds& { return c.Padding(); })
          .Bool("Visible", &C::Visible, &C::SetVisible)
          .Bool("Enabled", &C::Enabled, &C::SetEnabled)
          .Bool("HitTest", &C::HitTest, &C::SetHitTest)
          .Bool("Locked", &C::Locked, &C::SetLocked)
          .Float("Opacity", &C::Opacity, &C::SetOpacity)
          .Bool("ClipChildren", &C::ClipChildren, &C::SetClipChildren)
          .Enum("Cursor", CursorNames(), &C::Cursor, &C::SetCursor)
          .Bool("AutoCapture", &C::AutoCapture, &C::SetAutoCapture)
          .Bool("CanFocus", &C::CanFocus, &C::SetCanFocus)
          .Integer("TabOrder", &C::TabOrder, &C::SetTabOrder)
          .Bool("TabStop", &C::TabStop, &C::SetTabStop)
          .String("AccessibleName", &C::AccessibleName, &C::SetAccessibleName)
          .String("AccessibleDescription", &C::AccessibleDescription, &C::SetAccessibleDescription)
          .Object("Scale", [](C& c) -> TPosition& { return c.Scale(); });
  return table;
}

}  // namespace fmx
