// Path data: bounds and the SVG-like text form that stored layouts and
// styles use for shapes.
#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <numbers>
#include <string>

#include "fmx/Canvas.h"
#include "fmx/Numbers.h"

namespace fmx {

// The box spans control points as well as end points, so it can be larger than the drawn curve. A
// curve from (0,0) to (10,0) with controls (0,10) and (10,10) gives Bottom 10, though the curve
// itself reaches only 7.5. A path without points returns the rectangle as it was
// default-constructed.
TRectF TPathData::Bounds() const {
  bool any = false;
  TRectF r;
  auto add = [&](TPointF p) {
    // The first point sets all four edges, so the rectangle's starting value never takes part in
    // the min and max.
    if (!any) {
      r = {p.X, p.Y, p.X, p.Y};
      any = true;
      return;
    }
    r.Left = std::min(r.Left, p.X);
    r.Top = std::min(r.Top, p.Y);
    r.Right = std::max(r.Right, p.X);
    r.Bottom = std::max(r.Bottom, p.Y);
  };
  for (const Element& e : Elements) {
    switch (e.op) {
      case Op::MoveTo:
      case Op::LineTo:
        add(e.p[0]);
        break;
      case Op::CurveTo:
        add(e.p[0]);
        add(e.p[1]);
        add(e.p[2]);
        break;
      case Op::Close:
        break;
    }
  }
  return r;
}

namespace {

// Reads path text one token at a time and turns it into elements, keeping
// the current point, the start of the subpath and the last control point
// (for the smooth curve commands).
class TPathParser {
 public:
  explicit TPathParser(const std::string& text) : text_(text) {}

  // Each pass handles one command with one set of its numbers. "M1 2 3 4" therefore moves to (1,2)
  // and then, as the letter is missing, draws a line to (3,4). The result is moved out at the end,
  // so a parser is good for one run.
  TPathData Run() {
    SkipSeparators();
    while (pos_ < text_.size()) {
      char c = text_[pos_];
      if (!std::isalpha(static_cast<unsigned char>(c))) {
        if (command_ == 0) Fail("a command letter was expected");
        // Coordinates without a letter repeat the last command; after a
        // move they are lines.
        if (command_ == 'M') command_ = 'L';
        if (command_ == 'm') command_ = 'l';
        // A close reads no numbers, so repeating it would leave pos_ where it is and the loop
        // would never end.
        if (command_ == 'Z' || command_ == 'z') Fail("numbers after a close command");
      } else {
        command_ = c;
        ++pos_;
      }
      Command(command_);
      SkipSeparators();
    }
    return std::move(path_);
  }

 private:
  [[noreturn]] void Fail(const std::string& why) const {
    throw EFmxError("Invalid path data at position " + std::to_string(pos_ + 1) + ": " + why);
  }

  void SkipSeparators() {
    while (pos_ < text_.size() &&
           (std::isspace(static_cast<unsigned char>(text_[pos_])) || text_[pos_] == ','))
      ++pos_;
  }

  // Finds the extent of the number by hand, then converts exactly that range. A number ends where
  // the next character cannot continue it, so "10-5" reads as 10 and -5, and "1.5.5" as 1.5 and
  // .5.
  float Number() {
    SkipSeparators();
    if (pos_ >= text_.size()) Fail("a number was expected");
    std::size_t start = pos_;
    std::size_t p = pos_;
    auto digits = [&] {
      std::size_t from = p;
      while (p < text_.size() && std::isdigit(static_cast<unsigned char>(text_[p]))) ++p;
      return p > from;
    };
    if (text_[p] == '+' || text_[p] == '-') ++p;
    bool whole = digits();
    bool fraction = false;
    if (p < text_.size() && text_[p] == '.') {
      ++p;
      fraction = digits();
    }
    if (!whole && !fraction) Fail("a number was expected");
    // The exponent is taken only if a digit follows it; otherwise the letter stays in the text and
    // is read as a command.
    if (p < text_.size() && (text_[p] == 'e' || text_[p] == 'E')) {
      std::size_t e = p + 1;
      if (e < text_.size() && (text_[e] == '+' || text_[e] == '-')) ++e;
      if (e < text_.size() && std::isdigit(static_cast<unsigned char>(text_[e]))) {
        p = e;
        digits();
      }
    }
    // from_chars rejects a leading '+'.
    std::size_t from = text_[start] == '+' ? start + 1 : start;
    double value = 0;
    auto [end, ec] = std::from_chars(text_.data() + from, text_.data() + p, value);
    // The value must also fit a float: 1e39 is a valid double but is refused here.
    if (ec != std::errc() || end != text_.data() + p || !std::isfinite(static_cast<float>(value)))
      Fail("the number is out of range");
    // The position moves only on success, so a failure above reports where the number starts.
    pos_ = p;
    return static_cast<float>(value);
  }

