#include "fmx/platform/QtCanvas.h"

#include <QPainterPath>
#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

#include "fmx/EffectBounds.h"
#include "fmx/platform/ImageMemo.h"
#include "fmx/platform/QtBitmap.h"
#include "fmx/platform/QtBlur.h"
#include "fmx/platform/QtEffectMasks.h"
#include "fmx/platform/QtText.h"

namespace fmx::platform {

namespace {

QRectF ToQt(const TRectF& r) {
  return QRectF(r.Left, r.Top, r.Width(), r.Height());
}
QPointF ToQt(TPointF p) {
  return QPointF(p.X, p.Y);
}

QColor WithOpacity(TAlphaColor color, float opacity) {
  QColor c = QColor::fromRgba(color);
  c.setAlphaF(std::clamp(c.alphaF() * opacity, 0.0f, 1.0f));
  return c;
}

QGradientStops Stops(const TGradient& g, float opacity) {
  QGradientStops stops;
  for (const TGradientPoint& p : g.Points)
    stops.push_back({std::clamp<qreal>(p.Offset, 0, 1), WithOpacity(p.Color, opacity)});
  std::stable_sort(stops.begin(), stops.end(), [](const QGradientStop& a, const QGradientStop& b) {
    return a.first < b.first;
  });
  return stops;
}

// A picture scaled to a size.
struct TScaledKey {
  TPictureId picture;
  QSize size;
  bool operator==(const TScaledKey&) const = default;
};

// Scaled pictures are kept for a while: the same picture is stretched to
// the same size on every repaint. A picture not decoded yet is decoded only
// to be scaled, and stays undecoded.
QImage Stretched(const TImageData& picture, QSize size) {
  if (size == picture.Size()) return picture.Image();
  static TImageMemo<TScaledKey> memo(16, std::numeric_limits<qsizetype>::max());
  const TScaledKey key{picture.Id(), size};
  if (const QImage* kept = memo.Find(key)) return *kept;
  QImage scaled = picture.ScaledTo(size);
  memo.Keep(key, scaled);
  return scaled;
}

// The device's pixels per logical unit along each axis.
QPointF DeviceScale(const QTransform& device) {
  return QPointF(std::hypot(device.m11(), device.m12()), std::hypot(device.m21(), device.m22()));
}

// The picture to draw at `size` device pixels: its double-density variant,
// when it has one and the device gives the picture more pixels than its own.
const TImageData& PictureFor(const TImageData& picture, QSizeF size) {
  const QSize own = picture.Size();
  if (size.width() <= own.width() && size.height() <= own.height()) return picture;
  const TImageData* dense = picture.DenseData();
  return dense ? *dense : picture;
}

// The brush for an area painted through `device` (the painter's device
// transform). Pictures ignore `opacity` here: the caller sets the painter's
// opacity for them.
QBrush MakeBrush(const TBrush& brush, const QRectF& area, float opacity, const QTransform& device) {
  switch (brush.Kind()) {
    case TBrushKind::Solid:
      return QBrush(WithOpacity(brush.Color(), opacity));
    case TBrushKind::Gradient: {
      const TGradient& g = brush.Gradient();
      if (g.Points.empty()) return Qt::NoBrush;
      if (g.Style == TGradientStyle::Radial) {
        // The ellipse that fills the area, from its centre outwards.
        QRadialGradient radial(QPointF(0.5, 0.5), 0.5);
        radial.setCoordinateMode(QGradient::ObjectBoundingMode);
        radial.setStops(Stops(g, opacity));
        return QBrush(radial);
      }
      auto at = [&](TPointF p) {
        return QPointF(area.left() + p.X * area.width(), area.top() + p.Y * area.height());
      };
      QLinearGradient linear(at(g.StartPosition), at(g.StopPosition));
      linear.setStops(Stops(g, opacity));
      return QBrush(linear);
    }
    case TBrushKind::Bitmap: {
      const TImageData* picture = brush.Bitmap().Data();
      if (!picture || picture->Size().isEmpty() || area.isEmpty()) return Qt::NoBrush;
      QTransform t = QTransform::fromTranslate(area.left(), area.top());
      if (brush.WrapMode() != TWrapMode::TileStretch) {
        QBrush textured(picture->Image());
        textured.setTransform(t);
        return textured;
      }
      // A texture repeats, so stretching it while painting would blend each
      // edge with the opposite one; scale the picture to the device pixels
      // it will cover instead, and paint it one to one. Those pixels start
      // and end on whole device pixels: a texture placed between them would
      // show its opposite edge in a partly covered row (at a scale of 1.5).
      const QPointF scale = DeviceScale(device);
      bool invertible = false;
      const QTransform toLogical = device.inverted(&invertible);
      const QRect covered = PixelsOf(device.mapRect(area));
      if (!invertible || covered.isEmpty()) return Qt::NoBrush;
      QSize size(std::clamp(covered.width(), 1, 8192), std::clamp(covered.height(), 1, 8192));
      QBrush textured(Stretched(PictureFor(*picture, size), size));
      const QPointF origin = toLogical.map(QPointF(covered.topLeft()));
      t = QTransform::fromTranslate(origin.x(), origin.y());
      t.scale(1 / scale.x(), 1 / scale.y());
      textured.setTransform(t);
      return textured;
    }
    case TBrushKind::None:
    case TBrushKind::Resource:
      break;
  }
  return Qt::NoBrush;
}

QPen MakePen(const TStrokeBrush& stroke, const QRectF& area, float opacity,
             const QTransform& device) {
  QPen pen(MakeBrush(stroke, area, opacity, device), stroke.Thickness());
  pen.setCapStyle(stroke.Cap() == TStrokeCap::Round ? Qt::RoundCap : Qt::FlatCap);
  switch (stroke.Join()) {
    case TStrokeJoin::Miter:
      pen.setJoinStyle(Qt::MiterJoin);
      break;
    case TStrokeJoin::Round:
      pen.setJoinStyle(Qt::RoundJoin);
      break;
    case TStrokeJoin::Bevel:
      pen.setJoinStyle(Qt::BevelJoin);
      break;
  }
  // Dash lengths in units of the line's thickness.
  switch (stroke.Dash()) {
    case TStrokeDash::Solid:
      break;
    case TStrokeDash::Dash:
      pen.setDashPattern({3, 1});
      break;
    case TStrokeDash::Dot:
      pen.setDashPattern({1, 1});
      break;
    case TStrokeDash::DashDot:
      pen.setDashPattern({3, 1, 1, 1});
      break;
    case TStrokeDash::DashDotDot:
      pen.setDashPattern({3, 1, 1, 1, 1, 1});
      break;
  }
  return pen;
}

bool StrokesNothing(const TStrokeBrush& stroke, float opacity) {
  return opacity <= 0 || stroke.Thickness() <= 0 || stroke.PaintsNothing();
}

QPainterPath RoundRectPath(const QRectF& r, qreal rx, qreal ry, TCorners corners) {
  QPainterPath path;
  rx = std::min(rx, r.width() / 2);
  ry = std::min(ry, r.height() / 2);
  if (rx <= 0 || ry <= 0 || corners.Bits == 0) {
    path.addRect(r);
    return path;
  }
  if (corners.Bits == TCorners{}.Bits) {
    path.addRoundedRect(r, rx, ry);
    return path;
  }
  const qreal dx = 2 * rx, dy = 2 * ry;
  const qreal l = r.left(), t = r.top(), rt = r.right(), b = r.bottom();
  if (corners.Has(TCorners::TopLeft)) {
    path.moveTo(l, t + ry);
    path.arcTo(QRectF(l, t, dx, dy), 180, -90);
  } else {
    path.moveTo(l, t);
  }
  if (corners.Has(TCorners::TopRight)) {
    path.lineTo(rt - rx, t);
    path.arcTo(QRectF(rt - dx, t, dx, dy), 90, -90);
  } else {
    path.lineTo(rt, t);
  }
  if (corners.Has(TCorners::BottomRight)) {
    path.lineTo(rt, b - ry);
    path.arcTo(QRectF(rt - dx, b - dy, dx, dy), 0, -90);
  } else {
    path.lineTo(rt, b);
  }
  if (corners.Has(TCorners::BottomLeft)) {
    path.lineTo(l + rx, b);
    path.arcTo(QRectF(l, b - dy, dx, dy), 270, -90);
  } else {
    path.lineTo(l, b);
  }
  path.closeSubpath();
  return path;
}

QPainterPath ToQt(const TPathData& data) {
  QPainterPath path;
  for (const TPathData::Element& e : data.Elements) {
    switch (e.op) {
      case TPathData::Op::MoveTo:
        path.moveTo(ToQt(e.p[0]));
        break;
      case TPathData::Op::LineTo:
        path.lineTo(ToQt(e.p[0]));
        break;
      case TPathData::Op::CurveTo:
        path.cubicTo(ToQt(e.p[0]), ToQt(e.p[1]), ToQt(e.p[2]));
        break;
      case TPathData::Op::Close:
        path.closeSubpath();
        break;
    }
  }
  return path;
}

// The device's size in its own pixels (pictures count pixels, windows
// count device-independent pixels).
QSizeF DevicePixels(const QPaintDevice& device) {
  QSizeF size(device.width(), device.height());
  return device.devType() == QInternal::Image ? size : size * device.devicePixelRatioF();
}

}  // namespace

QRect PixelsOf(const QRectF& r) {
  static constexpr qreal kFar = 1 << 24;
  auto held = [](qreal v) { return v == v ? std::clamp(v, -kFar, kFar) : 0.0; };
  return QRectF(QPointF(held(r.left()), held(r.top())), QPointF(held(r.right()), held(r.bottom())))
      .toAlignedRect();
}

TQtCanvas::TQtCanvas(QPainter& painter) : painter_(&painter) {
  painter_->setRenderHints(
      QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform, true);
}

TQtCanvas::~TQtCanvas() {
  while (!layers_.empty()) PopEffect();
}

// ---------------------------------------------------------------- state

void TQtCanvas::Save() {
  painter_->save();
}
void TQtCanvas::Restore() {
  painter_->restore();
}
void TQtCanvas::Translate(float dx, float dy) {
  painter_->translate(dx, dy);
}
void TQtCanvas::Scale(float sx, float sy) {
  painter_->scale(sx, sy);
}

void TQtCanvas::IntersectClipRect(const TRectF& r) {
  painter_->setClipRect(ToQt(r), painter_->hasClipping() ? Qt::IntersectClip : Qt::ReplaceClip);
}

TRectF TQtCanvas::ClipBounds() const {
  QRectF r;
  if (painter_->hasClipping()) {
    r = painter_->clipBoundingRect();
  } else {
    QRectF whole(QPointF(0, 0), DevicePixels(*painter_->device()));
    bool invertible = false;
    QTransform inverse = painter_->deviceTransform().inverted(&invertible);
    r = invertible ? inverse.mapRect(whole) : QRectF();
  }
  return TRectF::FromSize(static_cast<float>(r.x()), static_cast<float>(r.y()),
                          static_cast<float>(r.width()), static_cast<float>(r.height()));
}

// ---------------------------------------------------------------- shapes

void TQtCanvas::Fill(const QPainterPath& path, const QRectF& area, float opacity,
                     const TBrush& brush) {
  if (opacity <= 0 || brush.PaintsNothing()) return;
  if (brush.Kind() != TBrushKind::Bitmap) {
    QBrush b = MakeBrush(brush, area, opacity, painter_->deviceTransform());
    if (b.style() != Qt::NoBrush) painter_->fillPath(path, b);
    return;
  }
  QBrush b = MakeBrush(brush, area, 1, painter_->deviceTransform());
  if (b.style() == Qt::NoBrush) return;
  painter_->save();
  painter_->setOpacity(painter_->opacity() * std::min(opacity, 1.0f));
  if (brush.WrapMode() == TWrapMode::TileOriginal) {
    // The picture once, at its own size, in the top-left corner.
    const TBitmap& bitmap = brush.Bitmap();
    QPainterPath picture;
    picture.addRect(QRectF(area.topLeft(), QSizeF(bitmap.Width(), bitmap.Height())));
    painter_->fillPath(path.intersected(picture), b);
  } else {
    painter_->fillPath(path, b);
  }
  painter_->restore();
}

void TQtCanvas::Stroke(const QPainterPath& path, const QRectF& area, float opacity,
                       const TStrokeBrush& stroke) {
  if (StrokesNothing(stroke, opacity)) return;
  bool picture = stroke.Kind() == TBrushKind::Bitmap;
  QPen pen = MakePen(stroke, area, picture ? 1 : opacity, painter_->deviceTransform());
  if (pen.brush().style() == Qt::NoBrush) return;
  painter_->save();
  if (picture) painter_->setOpacity(painter_->opacity() * std::min(opacity, 1.0f));
  painter_->strokePath(path, pen);
  painter_->restore();
}

void TQtCanvas::FillRect(const TRectF& r, float xRadius, float yRadius, TCorners corners,
                         float opacity, const TBrush& brush) {
  if (r.IsEmpty()) return;
  QRectF area = ToQt(r);
  Fill(RoundRectPath(area, xRadius, yRadius, corners), area, opacity, brush);
}

void TQtCanvas::DrawRect(const TRectF& r, float xRadius, float yRadius, TCorners corners,
                         float opacity, const TStrokeBrush& stroke) {
  QRectF area = ToQt(r);
  Stroke(RoundRectPath(area, xRadius, yRadius, corners), area, opacity, stroke);
}

void TQtCanvas::DrawRectSides(const TRectF& r, TSides sides, float opacity,
                              const TStrokeBrush& stroke) {
  if (sides.Bits == 0) return;
  QRectF area = ToQt(r);
  if (sides.All()) {
    QPainterPath path;
    path.addRect(area);
    Stroke(path, area, opacity, stroke);
    return;
  }
  // Going round the rectangle, consecutive sides join into one line so that
  // their corner is mitred like a full outline's.
  const TSides::Bit order[4] = {TSides::Top, TSides::Right, TSides::Bottom, TSides::Left};
  const QPointF corner[4] = {area.topLeft(), area.topRight(), area.bottomRight(),
                             area.bottomLeft()};
  int first = 0;
  while (sides.Has(order[first])) ++first;  // a missing side exists: not All()
  QPainterPath path;
  bool drawing = false;
  for (int k = 1; k <= 4; ++k) {
    int i = (first + k) % 4;
    if (!sides.Has(order[i])) {
      drawing = false;
      continue;
    }
    if (!drawing) path.moveTo(corner[i]);
    path.lineTo(corner[(i + 1) % 4]);
    drawing = true;
  }
  Stroke(path, area, opacity, stroke);
}

void TQtCanvas::FillEllipse(const TRectF& r, float opacity, const TBrush& brush) {
  if (r.IsEmpty()) return;
  QRectF area = ToQt(r);
  QPainterPath path;
  path.addEllipse(area);
  Fill(path, area, opacity, brush);
}

void TQtCanvas::DrawEllipse(const TRectF& r, float opacity, const TStrokeBrush& stroke) {
  QRectF area = ToQt(r);
  QPainterPath path;
  path.addEllipse(area);
  Stroke(path, area, opacity, stroke);
}

void TQtCanvas::DrawLine(TPointF a, TPointF b, float opacity, const TStrokeBrush& stroke) {
  QPainterPath path;
  path.moveTo(ToQt(a));
  path.lineTo(ToQt(b));
  Stroke(path, QRectF(ToQt(a), ToQt(b)).normalized(), opacity, stroke);
}

void TQtCanvas::FillPath(const TPathData& data, float opacity, const TBrush& brush) {
  if (data.IsEmpty()) return;
  Fill(ToQt(data), ToQt(data.Bounds()), opacity, brush);
}

void TQtCanvas::DrawPath(const TPathData& data, float opacity, const TStrokeBrush& stroke) {
  if (data.IsEmpty()) return;
  Stroke(ToQt(data), ToQt(data.Bounds()), opacity, stroke);
}

// ---------------------------------------------------------------- text

void TQtCanvas::FillText(const TRectF& r, const std::string& text, const TTextSettings& settings,
                         float opacity) {
  DrawText(*painter_, r, text, settings, opacity);
}

// ---------------------------------------------------------------- pictures

void TQtCanvas::DrawBitmap(const TBitmap& bitmap, const TRectF& source, const TRectF& dest,
                           float opacity, bool highSpeed) {
  const TImageData* data = bitmap.Data();
  if (!data || data->Size().isEmpty() || opacity <= 0 || dest.IsEmpty()) return;
  const QSize own = data->Size();
  const QRectF whole(QPointF(0, 0), QSizeF(own));
  painter_->save();
  painter_->setOpacity(painter_->opacity() * std::min(opacity, 1.0f));
  painter_->setRenderHint(QPainter::SmoothPixmapTransform, !highSpeed);
  // An empty source means the whole picture.
  QRectF from = source.IsEmpty() ? whole : ToQt(source);
  const QPointF scale = DeviceScale(painter_->deviceTransform());
  const QSizeF onDevice(own.width() * dest.Width() / from.width() * scale.x(),
                        own.height() * dest.Height() / from.height() * scale.y());
  const TImageData& picture = PictureFor(*data, onDevice);
  if (&picture != data) {
    const qreal k = static_cast<qreal>(picture.Size().width()) / own.width();
    from = QRectF(from.topLeft() * k, from.size() * k);
  }
  // A whole picture drawn at a fraction of its size is scaled down once and
  // kept (Stretched): smoothing all its pixels on every paint costs seconds
  // for a picture at the size limit.
  const QSize target = PixelsOf(QRectF(QPointF(0, 0), onDevice)).size();
  if (!highSpeed && from == whole && &picture == data && !target.isEmpty() &&
      (target.width() * 2 < own.width() || target.height() * 2 < own.height()) &&
      target.width() <= own.width() && target.height() <= own.height()) {
    const QImage scaled = Stretched(*data, target);
    painter_->drawImage(ToQt(dest), scaled, QRectF(scaled.rect()));
    painter_->restore();
    return;
  }
  painter_->drawImage(ToQt(dest), picture.Image(), from);
  painter_->restore();
}

// ---------------------------------------------------------------- effects

void TQtCanvas::PushEffect(const TEffectSpec& effect, const TRectF& bounds) {
  auto layer = std::make_unique<TLayer>();
  layer->spec = effect;
  layer->spec.softness = DrawnSoftness(effect.softness);
  layer->spec.distance = DrawnDistance(effect.distance);
  layer->below = painter_;
  const QTransform device = painter_->deviceTransform();
  // Device pixels per unit, held to what a screen's scale can be: a control
  // scaled a billion times does not widen its effect as far.
  layer->scale = std::clamp<qreal>(std::sqrt(std::fabs(device.determinant())), 0, kMaxEffectScale);
  if (!(layer->scale == layer->scale)) layer->scale = 1;
  layer->radius = layer->spec.softness * kSoftnessRadius * layer->scale;
  const qreal reach =
      effect.kind == TEffectSpec::Kind::Shadow ? layer->spec.distance * layer->scale : 0;
  const int margin = static_cast<int>(std::ceil(layer->radius + std::fabs(reach))) + 2;
  // Only what can show in the device below needs pixels, plus the reach
  // of the blur so that content just outside still glows in.
  QRectF visible = painter_->hasClipping()
                       ? device.mapRect(painter_->clipBoundingRect())
                       : QRectF(QPointF(0, 0), DevicePixels(*painter_->device()));
  layer->deviceRect =
      PixelsOf(device.mapRect(ToQt(bounds)))
          .adjusted(-margin, -margin, margin, margin)
          .intersected(PixelsOf(visible).adjusted(-margin, -margin, margin, margin));
  if (layer->deviceRect.isEmpty()) layer->deviceRect = QRect(0, 0, 1, 1);
  layer->image = QImage(layer->deviceRect.size(), kBitmapFormat);
  layer->image.fill(Qt::transparent);
  layer->painter = std::make_unique<QPainter>(&layer->image);
  QPainter& p = *layer->painter;
  p.setRenderHints(painter_->renderHints());
  p.setFont(painter_->font());
  const QTransform toLayer =
      QTransform::fromTranslate(-layer->deviceRect.x(), -layer->deviceRect.y());
  if (painter_->hasClipping()) {
    // Keep ClipBounds meaningful for what paints inside the effect, with
    // room for content just outside whose glow reaches in.
    p.setClipRect(toLayer.mapRect(visible.adjusted(-margin, -margin, margin, margin)));
  }
  p.setWorldTransform(device * toLayer);
  painter_ = &p;
  layers_.push_back(std::move(layer));
}

void TQtCanvas::PopEffect() {
  if (layers_.empty()) return;
  std::unique_ptr<TLayer> layer = std::move(layers_.back());
  layers_.pop_back();
  layer->painter->end();
  painter_ = layer->below;
  const TEffectSpec& spec = layer->spec;
  const QImage& content = layer->image;

  // Draw in the device pixels of the painter below.
  painter_->save();
  const qreal dpr = painter_->device()->devicePixelRatioF();
  painter_->setWorldTransform(QTransform::fromScale(1 / dpr, 1 / dpr));
  painter_->setRenderHint(QPainter::SmoothPixmapTransform, false);
  const QPointF at = layer->deviceRect.topLeft();
  switch (spec.kind) {
    case TEffectSpec::Kind::Glow: {
      const QImage mask = BlurredMask(AlphaMask(content, false), layer->radius, 0);
      // A blurred edge is half as dense as the shape; doubling it makes
      // the glow reach its full colour at the edge.
      painter_->drawImage(at, Tinted(mask, spec.color, spec.opacity, 2));
      painter_->drawImage(at, content);
      break;
    }
    case TEffectSpec::Kind::InnerGlow: {
      const QImage mask = BlurredMask(AlphaMask(content, true), layer->radius, 255);
      painter_->drawImage(at, content);
      painter_->drawImage(at, Tint(mask, spec.color, spec.opacity, 2, &content));
      break;
    }
    case TEffectSpec::Kind::Shadow: {
      const QImage mask = BlurredMask(AlphaMask(content, false), layer->radius, 0);
      const qreal angle = spec.direction * std::numbers::pi / 180;
      const QPointF offset(std::cos(angle) * spec.distance * layer->scale,
                           std::sin(angle) * spec.distance * layer->scale);
      painter_->drawImage(at + offset, Tinted(mask, spec.color, spec.opacity, 1));
      painter_->drawImage(at, content);
      break;
    }
    case TEffectSpec::Kind::Blur: {
      QImage blurred = content;
      Blur(blurred, 4, layer->radius, 0);
      painter_->setOpacity(painter_->opacity() * std::clamp(spec.opacity, 0.0f, 1.0f));
      painter_->drawImage(at, blurred);
      break;
    }
  }
  painter_->restore();
}

}  // namespace fmx::platform
