#include "fmx/platform/QtText.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPainterPath>
#include <QTextLayout>
#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

#include "fmx/Canvas.h"
#include "fmx/Numbers.h"
#include "fmx/Platform.h"
#include "fmx/platform/QtServices.h"

namespace fmx::platform {

namespace {

// A font is drawn between half a pixel and kMaxFontPixels high, whatever
// size it asks for.
float DrawnSize(const TFont& font) {
  return std::clamp(font.Size == font.Size ? font.Size : 0.0f, 0.5f, kMaxFontPixels);
}

bool FamilyInstalled(const std::string& family) {
  // Asking the font database is slow; captions ask on every paint.
  static std::map<std::string, bool> known;
  auto it = known.find(family);
  if (it != known.end()) return it->second;
  bool installed = QFontDatabase::hasFamily(QString::fromStdString(family));
  known.emplace(family, installed);
  return installed;
}

bool SameFamily(const std::string& a, const char* b) {
  return QString::fromStdString(a).compare(QLatin1String(b), Qt::CaseInsensitive) == 0;
}

// ---------------------------------------------------------------- symbols

bool IsSymbol(char32_t c) {
  return c == U'0' || c == U'1' || c == U'2' || c == U'r' || c == U'4';
}

// Outline of a box, top edge heavier, as window caption glyphs have it.
void DrawBox(QPainter& p, const QRectF& box, qreal edge, qreal top, const QColor& color) {
  p.fillRect(QRectF(box.left(), box.top(), box.width(), top), color);
  p.fillRect(QRectF(box.left(), box.bottom() - edge, box.width(), edge), color);
  p.fillRect(QRectF(box.left(), box.top(), edge, box.height()), color);
  p.fillRect(QRectF(box.right() - edge, box.top(), edge, box.height()), color);
}

// The painter's device pixel grid, for edges that must land on whole device
// pixels at any scale (1.5 included), not only on whole logical pixels.
class TDeviceGrid {
 public:
  explicit TDeviceGrid(const QPainter& p) : toDevice_(p.deviceTransform()) {
    scaleX_ = std::hypot(toDevice_.m11(), toDevice_.m12());
    scaleY_ = std::hypot(toDevice_.m21(), toDevice_.m22());
    bool invertible = false;
    fromDevice_ = toDevice_.inverted(&invertible);
    if (!invertible || scaleX_ <= 0 || scaleY_ <= 0) {
      toDevice_ = fromDevice_ = QTransform();
      scaleX_ = scaleY_ = 1;
    }
  }
  // The device pixel corner nearest to a point.
  QPointF Corner(QPointF p) const {
    const QPointF d = toDevice_.map(p);
    return QPointF(std::round(d.x()), std::round(d.y()));
  }
  // A device point moved by whole device pixels, back in logical units.
  QPointF Logical(QPointF deviceCorner, qreal dx, qreal dy) const {
    return fromDevice_.map(deviceCorner +
                           QPointF(std::round(dx * scaleX_), std::round(dy * scaleY_)));
  }
  // A thickness as a whole number of device pixels, at least `least` logical
  // units' worth, in logical units.
  qreal Thickness(qreal logical, qreal least) const {
    const qreal device = std::max(std::round(least * scaleY_), std::round(logical * scaleY_));
    return std::max<qreal>(1, device) / scaleY_;
  }

