// Stored-layout names of the shapes, text, image and effect classes and of
// their own properties (the common control properties are registered with
// TControl).
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "fmx/Effect.h"
#include "fmx/reader/PropertyValues.h"
#include "fmx/reader/Registry.h"
#include "fmx/reader/Value.h"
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

void LoadPicture(TBitmap& b, const TValue& v) {
  if (v.kind == TValue::Kind::Binary) {
    if (!v.text.empty())
      b.LoadFromBytes(std::vector<std::uint8_t>(v.text.begin(), v.text.end()), "stored picture");
    return;
  }
  const std::string& path = v.AsString();
  if (!path.empty()) b.LoadFromResource(path);
}

// A picture written as a resource path (''  for none), as raw bytes, or as a
// picture list whose first entry with a picture wins:
//   < item Width = 28 Height = 28 PNG = 'icons/28/bell.png' end >
TBitmap PictureOf(const TValue& v) {
  TBitmap b;
  if (v.kind != TValue::Kind::Collection) {
    LoadPicture(b, v);
    return b;
  }
  for (const auto& item : v.items) {
    for (const auto& [name, value] : item) {
      if (name == "Width" || name == "Height" || name == "Scale") continue;
      if (name != "PNG" && name != "Bitmap" && name != "Picture")
        throw EReadError("unknown property '" + name + "' of a picture list item");
      if (b.IsEmpty()) LoadPicture(b, value);
    }
  }
  return b;
}

const std::initializer_list<std::pair<std::string_view, TBrushKind>> kBrushKinds = {
    {"None", TBrushKind::None},
    {"Solid", TBrushKind::Solid},
    {"Gradient", TBrushKind::Gradient},
    {"Bitmap", TBrushKind::Bitmap},
    {"Resource", TBrushKind::Resource}};

// The properties of a brush reached through `get`, under `prefix`
// ("Fill.Color", "Stroke.Gradient.Points", ...).
template <class T, class Get>
void BrushProps(TClassInfo& info, const std::string& prefix, Get get) {
  Prop<T>(info, prefix + ".Color", [get](T& t, const TValue& v) { get(t).SetColor(v.AsColor()); });
  Prop<T>(info, prefix + ".Kind",
          [get](T& t, const TValue& v) { get(t).SetKind(EnumOf(v, kBrushKinds, "brush kind")); });
  Prop<T>(info, prefix + ".Gradient.Style", [get](T& t, const TValue& v) {
    TGradient g = get(t).Gradient();
    g.Style = EnumOf<TGradientStyle>(
        v, {{"Linear", TGradientStyle::Linear}, {"Radial", TGradientStyle::Radial}},
        "gradient style");
    get(t).SetGradient(g);
  });
  Prop<T>(info, prefix + ".Gradient.Points", [get](T& t, const TValue& v) {
    if (v.kind != TValue::Kind::Collection)
      throw EReadError("expected a collection of gradient points");
    TGradient g = get(t).Gradient();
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
    get(t).SetGradient(g);
  });
  using TCoord = float TPointF::*;
  auto position = [&](const std::string& name, TPointF TGradient::*which, TCoord coord) {
    Prop<T>(info, prefix + ".Gradient." + name, [get, which, coord](T& t, const TValue& v) {
      TGradient g = get(t).Gradient();
      (g.*which).*coord = v.AsFloat();
      get(t).SetGradient(g);
    });
  };
  position("StartPosition.X", &TGradient::StartPosition, &TPointF::X);
  position("StartPosition.Y", &TGradient::StartPosition, &TPointF::Y);
  position("StopPosition.X", &TGradient::StopPosition, &TPointF::X);
  position("StopPosition.Y", &TGradient::StopPosition, &TPointF::Y);
  Prop<T>(info, prefix + ".Bitmap.Bitmap",
          [get](T& t, const TValue& v) { get(t).SetBitmap(PictureOf(v)); });
  Prop<T>(info, prefix + ".Bitmap.WrapMode", [get](T& t, const TValue& v) {
    get(t).SetWrapMode(EnumOf<TWrapMode>(v,
                                         {{"Tile", TWrapMode::Tile},
                                          {"TileOriginal", TWrapMode::TileOriginal},
                                          {"TileStretch", TWrapMode::TileStretch}},
                                         "wrap mode"));
  });
}

