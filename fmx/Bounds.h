// Small sub-objects reached by reference: a position or scale (X, Y) and a
// set of four edges (Margins, Padding). Each tells its owner when it changes.
#pragma once

#include <functional>

#include "fmx/ClassDeclaration.h"
#include "fmx/Types.h"

namespace fmx {

class TPropertyTable;

class TPosition {
  FMX_CLASS(TPosition, void)
 public:
  // Its published properties (fmx/Properties.h).
  static const TPropertyTable& Properties();
  explicit TPosition(float x = 0, float y = 0) : x_(x), y_(y) {}
  TPosition(const TPosition&) = delete;
  TPosition& operator=(const TPosition&) = delete;

  float X() const { return x_; }
  float Y() const { return y_; }
  void SetX(float v) { Set(v, y_); }
  void SetY(float v) { Set(x_, v); }
  TPointF Point() const { return {x_, y_}; }
  void SetPoint(const TPointF& p) { Set(p.X, p.Y); }
  void Set(float x, float y) {
    if (x == x_ && y == y_) return;
    if (OnChanging) OnChanging();
    x_ = x;
    y_ = y;
    if (OnChange) OnChange();
  }
  // Before and after a change (a control repaints its old place, then its
  // new one).
  std::function<void()> OnChanging;
  std::function<void()> OnChange;

 private:
  float x_;
  float y_;
};

class TBounds {
  FMX_CLASS(TBounds, void)
 public:
  // Its published properties (fmx/Properties.h).
  static const TPropertyTable& Properties();
  TBounds() = default;
  TBounds(const TBounds&) = delete;
  TBounds& operator=(const TBounds&) = delete;

  float Left() const { return r_.Left; }
  float Top() const { return r_.Top; }
  float Right() const { return r_.Right; }
  float Bottom() const { return r_.Bottom; }
  void SetLeft(float v) { Set({v, r_.Top, r_.Right, r_.Bottom}); }
  void SetTop(float v) { Set({r_.Left, v, r_.Right, r_.Bottom}); }
  void SetRight(float v) { Set({r_.Left, r_.Top, v, r_.Bottom}); }
  void SetBottom(float v) { Set({r_.Left, r_.Top, r_.Right, v}); }
  void SetAll(float v) { Set({v, v, v, v}); }
  // Left, Top, Right, Bottom as the four fields of a rectangle.
  const TRectF& Rect() const { return r_; }
  void Set(const TRectF& r) {
    if (r == r_) return;
    r_ = r;
    if (OnChange) OnChange();
  }
  std::function<void()> OnChange;

 private:
  TRectF r_;
};

}  // namespace fmx