 private:
  QTransform toDevice_;
  QTransform fromDevice_;
  qreal scaleX_ = 1;
  qreal scaleY_ = 1;
};

// Draws one symbol in an em box of side s whose top-left is (x, y). Edges
// are snapped to whole device pixels so the glyphs stay crisp at small sizes
// and at fractional scales.
void DrawSymbol(QPainter& p, char32_t c, qreal x, qreal y, qreal s, const QColor& color) {
  const TDeviceGrid grid(p);
  const QPointF origin = grid.Corner(QPointF(x, y));
  auto at = [&](qreal fx, qreal fy) { return grid.Logical(origin, fx * s, fy * s); };
  auto box = [&](qreal l, qreal t, qreal r, qreal b) { return QRectF(at(l, t), at(r, b)); };
  const qreal edge = grid.Thickness(s / 16, 1);
  const qreal top = grid.Thickness(s * 3 / 16, 2);
  p.save();
  switch (c) {
    case U'0': {  // minimize: a short bar near the bottom
      QRectF bar = box(0.25, 0.69, 0.75, 0.69);
      bar.setHeight(grid.Thickness(s / 8, 2));
      p.fillRect(bar, color);
      break;
    }
    case U'1':  // maximize: one box
      DrawBox(p, box(0.19, 0.19, 0.81, 0.81), edge, top, color);
      break;
    case U'2': {  // restore: a box in front of another
      QRectF front = box(0.19, 0.38, 0.69, 0.81);
      QRectF back = box(0.31, 0.19, 0.81, 0.62);
      DrawBox(p, front, edge, top, color);
      QPainterPath visible;
      visible.addRect(back);
      QPainterPath covered;
      covered.addRect(front);
      p.setClipPath(visible.subtracted(covered), Qt::IntersectClip);
      DrawBox(p, back, edge, top, color);
      break;
    }
    case U'r': {  // close: a cross
      QPen pen(color, std::max<qreal>(1.5, s / 8), Qt::SolidLine, Qt::FlatCap);
      p.setPen(pen);
      p.setRenderHint(QPainter::Antialiasing, true);
      p.drawLine(at(0.25, 0.25), at(0.75, 0.75));
      p.drawLine(at(0.75, 0.25), at(0.25, 0.75));
      break;
    }
    case U'4': {  // a triangle pointing right
      QPainterPath tri;
      tri.moveTo(at(0.31, 0.19));
      tri.lineTo(at(0.75, 0.5));
      tri.lineTo(at(0.31, 0.81));
      tri.closeSubpath();
      p.setRenderHint(QPainter::Antialiasing, true);
      p.fillPath(tri, color);
      break;
    }
    default:
      break;
  }
  p.restore();
}

// A text in a symbol family: runs of symbols and runs of ordinary text
// (drawn in the default font) side by side on one line.
struct TSymbolRun {
  bool symbol = false;
  QString text;  // ordinary text
  char32_t code = 0;
  qreal width = 0;
};

struct TSymbolLine {
  std::vector<TSymbolRun> runs;
  qreal width = 0;
  qreal height = 0;
};

TSymbolLine LayoutSymbols(const QString& text, const TFont& font, const QFontMetricsF& fm) {
  TSymbolLine line;
  const qreal s = DrawnSize(font);
  for (char32_t c : text.toUcs4()) {
    if (IsSymbol(c)) {
      line.runs.push_back({true, {}, c, s});
      continue;
    }
    if (line.runs.empty() || line.runs.back().symbol) line.runs.push_back({});
    line.runs.back().text += QString::fromUcs4(&c, 1);
  }
  bool anyText = false;
  for (TSymbolRun& run : line.runs) {
    if (!run.symbol) {
      run.width = fm.horizontalAdvance(run.text);
      anyText = true;
    }
    line.width += run.width;
  }
  line.height = anyText ? std::max<qreal>(s, fm.height()) : s;
  return line;
}

// ---------------------------------------------------------------- text

struct TTextBlock {
  std::vector<QString> lines;
  std::vector<qreal> widths;
  qreal width = 0;
  qreal height = 0;
};

QString Elide(const QString& text, const QFontMetricsF& fm, qreal width, TTextTrimming trimming) {
  if (fm.horizontalAdvance(text) <= width) return text;
  QString elided = fm.elidedText(text, Qt::ElideRight, width);
  if (trimming != TTextTrimming::Word) return elided;
  // Cut at the last whole word that fits instead of inside one.
  QString kept = elided.endsWith(QChar(0x2026)) ? elided.chopped(1) : elided;
  if (kept.size() < text.size() && !text.at(kept.size()).isSpace()) {
    qsizetype space = kept.lastIndexOf(QLatin1Char(' '));
    if (space > 0) kept = kept.left(space);
  }
  while (!kept.isEmpty() && kept.back().isSpace()) kept.chop(1);
  return kept + QChar(0x2026);
}

// What a rectangle of `width` x `height` can show of a text, whatever the
// text's length: as many lines as fit in its height and two more, each at
// most four characters per pixel of its width (and 64 more). Painting cuts
// a text to that before it is laid out: a megabyte of text in a button
// costs what the button shows.
QString ShowablePart(const QString& text, qreal width, qreal height, const QFontMetricsF& fm) {
  static constexpr qreal kFar = 16384;  // beyond any screen
  auto held = [](qreal v) { return v == v ? std::clamp(v, 0.0, kFar) : 0.0; };
  const qreal w = held(width);
  const qreal h = held(height);
  const auto lines = static_cast<qsizetype>(h / std::max<qreal>(1, fm.lineSpacing())) + 2;
  const auto perLine = static_cast<qsizetype>(4 * w) + 64;
  if (text.size() <= lines * perLine) return text;
  // Paragraph by paragraph, each taking at least a line of the room.
  QString shown;
  qsizetype room = lines * perLine;
  for (qsizetype start = 0; room > 0 && start <= text.size();) {
    qsizetype end = text.indexOf(QLatin1Char('\n'), start);
    if (end < 0) end = text.size();
    const qsizetype taken = std::min(end - start, room);
    if (start > 0) shown += QLatin1Char('\n');
    shown += QStringView(text).mid(start, taken);
    room -= std::max(taken, perLine);
    start = end + 1;
  }
  return shown;
}

TTextBlock LayoutText(QString text, const QFont& font, const QFontMetricsF& fm, qreal maxWidth,
                      bool wrap, TTextTrimming trimming, qreal maxHeight) {
  text.remove(QLatin1Char('\r'));
  TTextBlock block;
  const QStringList paragraphs = text.split(QLatin1Char('\n'));
  for (const QString& paragraph : paragraphs) {
    if (!wrap || maxWidth <= 0 || paragraph.isEmpty()) {
      block.lines.push_back(paragraph);
      continue;
    }
    QTextLayout layout(paragraph, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
      line.setLineWidth(maxWidth);
      QString part = paragraph.mid(line.textStart(), line.textLength());
      while (!part.isEmpty() && part.back().isSpace()) part.chop(1);
      block.lines.push_back(part);
    }
    layout.endLayout();
  }
  if (trimming != TTextTrimming::None && maxWidth > 0) {
    if (maxHeight > 0 && block.lines.size() > 1) {
      // The last line that fits takes the rest of the text and ends in an ellipsis.
      // Held to the lines there are (a height of 1e38, or none that is a
      // number, counts as room for all of them or for one).
      const qreal lines = std::floor((maxHeight - fm.height()) / fm.lineSpacing()) + 1;
      const std::size_t fit =
          std::clamp(Saturated<std::size_t>(lines), std::size_t{1}, block.lines.size());
      if (fit < block.lines.size()) {
        QString rest = block.lines[fit - 1];
        for (std::size_t i = fit; i < block.lines.size(); ++i)
          rest += QLatin1Char(' ') + block.lines[i];
        block.lines.resize(fit);
        block.lines.back() = Elide(rest, fm, maxWidth, trimming);
        if (!block.lines.back().endsWith(QChar(0x2026)))
          block.lines.back() = Elide(rest + QChar(0x2026), fm, maxWidth, trimming);
      }
    }
    for (QString& line : block.lines) line = Elide(line, fm, maxWidth, trimming);
  }
  for (const QString& line : block.lines) {
    qreal w = fm.horizontalAdvance(line);
    block.widths.push_back(w);
    block.width = std::max(block.width, w);
  }
  const auto n = static_cast<qreal>(block.lines.size());
  block.height = fm.height() + (n - 1) * fm.lineSpacing();
  return block;
}

qreal AlignOffset(TTextAlign align, qreal room, qreal used) {
  switch (align) {
    case TTextAlign::Leading:
      return 0;
    case TTextAlign::Center:
      return (room - used) / 2;
    case TTextAlign::Trailing:
      return room - used;
  }
  return 0;
}

QColor TextColor(TAlphaColor color, float opacity) {
  QColor c = QColor::fromRgba(color);
  c.setAlphaF(std::clamp(c.alphaF() * opacity, 0.0f, 1.0f));
  return c;
}

void EnsureFonts() {
  // Fonts need the GUI application; painting into a picture may come first.
  if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance())) qt::Initialize();
}

}  // namespace