template <class T, class Get>
void StrokeProps(TClassInfo& info, const std::string& prefix, Get get) {
  BrushProps<T>(info, prefix, get);
  Prop<T>(info, prefix + ".Thickness",
          [get](T& t, const TValue& v) { get(t).SetThickness(v.AsFloat()); });
  Prop<T>(info, prefix + ".Cap", [get](T& t, const TValue& v) {
    get(t).SetCap(EnumOf<TStrokeCap>(v, {{"Flat", TStrokeCap::Flat}, {"Round", TStrokeCap::Round}},
                                     "stroke cap"));
  });
  Prop<T>(info, prefix + ".Join", [get](T& t, const TValue& v) {
    get(t).SetJoin(EnumOf<TStrokeJoin>(v,
                                       {{"Miter", TStrokeJoin::Miter},
                                        {"Round", TStrokeJoin::Round},
                                        {"Bevel", TStrokeJoin::Bevel}},
                                       "stroke join"));
  });
  Prop<T>(info, prefix + ".Dash", [get](T& t, const TValue& v) {
    get(t).SetDash(EnumOf<TStrokeDash>(v,
                                       {{"Solid", TStrokeDash::Solid},
                                        {"Dash", TStrokeDash::Dash},
                                        {"Dot", TStrokeDash::Dot},
                                        {"DashDot", TStrokeDash::DashDot},
                                        {"DashDotDot", TStrokeDash::DashDotDot}},
                                       "stroke dash"));
  });
}

const std::initializer_list<std::pair<std::string_view, TTextAlign>> kTextAligns = {
    {"Center", TTextAlign::Center},
    {"Leading", TTextAlign::Leading},
    {"Trailing", TTextAlign::Trailing}};

template <class T, class Get>
void TextSettingsProps(TClassInfo& info, const std::string& prefix, Get get) {
  Prop<T>(info, prefix + ".Font.Family",
          [get](T& t, const TValue& v) { get(t).SetFamily(v.AsString()); });
  Prop<T>(info, prefix + ".Font.Size",
          [get](T& t, const TValue& v) { get(t).SetSize(v.AsFloat()); });
  auto style = [get](T& t, const TValue& v) {
    unsigned bits = SetBits(
        v, {{"fsBold", 1}, {"fsItalic", 2}, {"fsUnderline", 4}, {"fsStrikeOut", 8}}, "font style");
    get(t).SetStyle({(bits & 1) != 0, (bits & 2) != 0, (bits & 4) != 0, (bits & 8) != 0});
  };
  Prop<T>(info, prefix + ".Font.Style", style);
  Prop<T>(info, prefix + ".Font.StyleExt", style);
  Prop<T>(info, prefix + ".FontColor",
          [get](T& t, const TValue& v) { get(t).SetFontColor(v.AsColor()); });
  Prop<T>(info, prefix + ".HorzAlign", [get](T& t, const TValue& v) {
    get(t).SetHorzAlign(EnumOf(v, kTextAligns, "text alignment"));
  });
  Prop<T>(info, prefix + ".VertAlign", [get](T& t, const TValue& v) {
    get(t).SetVertAlign(EnumOf(v, kTextAligns, "text alignment"));
  });
  Prop<T>(info, prefix + ".WordWrap",
          [get](T& t, const TValue& v) { get(t).SetWordWrap(v.AsBool()); });
  Prop<T>(info, prefix + ".Trimming", [get](T& t, const TValue& v) {
    get(t).SetTrimming(EnumOf<TTextTrimming>(v,
                                             {{"None", TTextTrimming::None},
                                              {"Character", TTextTrimming::Character},
                                              {"Word", TTextTrimming::Word}},
                                             "trimming"));
  });
}

