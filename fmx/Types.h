// Basic value types shared by the whole framework: geometry, colours,
// input enums and the framework's exceptions.
#pragma once

#include <cmath>
#include <cstdint>
#include <stdexcept>
#include <string>

namespace fmx {

// ---------------------------------------------------------------- geometry

struct TPointF {
  float X = 0;
  float Y = 0;
  constexpr TPointF() = default;
  constexpr TPointF(float x, float y) : X(x), Y(y) {}
  bool operator==(const TPointF&) const = default;
  TPointF operator+(const TPointF& o) const { return {X + o.X, Y + o.Y}; }
  TPointF operator-(const TPointF& o) const { return {X - o.X, Y - o.Y}; }
  // Both coordinates truncated toward zero.
  struct TPoint Truncate() const;
};

struct TPoint {
  int X = 0;
  int Y = 0;
  bool operator==(const TPoint&) const = default;
};

inline TPoint TPointF::Truncate() const {
  return {static_cast<int>(std::trunc(X)), static_cast<int>(std::trunc(Y))};
}

struct TSizeF {
  float Width = 0;
  float Height = 0;
  bool operator==(const TSizeF&) const = default;
};

struct TRectF {
  float Left = 0;
  float Top = 0;
  float Right = 0;
  float Bottom = 0;
  constexpr TRectF() = default;
  constexpr TRectF(float l, float t, float r, float b) : Left(l), Top(t), Right(r), Bottom(b) {}
  static constexpr TRectF FromSize(float x, float y, float w, float h) {
    return {x, y, x + w, y + h};
  }
  bool operator==(const TRectF&) const = default;
  float Width() const { return Right - Left; }
  float Height() const { return Bottom - Top; }
  bool IsEmpty() const { return Right <= Left || Bottom <= Top; }
  // Half-open: the right and bottom edges do not belong to the rectangle.
  bool Contains(const TPointF& p) const {
    return p.X >= Left && p.X < Right && p.Y >= Top && p.Y < Bottom;
  }
  TRectF Inflated(float dx, float dy) const { return {Left - dx, Top - dy, Right + dx, Bottom + dy}; }
  TRectF Offset(float dx, float dy) const { return {Left + dx, Top + dy, Right + dx, Bottom + dy}; }
  TRectF Intersect(const TRectF& o) const;
  TRectF Union(const TRectF& o) const;
};

inline TRectF TRectF::Intersect(const TRectF& o) const {
  TRectF r{std::fmax(Left, o.Left), std::fmax(Top, o.Top), std::fmin(Right, o.Right),
           std::fmin(Bottom, o.Bottom)};
  if (r.IsEmpty()) return {};
  return r;
}

inline TRectF TRectF::Union(const TRectF& o) const {
  if (IsEmpty()) return o;
  if (o.IsEmpty()) return *this;
  return {std::fmin(Left, o.Left), std::fmin(Top, o.Top), std::fmax(Right, o.Right),
          std::fmax(Bottom, o.Bottom)};
}

// ---------------------------------------------------------------- colours

// 32-bit ARGB, alpha in the top byte.
using TAlphaColor = std::uint32_t;

namespace TAlphaColors {
inline constexpr TAlphaColor Null = 0x00000000;
inline constexpr TAlphaColor Black = 0xFF000000;
inline constexpr TAlphaColor White = 0xFFFFFFFF;
inline constexpr TAlphaColor Gold = 0xFFFFD700;
inline constexpr TAlphaColor Red = 0xFFFF0000;
inline constexpr TAlphaColor Darkred = 0xFF8B0000;
inline constexpr TAlphaColor Aliceblue = 0xFFF0F8FF;
inline constexpr TAlphaColor Lightsteelblue = 0xFFB0C4DE;
inline constexpr TAlphaColor Slategray = 0xFF708090;
inline constexpr TAlphaColor Yellow = 0xFFFFFF00;
inline constexpr TAlphaColor Tomato = 0xFFFF6347;
inline constexpr TAlphaColor Mediumvioletred = 0xFFC71585;
inline constexpr TAlphaColor Brown = 0xFFA52A2A;
inline constexpr TAlphaColor Silver = 0xFFC0C0C0;
inline constexpr TAlphaColor Gray = 0xFF808080;
inline constexpr TAlphaColor Orange = 0xFFFFA500;
}  // namespace TAlphaColors

inline constexpr std::uint8_t AlphaOf(TAlphaColor c) { return static_cast<std::uint8_t>(c >> 24); }
inline constexpr TAlphaColor WithAlpha(TAlphaColor c, std::uint8_t a) {
  return (c & 0x00FFFFFFu) | (static_cast<TAlphaColor>(a) << 24);
}

// ---------------------------------------------------------------- input

enum class TMouseButton { mbLeft, mbRight, mbMiddle };

// A set of modifier and button states, as bits.
struct TShiftState {
  enum Bit : unsigned { ssShift = 1, ssAlt = 2, ssCtrl = 4, ssLeft = 8, ssRight = 16, ssMiddle = 32, ssDouble = 64 };
  unsigned Bits = 0;
  bool Has(Bit b) const { return (Bits & b) != 0; }
  // No Shift, Alt or Ctrl held (buttons may be).
  bool NoModifiers() const { return (Bits & (ssShift | ssAlt | ssCtrl)) == 0; }
  bool operator==(const TShiftState&) const = default;
};

// Cursor identifiers, numbered as the classic desktop cursor constants so
// that a stored layout's `Cursor = -2` reads as the arrow.
using TCursor = int;
inline constexpr TCursor crDefault = 0;
inline constexpr TCursor crArrow = -2;
inline constexpr TCursor crCross = -3;
inline constexpr TCursor crIBeam = -4;
inline constexpr TCursor crSizeNESW = -6;
inline constexpr TCursor crSizeNS = -7;
inline constexpr TCursor crSizeNWSE = -8;
inline constexpr TCursor crSizeWE = -9;
inline constexpr TCursor crHandPoint = -21;
inline constexpr TCursor crSizeAll = -22;

enum class TWindowState { wsNormal, wsMinimized, wsMaximized };
enum class TFmxFormBorderStyle { None, Single, Sizeable, ToolWindow, SizeToolWin };

// ---------------------------------------------------------------- errors

// Every error the framework raises derives from this.
class EFmxError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A stored layout or style could not be read.
class EReadError : public EFmxError {
 public:
  using EFmxError::EFmxError;
};

// A style file handed to the style manager could not be used.
class EStyleError : public EFmxError {
 public:
  using EFmxError::EFmxError;
};

}  // namespace fmx