const std::string& DefaultFontFamily() {
#ifdef Q_OS_WIN
  // Windows' own Simplified Chinese UI families first; WenQuanYi where Wine
  // finds it among the host's fonts.
  static const std::string family = [] {
    for (const char* candidate :
         {"Microsoft YaHei UI", "Microsoft YaHei", "DengXian", "SimSun", "WenQuanYi Micro Hei"})
      if (FamilyInstalled(candidate)) return std::string(candidate);
    return std::string("Microsoft YaHei");
  }();
#else
  static const std::string family = "WenQuanYi Micro Hei";
#endif
  return family;
}

QFont MakeFont(const TFont& font, qreal logicalDpi) {
  std::string family = font.Family;
  if (family.empty() || UsesSymbolGlyphs(family) || !FamilyInstalled(family))
    family = DefaultFontFamily();
  QFont f(QString::fromStdString(family));
  const float size = DrawnSize(font);
  if (std::fabs(size - std::round(size)) < 0.001f)
    f.setPixelSize(static_cast<int>(std::round(size)));
  else
    f.setPointSizeF(size * 72.0 / (logicalDpi > 0 ? logicalDpi : 96));
  f.setBold(font.Style.Bold);
  f.setItalic(font.Style.Italic);
  f.setUnderline(font.Style.Underline);
  f.setStrikeOut(font.Style.StrikeOut);
  return f;
}

