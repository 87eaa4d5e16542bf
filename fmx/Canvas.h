// TCanvas: the framework's drawing surface. Controls paint only through it;
// the platform layer implements it (on QPainter).
//
// Coordinates are device-independent pixels in the current transform. The
// opacity argument of each call is the control's absolute opacity and is
// multiplied into the brush's colours.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "fmx/Bitmap.h"
#include "fmx/Brush.h"
#include "fmx/TextSettings.h"
#include "fmx/Types.h"

namespace fmx {

struct TCorners {
  enum Bit : unsigned { TopLeft = 1, TopRight = 2, BottomLeft = 4, BottomRight = 8 };
  unsigned Bits = TopLeft | TopRight | BottomLeft | BottomRight;
  bool Has(Bit b) const { return (Bits & b) != 0; }
  bool operator==(const TCorners&) const = default;
};

struct TSides {
  enum Bit : unsigned { Top = 1, Left = 2, Bottom = 4, Right = 8 };
  unsigned Bits = Top | Left | Bottom | Right;
  bool Has(Bit b) const { return (Bits & b) != 0; }
  bool All() const { return Bits == (Top | Left | Bottom | Right); }
  bool operator==(const TSides&) const = default;
};

// A path in the drawing's coordinates.
struct TPathData {
  enum class Op { MoveTo, LineTo, CurveTo, Close };
  struct Element {
    Op op;
    TPointF p[3];
  };
  std::vector<Element> Elements;
  void MoveTo(TPointF p) { Elements.push_back({Op::MoveTo, {p, {}, {}}}); }
  void LineTo(TPointF p) { Elements.push_back({Op::LineTo, {p, {}, {}}}); }
  void CurveTo(TPointF c1, TPointF c2, TPointF p) { Elements.push_back({Op::CurveTo, {c1, c2, p}}); }
  void ClosePath() { Elements.push_back({Op::Close, {{}, {}, {}}}); }
  bool IsEmpty() const { return Elements.empty(); }
  TRectF Bounds() const;
  // Parses SVG-like path data ("M 0 0 L 10 0 C ... Z"); raises EFmxError.
  static TPathData Parse(const std::string& text);
};

// What an effect does with the pixels painted while it is pushed.
struct TEffectSpec {
  enum class Kind { Glow, InnerGlow, Shadow, Blur };
  Kind kind = Kind::Glow;
  TAlphaColor color = TAlphaColors::Gold;
  float softness = 0.4f;  // blur radius factor
  float opacity = 1;
  float distance = 0;  // shadows
  float direction = 45;  // degrees, shadows
};

class TCanvas {
 public:
  virtual ~TCanvas() = default;

  // ---- state
  virtual void Save() = 0;
  virtual void Restore() = 0;
  virtual void Translate(float dx, float dy) = 0;
  virtual void Scale(float sx, float sy) = 0;
  virtual void IntersectClipRect(const TRectF& r) = 0;
  virtual TRectF ClipBounds() const = 0;  // in current coordinates

  // ---- shapes
  virtual void FillRect(const TRectF& r, float xRadius, float yRadius, TCorners corners,
                        float opacity, const TBrush& brush) = 0;
  virtual void DrawRect(const TRectF& r, float xRadius, float yRadius, TCorners corners,
                        float opacity, const TStrokeBrush& stroke) = 0;
  virtual void DrawRectSides(const TRectF& r, TSides sides, float opacity,
                             const TStrokeBrush& stroke) = 0;
  virtual void FillEllipse(const TRectF& r, float opacity, const TBrush& brush) = 0;
  virtual void DrawEllipse(const TRectF& r, float opacity, const TStrokeBrush& stroke) = 0;
  virtual void DrawLine(TPointF a, TPointF b, float opacity, const TStrokeBrush& stroke) = 0;
  virtual void FillPath(const TPathData& path, float opacity, const TBrush& brush) = 0;
  virtual void DrawPath(const TPathData& path, float opacity, const TStrokeBrush& stroke) = 0;

  // ---- text
  virtual void FillText(const TRectF& r, const std::string& text, const TTextSettings& settings,
                        float opacity) = 0;

  // ---- pictures
  virtual void DrawBitmap(const TBitmap& bitmap, const TRectF& source, const TRectF& dest,
                          float opacity, bool highSpeed = false) = 0;

  // ---- effects: everything painted between Push and Pop is run through it
  virtual void PushEffect(const TEffectSpec& effect, const TRectF& bounds) = 0;
  virtual void PopEffect() = 0;
};

// Measures a text as the canvas would lay it out; maxWidth <= 0 means no wrap.
TSizeF MeasureText(const std::string& text, const TTextSettings& settings, float maxWidth = 0);

}  // namespace fmx
