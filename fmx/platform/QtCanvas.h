// TCanvas on a QPainter: what every control's painting ends up calling.
#pragma once

#include <QImage>
#include <QPainter>
#include <memory>
#include <vector>

#include "fmx/Canvas.h"

namespace fmx::platform {

class TQtCanvas : public TCanvas {
 public:
  // Paints through `painter`, which must stay active while the canvas lives.
  explicit TQtCanvas(QPainter& painter);
  ~TQtCanvas() override;
  TQtCanvas(const TQtCanvas&) = delete;
  TQtCanvas& operator=(const TQtCanvas&) = delete;

  void Save() override;
  void Restore() override;
  void Translate(float dx, float dy) override;
  void Scale(float sx, float sy) override;
  void IntersectClipRect(const TRectF& r) override;
  TRectF ClipBounds() const override;

  void FillRect(const TRectF& r, float xRadius, float yRadius, TCorners corners, float opacity,
                const TBrush& brush) override;
  void DrawRect(const TRectF& r, float xRadius, float yRadius, TCorners corners, float opacity,
                const TStrokeBrush& stroke) override;
  void DrawRectSides(const TRectF& r, TSides sides, float opacity,
                     const TStrokeBrush& stroke) override;
  void FillEllipse(const TRectF& r, float opacity, const TBrush& brush) override;
  void DrawEllipse(const TRectF& r, float opacity, const TStrokeBrush& stroke) override;
  void DrawLine(TPointF a, TPointF b, float opacity, const TStrokeBrush& stroke) override;
  void FillPath(const TPathData& path, float opacity, const TBrush& brush) override;
  void DrawPath(const TPathData& path, float opacity, const TStrokeBrush& stroke) override;

  void FillText(const TRectF& r, const std::string& text, const TTextSettings& settings,
                float opacity) override;

  void DrawBitmap(const TBitmap& bitmap, const TRectF& source, const TRectF& dest, float opacity,
                  bool highSpeed = false) override;

  void PushEffect(const TEffectSpec& effect, const TRectF& bounds) override;
  void PopEffect() override;

  QPainter& Painter() { return *painter_; }

 private:
  // What is painted while an effect is pushed goes into a layer of device
  // pixels; popping runs the effect over it and draws the result below.
  struct TLayer {
    TEffectSpec spec;
    QImage image;
    std::unique_ptr<QPainter> painter;
    QPainter* below = nullptr;
    QRect deviceRect;  // where the layer sits in the device below
    qreal radius = 0;  // blur radius in device pixels
    qreal scale = 1;   // device pixels per unit of the drawing
  };

  void Fill(const QPainterPath& path, const QRectF& area, float opacity, const TBrush& brush);
  void Stroke(const QPainterPath& path, const QRectF& area, float opacity,
              const TStrokeBrush& stroke);

  QPainter* painter_;
  std::vector<std::unique_ptr<TLayer>> layers_;
};

// The whole pixels a rectangle touches. Its edges are held to a range far
// beyond any screen first: a rectangle a style sized at 1e38 has no integer
// edges.
QRect PixelsOf(const QRectF& r);

// Softening of an effect in device pixels of blur per unit of softness.
inline constexpr qreal kSoftnessRadius = 12;
// The most device pixels per unit an effect's reach is scaled by.
inline constexpr qreal kMaxEffectScale = 4;

}  // namespace fmx::platform