  // Reads a single character, not a number, because flags may be written without separators:
  // "0110" is flag 0, flag 1 and then the number 10.
  bool Flag() {
    SkipSeparators();
    if (pos_ < text_.size() && (text_[pos_] == '0' || text_[pos_] == '1'))
      return text_[pos_++] == '1';
    Fail("an arc flag (0 or 1) was expected");
  }

  // Relative points count from current_, which changes only once the whole command has been read,
  // so all the points of one 'c' are offsets from the same place.
  TPointF Point(bool relative) {
    float x = Number();
    float y = Number();
    return relative ? TPointF{current_.X + x, current_.Y + y} : TPointF{x, y};
  }

  void EnsureStarted() {
    // A drawing command without a move starts at the current point.
    if (!open_) {
      path_.MoveTo(current_);
      start_ = current_;
      open_ = true;
    }
  }

  void Line(TPointF p) {
    EnsureStarted();
    path_.LineTo(p);
    current_ = p;
    lastControl_ = p;
  }

  void Cubic(TPointF c1, TPointF c2, TPointF p) {
    EnsureStarted();
    path_.CurveTo(c1, c2, p);
    current_ = p;
    lastControl_ = c2;
  }

  // Raises the quadratic to an equal cubic, whose controls lie two thirds of the way from each end
  // point to q. From (0,0) over q (3,3) to (6,0) they are (2,2) and (4,2).
  void Quadratic(TPointF q, TPointF p) {
    TPointF p0 = current_;
    TPointF c1{p0.X + 2.f / 3.f * (q.X - p0.X), p0.Y + 2.f / 3.f * (q.Y - p0.Y)};
    TPointF c2{p.X + 2.f / 3.f * (q.X - p.X), p.Y + 2.f / 3.f * (q.Y - p.Y)};
    Cubic(c1, c2, p);
    // Cubic has remembered c2, but a following T has to mirror the quadratic's own control point,
    // so that is kept apart.
    lastQuad_ = q;
  }

  // Mirrors a control point through the current point, which keeps the tangent going straight on:
  // with the current point at (10,0), (8,4) becomes (12,-4).
  TPointF Reflect(TPointF control) const {
    return {2 * current_.X - control.X, 2 * current_.Y - control.Y};
  }

  void Arc(float rx, float ry, float angleDeg, bool large, bool sweep, TPointF to);

  void Command(char c) {
    bool rel = std::islower(static_cast<unsigned char>(c)) != 0;
    char up = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    // The earlier command is saved before it is overwritten, because S and T depend on what came
    // just before them.
    char previous = previousUpper_;
    previousUpper_ = up;
    switch (up) {
      case 'M': {
        TPointF p = Point(rel);
        path_.MoveTo(p);
        current_ = start_ = lastControl_ = p;
        open_ = true;
        break;
      }
      case 'L':
        Line(Point(rel));
        break;
      case 'H': {
        float x = Number();
        Line({rel ? current_.X + x : x, current_.Y});
        break;
      }
      case 'V': {
        float y = Number();
        Line({current_.X, rel ? current_.Y + y : y});
        break;
      }
      case 'C': {
        // Each point is read in a statement of its own, since C++ does not fix the order in which
        // function arguments are evaluated. Only the last read may stand inside the call.
        TPointF c1 = Point(rel);
        TPointF c2 = Point(rel);
        Cubic(c1, c2, Point(rel));
        break;
      }
      case 'S': {
        // Only a preceding C or S leaves a control point to mirror; after any other command the
        // first control is the current point.
        TPointF c1 = (previous == 'C' || previous == 'S') ? Reflect(lastControl_) : current_;
        TPointF c2 = Point(rel);
        Cubic(c1, c2, Point(rel));
        break;
      }
      case 'Q': {
        TPointF q = Point(rel);
        Quadratic(q, Point(rel));
        break;
      }
      case 'T': {
        TPointF q = (previous == 'Q' || previous == 'T') ? Reflect(lastQuad_) : current_;
        Quadratic(q, Point(rel));
        break;
      }
      case 'A': {
        float rx = Number();
        float ry = Number();
        float angle = Number();
        bool large = Flag();
        bool sweep = Flag();
        Arc(rx, ry, angle, large, sweep, Point(rel));
        break;
      }
      case 'Z':
        // A close with no open subpath adds no element. Either way the current point returns to
        // the subpath's start, from which relative commands then count.
        if (open_) path_.ClosePath();
        current_ = lastControl_ = start_;
        open_ = false;
        break;
      default:
        // The letter has already been consumed; stepping back makes the message point at it.
        --pos_;
        Fail(std::string("unknown command '") + c + "'");
    }
  }

