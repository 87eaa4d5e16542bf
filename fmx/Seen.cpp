/*
 * Tests visibility in two stages, geometry first and drawing order second. VisiblePart cuts the
 * control's rectangle down by the client area and the clipping parents, and IsSeen rejects a
 * result that is too small. What remains goes into a TCoverSearch, which Search carries from the
 * form down the tree.
 */
#include "fmx/Seen.h"

#include <algorithm>

#include "fmx/Control.h"
#include "fmx/Form.h"

namespace fmx {

namespace {

bool Holds(const TRectF& outer, const TRectF& inner) {
  return outer.Left <= inner.Left && outer.Top <= inner.Top && outer.Right >= inner.Right &&
         outer.Bottom >= inner.Bottom;
}

// Looks, in the order the form draws them, through the controls drawn after
// `target` (its own children are part of it) for one whose painting hides
// all of `part`.
struct TCoverSearch {
  const TControl* target;
  TRectF part;
  // Stays set across the recursion, so controls drawn after an ancestor of the target are tested
  // too.
  bool passed = false;
  bool covered = false;
};

void Search(const TFmxObject& node, TCoverSearch& s) {
  const TFmxObject* look = nullptr;
  if (auto* owner = dynamic_cast<const TControl*>(&node)) look = owner->StyleObject();
  if (auto* form = dynamic_cast<const TCustomForm*>(&node)) look = form->BackgroundObject();
  for (TFmxObject* child : node.Children()) {
    TControl* c = child->AsControl();
    if (!c || child == look || !c->Visible()) continue;
    if (c == s.target) {
      s.passed = true;
      continue;
    }
    // Covers are not added together: two controls hiding one half each leave the target seen.
    if (s.passed && c->HidesWhatIsBelow() && Holds(VisiblePart(*c), s.part)) s.covered = true;
    if (s.covered) return;
    Search(*c, s);
    if (s.covered) return;
  }
}

}  // namespace

TRectF VisiblePart(const TControl& control) {
  const TCustomForm* form = control.Form();
  if (!form || !control.AbsoluteVisible()) return {};
  const TRectF client{0, 0, float(form->ClientWidth()), float(form->ClientHeight())};
  TRectF part = control.AbsoluteRect().Intersect(client);
  for (const TControl* p = control.ParentControl(); p && !part.IsEmpty(); p = p->ParentControl())
    if (p->ClipChildren()) part = part.Intersect(p->AbsoluteRect());
  return part;
}

bool IsSeen(const TControl& control) {
  const TRectF part = VisiblePart(control);
  if (part.IsEmpty()) return false;
  const TRectF whole = control.AbsoluteRect();
  // A control 200 wide needs 16 showing, one 10 wide needs all 10.
  if (part.Width() < std::min(whole.Width(), kSeenAtLeast) ||
      part.Height() < std::min(whole.Height(), kSeenAtLeast))
    return false;
  TCoverSearch search{&control, part};
  // Form() is not null here, since VisiblePart gives an empty part without a form.
  Search(*control.Form(), search);
  return !search.covered;
}

}  // namespace fmx
