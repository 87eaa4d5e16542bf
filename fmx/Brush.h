// Brushes: how a shape fills its area and strokes its outline.
#pragma once

#include <functional>
#include <vector>

#include "fmx/Bitmap.h"
#include "fmx/ClassDeclaration.h"
#include "fmx/Types.h"

namespace fmx {

class TPropertyTable;

enum class TBrushKind { None, Solid, Gradient, Bitmap, Resource };
enum class TGradientStyle { Linear, Radial };
enum class TWrapMode { Tile, TileOriginal, TileStretch };

// Defaulted equality compares colour and offset exactly, and TGradient's own comparison builds on
// it through its Points vector.
struct TGradientPoint {
  TAlphaColor Color = TAlphaColors::Black;
  float Offset = 0;
  bool operator==(const TGradientPoint&) const = default;
};

// Two gradients are equal only if style, both positions and every point in order match, which is
// how SetGradient recognises a gradient that changes nothing.
struct TGradient {
  TGradientStyle Style = TGradientStyle::Linear;
  // Start and stop in unit coordinates of the filled rectangle.
  TPointF StartPosition{0, 0};
  // With the start at (0, 0), this default runs straight down: in a rectangle 200 wide and 50 high
  // the colours change over the 50, and each row has one colour.
  TPointF StopPosition{0, 1};
  std::vector<TGradientPoint> Points{{TAlphaColors::Black, 0}, {TAlphaColors::White, 1}};
  bool operator==(const TGradient&) const = default;
};

class TBrush {
  FMX_CLASS(TBrush, void)
 public:
  // Its published properties (fmx/Properties.h).
  static const TPropertyTable& Properties();
  explicit TBrush(TBrushKind kind = TBrushKind::Solid, TAlphaColor color = TAlphaColors::White)
      : kind_(kind), color_(color) {}
  // A copy would take OnChanged along and report its changes to the other brush's listener, so
  // settings are carried over with Assign instead.
  TBrush(const TBrush&) = delete;
  TBrush& operator=(const TBrush&) = delete;
  virtual ~TBrush() = default;

  TBrushKind Kind() const { return kind_; }
  void SetKind(TBrushKind k) { Change(kind_, k); }
  TAlphaColor Color() const { return color_; }
  void SetColor(TAlphaColor c) { Change(color_, c); }
  const TGradient& Gradient() const { return gradient_; }
  void SetGradient(const TGradient& g) { Change(gradient_, g); }
  const TBitmap& Bitmap() const { return bitmap_; }
  // Unlike the other setters this one makes no comparison, so it notifies even when the same
  // bitmap is set again.
  void SetBitmap(const TBitmap& b) {
    bitmap_ = b;
    Changed();
  }
  TWrapMode WrapMode() const { return wrap_; }
  void SetWrapMode(TWrapMode w) { Change(wrap_, w); }

  // Copies every setting of another brush (not its change handler).
  virtual void Assign(const TBrush& source);
  // True when painting with this brush would draw nothing.
  bool PaintsNothing() const;

  // Called with no arguments after the new value is stored, so a handler reads the current state
  // from the brush. It may be left empty.
  std::function<void()> OnChanged;

 protected:
  // Setters go through here so that setting an equal value stays silent. A handler that sets the
  // same value again therefore ends at the comparison instead of looping.
  template <class T>
  void Change(T& field, const T& value) {
    if (field == value) return;
    field = value;
    Changed();
  }
  void Changed() {
    if (OnChanged) OnChanged();
  }

 private:
  TBrushKind kind_;
  TAlphaColor color_;
  TGradient gradient_;
  TBitmap bitmap_;
  TWrapMode wrap_ = TWrapMode::Tile;
};

enum class TStrokeCap { Flat, Round };
enum class TStrokeJoin { Miter, Round, Bevel };
enum class TStrokeDash { Solid, Dash, Dot, DashDot, DashDotDot };

// The outline settings use the inherited Change, so one OnChanged handler hears about both colour
// and line changes.
class TStrokeBrush : public TBrush {
  FMX_CLASS(TStrokeBrush, TBrush)
 public:
  // Its published properties (fmx/Properties.h).
  static const TPropertyTable& Properties();
  explicit TStrokeBrush(TBrushKind kind = TBrushKind::Solid, TAlphaColor color = TAlphaColors::Black)
      : TBrush(kind, color) {}

  float Thickness() const { return thickness_; }
  void SetThickness(float t) { Change(thickness_, t); }
  TStrokeCap Cap() const { return cap_; }
  void SetCap(TStrokeCap c) { Change(cap_, c); }
  TStrokeJoin Join() const { return join_; }
  void SetJoin(TStrokeJoin j) { Change(join_, j); }
  TStrokeDash Dash() const { return dash_; }
  void SetDash(TStrokeDash d) { Change(dash_, d); }

  void Assign(const TBrush& source) override;

 private:
  float thickness_ = 1;
  TStrokeCap cap_ = TStrokeCap::Flat;
  TStrokeJoin join_ = TStrokeJoin::Miter;
  TStrokeDash dash_ = TStrokeDash::Solid;
};

}  // namespace fmx