  const std::string& text_;
  std::size_t pos_ = 0;
  char command_ = 0;
  char previousUpper_ = 0;
  bool open_ = false;
  TPointF current_;
  TPointF start_;
  TPointF lastControl_;
  TPointF lastQuad_;
  TPathData path_;
};

// Elliptical arc from the current point, turned into cubic pieces of at
// most a quarter turn each.
void TPathParser::Arc(float rxIn, float ryIn, float angleDeg, bool large, bool sweep, TPointF to) {
  TPointF from = current_;
  double rx = std::fabs(rxIn);
  double ry = std::fabs(ryIn);
  // Handled first because the divisions below need nonzero radii and distinct end points. Equal
  // end points still add a line of zero length.
  if (rx == 0 || ry == 0 || (from.X == to.X && from.Y == to.Y)) {
    Line(to);
    return;
  }
  const double pi = std::numbers::pi;
  double phi = angleDeg * pi / 180;
  double cosPhi = std::cos(phi), sinPhi = std::sin(phi);
  // Half the chord, turned into the ellipse's own axes. Seen from the chord's midpoint the arc
  // starts at (x1, y1) and ends at (-x1, -y1).
  double dx = (from.X - to.X) / 2.0, dy = (from.Y - to.Y) / 2.0;
  double x1 = cosPhi * dx + sinPhi * dy;
  double y1 = -sinPhi * dx + cosPhi * dy;
  double lambda = (x1 * x1) / (rx * rx) + (y1 * y1) / (ry * ry);
  // Above 1 the ellipse is too small to reach both ends, so both radii grow by the same factor.
  // Radii of 5 over a chord of 20 give lambda 4 and become 10.
  if (lambda > 1) {
    rx *= std::sqrt(lambda);
    ry *= std::sqrt(lambda);
  }
  double num = rx * rx * ry * ry - rx * rx * y1 * y1 - ry * ry * x1 * x1;
  double den = rx * rx * y1 * y1 + ry * ry * x1 * x1;
  // Two ellipses pass through both ends, and the flags pick the centre by its sign. After scaling,
  // num is about zero and may round below it, hence the max before the root.
  double coef = std::sqrt(std::max(0.0, num / den)) * (large == sweep ? -1 : 1);
  double cx1 = coef * rx * y1 / ry;
  double cy1 = -coef * ry * x1 / rx;
  double cx = cosPhi * cx1 - sinPhi * cy1 + (from.X + to.X) / 2.0;
  double cy = sinPhi * cx1 + cosPhi * cy1 + (from.Y + to.Y) / 2.0;
  auto angle = [](double ux, double uy, double vx, double vy) {
    return std::atan2(ux * vy - uy * vx, ux * vx + uy * vy);
  };
  double theta = angle(1, 0, (x1 - cx1) / rx, (y1 - cy1) / ry);
  double delta = angle((x1 - cx1) / rx, (y1 - cy1) / ry, (-x1 - cx1) / rx, (-y1 - cy1) / ry);
  // atan2 gives an angle within half a turn either way, while sweep fixes the direction: with
  // sweep set, -90 degrees becomes 270.
  if (!sweep && delta > 0) delta -= 2 * pi;
  if (sweep && delta < 0) delta += 2 * pi;
  // At most a full turn: four quarter arcs (radii far out of range give no
  // angle at all, and one piece).
  int pieces = std::clamp(SaturatedInt(std::ceil(std::fabs(delta) / (pi / 2) - 1e-9)), 1, 4);
  double step = delta / pieces;
  // The control distance that makes a cubic follow a circular arc of this step, about 0.5523 for a
  // quarter turn. It takes the sign of step, so both directions work.
  double k = 4.0 / 3.0 * std::tan(step / 4);
  auto map = [&](double ex, double ey) {
    return TPointF{static_cast<float>(cosPhi * rx * ex - sinPhi * ry * ey + cx),
                   static_cast<float>(sinPhi * rx * ex + cosPhi * ry * ey + cy)};
  };
  for (int i = 0; i < pieces; ++i) {
    double a0 = theta + i * step, a1 = a0 + step;
    double c0 = std::cos(a0), s0 = std::sin(a0), c1 = std::cos(a1), s1 = std::sin(a1);
    // The last piece ends on the given point itself, so rounding cannot shift the point the next
    // command starts from.
    TPointF end = i == pieces - 1 ? to : map(c1, s1);
    Cubic(map(c0 - k * s0, s0 + k * c0), map(c1 + k * s1, s1 - k * c1), end);
  }
}

}  // namespace

// The parser only refers to the text, which outlives this one expression. Empty text gives an
// empty path; malformed text throws EFmxError.
TPathData TPathData::Parse(const std::string& text) {
  return TPathParser(text).Run();
}

}  // namespace fmx