bool UsesSymbolGlyphs(const std::string& family) {
  return SameFamily(family, "Webdings") && !FamilyInstalled(family);
}

void DrawText(QPainter& painter, const TRectF& r, const std::string& text,
              const TTextSettings& settings, float opacity) {
  if (text.empty() || opacity <= 0 || AlphaOf(settings.FontColor()) == 0) return;
  EnsureFonts();
  const TFont& tf = settings.Font();
  const QFont font = MakeFont(tf, painter.device()->logicalDpiY());
  const QFontMetricsF fm(font, painter.device());
  const QColor color = TextColor(settings.FontColor(), opacity);
  const QString qtext = ShowablePart(QString::fromStdString(text), r.Width(), r.Height(), fm);
  painter.save();
  painter.setFont(font);
  painter.setPen(color);
  painter.setBrush(Qt::NoBrush);
  if (UsesSymbolGlyphs(tf.Family)) {
    TSymbolLine line = LayoutSymbols(qtext, tf, fm);
    qreal x = r.Left + AlignOffset(settings.HorzAlign(), r.Width(), line.width);
    qreal y = r.Top + AlignOffset(settings.VertAlign(), r.Height(), line.height);
    const qreal size = DrawnSize(tf);
    for (const TSymbolRun& run : line.runs) {
      if (run.symbol)
        DrawSymbol(painter, run.code, x, y + (line.height - size) / 2, size, color);
      else
        painter.drawText(QPointF(x, y + (line.height - fm.height()) / 2 + fm.ascent()), run.text);
      x += run.width;
    }
  } else {
    TTextBlock block = LayoutText(qtext, font, fm, r.Width(), settings.WordWrap(),
                                  settings.Trimming(), r.Height());
    qreal y = r.Top + AlignOffset(settings.VertAlign(), r.Height(), block.height) + fm.ascent();
    for (std::size_t i = 0; i < block.lines.size(); ++i) {
      qreal x = r.Left + AlignOffset(settings.HorzAlign(), r.Width(), block.widths[i]);
      painter.drawText(QPointF(x, y), block.lines[i]);
      y += fm.lineSpacing();
    }
  }
  painter.restore();
}

}  // namespace fmx::platform

namespace fmx::platform {

TSizeF qt::MeasureText(const std::string& text, const TTextSettings& settings, float maxWidth) {
  platform::EnsureFonts();
  const TFont& tf = settings.Font();
  const QFont font = platform::MakeFont(tf);
  const QFontMetricsF fm(font);
  const QString qtext = QString::fromStdString(text);
  if (platform::UsesSymbolGlyphs(tf.Family)) {
    platform::TSymbolLine line = platform::LayoutSymbols(qtext, tf, fm);
    return {static_cast<float>(line.width), static_cast<float>(line.height)};
  }
  platform::TTextBlock block =
      platform::LayoutText(qtext, font, fm, maxWidth, maxWidth > 0, TTextTrimming::None, 0);
  return {static_cast<float>(block.width), static_cast<float>(block.height)};
}

}  // namespace fmx::platform
