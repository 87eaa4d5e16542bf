// Alignment of a parent's children.
//
// Order of the layouts: MostTop, MostBottom, MostLeft, MostRight, then Top,
// Bottom, Left, Right, each kind in turn, each taking its strip off the
// remaining area; then Client (the rest), and the kinds that do not take
// space (Contents, Center, ...). Controls of one kind stand in the order of
// their current position along their side (Top by ascending Y, Bottom by
// descending Y, Left by ascending X, Right by descending X), not in child
// order; ties keep child order. Hidden controls take no space. Margins are
// kept around every aligned control; Contents ignores the parent's padding.
#include <algorithm>

#include "fmx/Control.h"

namespace fmx {
namespace {

using A = TAlignLayout;

void Place(TControl& c, float x, float y, float w, float h) { c.SetBounds(x, y, w, h); }

void AlignEdge(std::vector<TControl*> list, A kind, TRectF& area) {
  auto key = [kind](TControl* c) {
    switch (kind) {
      case A::Top: case A::MostTop: return c->Position().Y();
      case A::Bottom: case A::MostBottom: return -c->Position().Y();
      case A::Left: case A::MostLeft: return c->Position().X();
      default: return -c->Position().X();
    }
  };
  std::stable_sort(list.begin(), list.end(), [&](TControl* a, TControl* b) { return key(a) < key(b); });
  for (TControl* c : list) {
    const TRectF& m = c->Margins().Rect();
    switch (kind) {
      case A::Top: case A::MostTop:
        Place(*c, area.Left + m.Left, area.Top + m.Top, area.Width() - m.Left - m.Right, c->Height());
        area.Top += m.Top + c->Height() + m.Bottom;
        break;
      case A::Bottom: case A::MostBottom:
        Place(*c, area.Left + m.Left, area.Bottom - m.Bottom - c->Height(),
              area.Width() - m.Left - m.Right, c->Height());
        area.Bottom -= m.Top + c->Height() + m.Bottom;
        break;
      case A::Left: case A::MostLeft:
        Place(*c, area.Left + m.Left, area.Top + m.Top, c->Width(), area.Height() - m.Top - m.Bottom);
        area.Left += m.Left + c->Width() + m.Right;
        break;
      default:
        Place(*c, area.Right - m.Right - c->Width(), area.Top + m.Top, c->Width(),
              area.Height() - m.Top - m.Bottom);
        area.Right -= m.Left + c->Width() + m.Right;
        break;
    }
  }
}

void AlignFree(TControl& c, const TRectF& area, const TRectF& full) {
  const TRectF& m = c.Margins().Rect();
  TRectF in{area.Left + m.Left, area.Top + m.Top, area.Right - m.Right, area.Bottom - m.Bottom};
  float w = c.Width(), h = c.Height();
  switch (c.Align()) {
    case A::Client:
      Place(c, in.Left, in.Top, in.Width(), in.Height());
      break;
    case A::Contents:
      Place(c, full.Left + m.Left, full.Top + m.Top, full.Width() - m.Left - m.Right,
            full.Height() - m.Top - m.Bottom);
      break;
    case A::Center:
      Place(c, in.Left + (in.Width() - w) / 2, in.Top + (in.Height() - h) / 2, w, h);
      break;
    case A::VertCenter:
      Place(c, in.Left, in.Top + (in.Height() - h) / 2, in.Width(), h);
      break;
    case A::HorzCenter:
      Place(c, in.Left + (in.Width() - w) / 2, in.Top, w, in.Height());
      break;
    case A::Horizontal:
      Place(c, in.Left, c.Position().Y(), in.Width(), h);
      break;
    case A::Vertical:
      Place(c, c.Position().X(), in.Top, w, in.Height());
      break;
    case A::Fit: case A::FitLeft: case A::FitRight: {
      if (w <= 0 || h <= 0) break;
      float k = std::min(in.Width() / w, in.Height() / h);
      float fw = w * k, fh = h * k;
      float x = c.Align() == A::FitLeft    ? in.Left
                : c.Align() == A::FitRight ? in.Right - fw
                                           : in.Left + (in.Width() - fw) / 2;
      Place(c, x, in.Top + (in.Height() - fh) / 2, fw, fh);
      break;
    }
    default:
      break;
  }
}

}  // namespace

void AlignChildren(const std::vector<TFmxObject*>& children, const TRectF& areaIn, const TRectF& full) {
  std::vector<TControl*> controls;
  for (TFmxObject* o : children)
    if (auto* c = dynamic_cast<TControl*>(o); c && c->Visible() && c->Align() != A::None)
      controls.push_back(c);
  if (controls.empty()) return;

  auto of = [&](A kind) {
    std::vector<TControl*> list;
    for (TControl* c : controls)
      if (c->Align() == kind) list.push_back(c);
    return list;
  };
  TRectF area = areaIn;
  for (A kind : {A::MostTop, A::MostBottom, A::MostLeft, A::MostRight, A::Top, A::Bottom, A::Left, A::Right})
    AlignEdge(of(kind), kind, area);
  for (TControl* c : controls) {
    switch (c->Align()) {
      case A::MostTop: case A::MostBottom: case A::MostLeft: case A::MostRight:
      case A::Top: case A::Bottom: case A::Left: case A::Right: case A::Scale:
        break;
      default:
        AlignFree(*c, area, full);
    }
  }
}

}  // namespace fmx