void RegisterShapes(TClassRegistry& r) {
  r.Register<TLayout>("TLayout", "TControl");

  TClassInfo& shape = r.RegisterAbstract("TShape", "TControl");
  BrushProps<TShape>(shape, "Fill", [](TShape& s) -> TBrush& { return s.Fill(); });
  StrokeProps<TShape>(shape, "Stroke", [](TShape& s) -> TStrokeBrush& { return s.Stroke(); });

  TClassInfo& rect = r.Register<TRectangle>("TRectangle", "TShape");
  Prop<TRectangle>(rect, "XRadius",
                   [](TRectangle& s, const TValue& v) { s.SetXRadius(v.AsFloat()); });
  Prop<TRectangle>(rect, "YRadius",
                   [](TRectangle& s, const TValue& v) { s.SetYRadius(v.AsFloat()); });
  Prop<TRectangle>(rect, "Corners", [](TRectangle& s, const TValue& v) {
    s.SetCorners({SetBits(v,
                          {{"TopLeft", TCorners::TopLeft},
                           {"TopRight", TCorners::TopRight},
                           {"BottomLeft", TCorners::BottomLeft},
                           {"BottomRight", TCorners::BottomRight}},
                          "corner")});
  });
  Prop<TRectangle>(rect, "Sides", [](TRectangle& s, const TValue& v) {
    s.SetSides({SetBits(v,
                        {{"Top", TSides::Top},
                         {"Left", TSides::Left},
                         {"Bottom", TSides::Bottom},
                         {"Right", TSides::Right}},
                        "side")});
  });
  // Corners are always drawn round; other corner kinds are read and drawn so.
  rect.Ignore("CornerType");

  TClassInfo& callout = r.Register<TCalloutRectangle>("TCalloutRectangle", "TRectangle");
  Prop<TCalloutRectangle>(callout, "CalloutWidth", [](TCalloutRectangle& s, const TValue& v) {
    s.SetCalloutWidth(v.AsFloat());
  });
  Prop<TCalloutRectangle>(callout, "CalloutLength", [](TCalloutRectangle& s, const TValue& v) {
    s.SetCalloutLength(v.AsFloat());
  });
  Prop<TCalloutRectangle>(callout, "CalloutOffset", [](TCalloutRectangle& s, const TValue& v) {
    s.SetCalloutOffset(v.AsFloat());
  });
  Prop<TCalloutRectangle>(callout, "CalloutPosition", [](TCalloutRectangle& s, const TValue& v) {
    s.SetCalloutPosition(EnumOf<TCalloutPosition>(v,
                                                  {{"Top", TCalloutPosition::Top},
                                                   {"Left", TCalloutPosition::Left},
                                                   {"Bottom", TCalloutPosition::Bottom},
                                                   {"Right", TCalloutPosition::Right}},
                                                  "callout position"));
  });

  r.Register<TEllipse>("TEllipse", "TShape");

  TClassInfo& line = r.Register<TLine>("TLine", "TShape");
  Prop<TLine>(line, "LineType", [](TLine& s, const TValue& v) {
    s.SetLineType(EnumOf<TLineType>(v,
                                    {{"Diagonal", TLineType::Diagonal},
                                     {"Top", TLineType::Top},
                                     {"Left", TLineType::Left},
                                     {"Bottom", TLineType::Bottom},
                                     {"Right", TLineType::Right}},
                                    "line type"));
  });

  TClassInfo& path = r.Register<TPath>("TPath", "TShape");
  Prop<TPath>(path, "Data", [](TPath& s, const TValue& v) { s.SetData(v.AsString()); });
  Prop<TPath>(path, "WrapMode", [](TPath& s, const TValue& v) {
    s.SetWrapMode(EnumOf<TPathWrapMode>(v,
                                        {{"Original", TPathWrapMode::Original},
                                         {"Fit", TPathWrapMode::Fit},
                                         {"Stretch", TPathWrapMode::Stretch}},
                                        "path wrap mode"));
  });

  TClassInfo& text = r.Register<TText>("TText", "TControl");
  Prop<TText>(text, "Text", [](TText& s, const TValue& v) { s.SetText(v.AsString()); });
  Prop<TText>(text, "AutoSize", [](TText& s, const TValue& v) { s.SetAutoSize(v.AsBool()); });
  TextSettingsProps<TText>(text, "TextSettings",
                           [](TText& s) -> TTextSettings& { return s.TextSettings(); });

  TClassInfo& image = r.Register<TImage>("TImage", "TControl");
  auto picture = [](TImage& s, const TValue& v) { s.SetBitmap(PictureOf(v)); };
  Prop<TImage>(image, "Bitmap", picture);
  Prop<TImage>(image, "MultiResBitmap", picture);
  Prop<TImage>(image, "WrapMode", [](TImage& s, const TValue& v) {
    s.SetWrapMode(EnumOf<TImageWrapMode>(v,
                                         {{"Original", TImageWrapMode::Original},
                                          {"Fit", TImageWrapMode::Fit},
                                          {"Stretch", TImageWrapMode::Stretch},
                                          {"Tile", TImageWrapMode::Tile},
                                          {"Center", TImageWrapMode::Center},
                                          {"Place", TImageWrapMode::Place}},
                                         "image wrap mode"));
  });
  Prop<TImage>(image, "BitmapMargins.Left",
               [](TImage& s, const TValue& v) { s.BitmapMargins().SetLeft(v.AsFloat()); });
  Prop<TImage>(image, "BitmapMargins.Top",
               [](TImage& s, const TValue& v) { s.BitmapMargins().SetTop(v.AsFloat()); });
  Prop<TImage>(image, "BitmapMargins.Right",
               [](TImage& s, const TValue& v) { s.BitmapMargins().SetRight(v.AsFloat()); });
  Prop<TImage>(image, "BitmapMargins.Bottom",
               [](TImage& s, const TValue& v) { s.BitmapMargins().SetBottom(v.AsFloat()); });

  TClassInfo& effect = r.RegisterAbstract("TEffect", "TFmxObject");
  Prop<TEffect>(effect, "Enabled", [](TEffect& e, const TValue& v) { e.SetEnabled(v.AsBool()); });
  Prop<TEffect>(effect, "Trigger", [](TEffect& e, const TValue& v) { e.SetTrigger(v.AsString()); });
  Prop<TEffect>(effect, "TriggerInverse",
                [](TEffect& e, const TValue& v) { e.SetTriggerInverse(v.AsString()); });

  TClassInfo& glow = r.Register<TGlowEffect>("TGlowEffect", "TEffect");
  Prop<TGlowEffect>(glow, "GlowColor",
                    [](TGlowEffect& e, const TValue& v) { e.SetGlowColor(v.AsColor()); });
  Prop<TGlowEffect>(glow, "Softness",
                    [](TGlowEffect& e, const TValue& v) { e.SetSoftness(v.AsFloat()); });
  Prop<TGlowEffect>(glow, "Opacity",
                    [](TGlowEffect& e, const TValue& v) { e.SetOpacity(v.AsFloat()); });

  TClassInfo& inner = r.Register<TInnerGlowEffect>("TInnerGlowEffect", "TEffect");
  Prop<TInnerGlowEffect>(inner, "GlowColor",
                         [](TInnerGlowEffect& e, const TValue& v) { e.SetGlowColor(v.AsColor()); });
  Prop<TInnerGlowEffect>(inner, "Softness",
                         [](TInnerGlowEffect& e, const TValue& v) { e.SetSoftness(v.AsFloat()); });
  Prop<TInnerGlowEffect>(inner, "Opacity",
                         [](TInnerGlowEffect& e, const TValue& v) { e.SetOpacity(v.AsFloat()); });

  TClassInfo& shadow = r.Register<TShadowEffect>("TShadowEffect", "TEffect");
  Prop<TShadowEffect>(shadow, "ShadowColor",
                      [](TShadowEffect& e, const TValue& v) { e.SetShadowColor(v.AsColor()); });
  Prop<TShadowEffect>(shadow, "Distance",
                      [](TShadowEffect& e, const TValue& v) { e.SetDistance(v.AsFloat()); });
  Prop<TShadowEffect>(shadow, "Direction",
                      [](TShadowEffect& e, const TValue& v) { e.SetDirection(v.AsFloat()); });
  Prop<TShadowEffect>(shadow, "Softness",
                      [](TShadowEffect& e, const TValue& v) { e.SetSoftness(v.AsFloat()); });
  Prop<TShadowEffect>(shadow, "Opacity",
                      [](TShadowEffect& e, const TValue& v) { e.SetOpacity(v.AsFloat()); });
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
