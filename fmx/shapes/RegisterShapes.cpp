// Stored-layout names of the shapes, text, image and effect classes, and the
// gradient points a layout writes as a collection (the properties themselves
// are the classes' published ones).
#include <functional>
#include <string>

#include "fmx/Effect.h"
#include "fmx/reader/Registry.h"
#include "fmx/reader/Value.h"
#include "fmx/shapes/BlurredEffect.h"
#include "fmx/shapes/CalloutRectangle.h"
#include "fmx/shapes/Ellipse.h"
#include "fmx/shapes/GlowEffect.h"
#include "fmx/shapes/Image.h"
#include "fmx/shapes/InnerGlowEffect.h"
#include "fmx/shapes/Layout.h"
#include "fmx/shapes/Line.h"
#include "fmx/shapes/Path.h"
#include "fmx/shapes/Rectangle.h"
#include "fmx/shapes/ShadowEffect.h"
#include "fmx/shapes/Shape.h"
#include "fmx/shapes/ShapeClasses.h"
#include "fmx/shapes/Text.h"

namespace fmx {
namespace {

// Gradient points are a collection: < item Color = .. Offset = .. end >.
template <class Get>
void GradientPoints(TClassInfo& shape, const std::string& brush, Get get) {
  using TSetter = std::function<void(TShape&, const TValue&)>;
  shape.Prop<TShape>(
      brush + ".Gradient.Points", TSetter([get](TShape& s, const TValue& v) {
        if (v.kind != TValue::Kind::Collection)
          throw EReadError("expected a collection of gradient points");
        TGradient g = get(s).Gradient();
        g.Points.clear();
        for (const auto& item : v.items) {
          TGradientPoint point;
          for (const auto& [name, value] : item) {
            if (name == "Color")
              point.Color = value.AsColor();
            else if (name == "Offset")
              point.Offset = value.AsFloat();
            else
              throw EReadError("unknown property '" + name + "' of a gradient point");
          }
          g.Points.push_back(point);
        }
        get(s).SetGradient(g);
      }));
}

void RegisterShapes(TClassRegistry& r) {
  r.Register<TLayout>();

  TClassInfo& shape = r.RegisterAbstract<TShape>();
  GradientPoints(shape, "Fill", [](TShape& s) -> TBrush& { return s.Fill(); });
  GradientPoints(shape, "Stroke", [](TShape& s) -> TBrush& { return s.Stroke(); });

  // Corners are always drawn round; other corner kinds are read and drawn so.
  r.Register<TRectangle>().Ignore("CornerType");
  r.Register<TCalloutRectangle>();
  r.Register<TEllipse>();
  r.Register<TLine>();
  r.Register<TPath>();
  r.Register<TText>();
  r.Register<TImage>();

  r.RegisterAbstract<TEffect>();
  r.RegisterAbstract<TBlurredEffect>();
  r.Register<TGlowEffect>();
  r.Register<TInnerGlowEffect>();
  r.Register<TShadowEffect>();
}

}  // namespace

void RegisterShapeClasses() {
  static const bool registered = [] {
    RegisterShapes(TClassRegistry::Instance());
    return true;
  }();
  (void)registered;
}

}  // namespace fmx
