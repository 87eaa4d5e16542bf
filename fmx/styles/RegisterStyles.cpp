// Stored-layout names of the style classes: style books, animations and the
// styled controls with their own properties.
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

#include "fmx/Form.h"
#include "fmx/reader/PropertyValues.h"
#include "fmx/reader/Reader.h"
#include "fmx/reader/Registry.h"
#include "fmx/reader/Value.h"
#include "fmx/shapes/ShapeClasses.h"
#include "fmx/styles/Animation.h"
#include "fmx/styles/Button.h"
#include "fmx/styles/Label.h"
#include "fmx/styles/StyleBook.h"
#include "fmx/styles/StyleClasses.h"
#include "fmx/styles/StyledControl.h"

namespace fmx {
namespace {

template <class T>
using TSetter = std::function<void(T&, const TValue&)>;

const std::initializer_list<std::pair<std::string_view, TTextAlign>> kTextAligns = {
    {"Center", TTextAlign::Center},
    {"Leading", TTextAlign::Leading},
    {"Trailing", TTextAlign::Trailing}};

void RegisterTextControl(TClassInfo& info) {
  using T = TTextControl;
  auto ts = [&](const std::string& name, TSetter<TTextSettings> set) {
    info.Prop<T>("TextSettings." + name,
                 TSetter<T>([set](T& t, const TValue& v) { set(t.TextSettings(), v); }));
  };
  info.Prop<T>("Text", TSetter<T>([](T& t, const TValue& v) { t.SetText(v.AsString()); }));
  ts("Font.Family", [](TTextSettings& s, const TValue& v) { s.SetFamily(v.AsString()); });
  ts("Font.Size", [](TTextSettings& s, const TValue& v) { s.SetSize(v.AsFloat()); });
  auto style = [](TTextSettings& s, const TValue& v) {
    unsigned bits = SetBits(
        v, {{"fsBold", 1}, {"fsItalic", 2}, {"fsUnderline", 4}, {"fsStrikeOut", 8}}, "font style");
    s.SetStyle({(bits & 1) != 0, (bits & 2) != 0, (bits & 4) != 0, (bits & 8) != 0});
  };
  ts("Font.Style", style);
  ts("Font.StyleExt", style);
  ts("FontColor", [](TTextSettings& s, const TValue& v) { s.SetFontColor(v.AsColor()); });
  ts("HorzAlign", [](TTextSettings& s, const TValue& v) {
    s.SetHorzAlign(EnumOf(v, kTextAligns, "text alignment"));
  });
  ts("VertAlign", [](TTextSettings& s, const TValue& v) {
    s.SetVertAlign(EnumOf(v, kTextAligns, "text alignment"));
  });
  ts("WordWrap", [](TTextSettings& s, const TValue& v) { s.SetWordWrap(v.AsBool()); });
  ts("Trimming", [](TTextSettings& s, const TValue& v) {
    s.SetTrimming(EnumOf<TTextTrimming>(v,
                                        {{"None", TTextTrimming::None},
                                         {"Character", TTextTrimming::Character},
                                         {"Word", TTextTrimming::Word}},
                                        "trimming"));
  });
  info.Prop<T>(
      "StyledSettings", TSetter<T>([](T& t, const TValue& v) {
        t.SetStyledSettings(TStyledSettings::Of(SetBits(v,
                                                        {{"Family", TStyledSettings::Family},
                                                         {"Size", TStyledSettings::Size},
                                                         {"Style", TStyledSettings::Style},
                                                         {"FontColor", TStyledSettings::FontColor},
                                                         {"Other", TStyledSettings::Other}},
                                                        "styled setting")));
      }));
}

template <class T>
void RegisterAnimationValues(TClassInfo& info, bool color) {
  auto value = [color](const TValue& v) {
    return color ? double(v.AsColor()) : double(v.AsFloat());
  };
  info.Prop<T>("StartValue", TSetter<T>([value](T& a, const TValue& v) {
                 a.SetStartValue(static_cast<decltype(a.StartValue())>(value(v)));
               }));
  info.Prop<T>("StopValue", TSetter<T>([value](T& a, const TValue& v) {
                 a.SetStopValue(static_cast<decltype(a.StopValue())>(value(v)));
               }));
  info.Prop<T>("StartFromCurrent",
               TSetter<T>([](T& a, const TValue& v) { a.SetStartFromCurrent(v.AsBool()); }));
}

void RegisterStyles(TClassRegistry& r) {
  TClassInfo& book = r.Register<TStyleBook>("TStyleBook", "TComponent");
  book.Prop<TStyleBook>("Resource", TSetter<TStyleBook>([](TStyleBook& b, const TValue& v) {
                          b.SetResource(v.AsString());
                        }));
  book.Ignore("UseStyleManager");

  // ---- animations
  using A = TAnimation;
  TClassInfo& anim = r.RegisterAbstract("TAnimation", "TFmxObject");
  anim.Prop<A>("Duration", TSetter<A>([](A& a, const TValue& v) { a.SetDuration(v.AsFloat()); }));
  anim.Prop<A>("Delay", TSetter<A>([](A& a, const TValue& v) { a.SetDelay(v.AsFloat()); }));
  anim.Prop<A>("AutoReverse",
               TSetter<A>([](A& a, const TValue& v) { a.SetAutoReverse(v.AsBool()); }));
  anim.Prop<A>("Loop", TSetter<A>([](A& a, const TValue& v) { a.SetLoop(v.AsBool()); }));
  anim.Prop<A>("Inverse", TSetter<A>([](A& a, const TValue& v) { a.SetInverse(v.AsBool()); }));
  anim.Prop<A>("Enabled", TSetter<A>([](A& a, const TValue& v) { a.SetEnabled(v.AsBool()); }));
  anim.Prop<A>("Trigger", TSetter<A>([](A& a, const TValue& v) { a.SetTrigger(v.AsString()); }));
  anim.Prop<A>("TriggerInverse",
               TSetter<A>([](A& a, const TValue& v) { a.SetTriggerInverse(v.AsString()); }));
  anim.Prop<A>("PropertyName",
               TSetter<A>([](A& a, const TValue& v) { a.SetPropertyName(v.AsString()); }));
  anim.Prop<A>("Interpolation", TSetter<A>([](A& a, const TValue& v) {
                 a.SetInterpolation(
                     EnumOf<TInterpolationType>(v,
                                                {{"Linear", TInterpolationType::Linear},
                                                 {"Quadratic", TInterpolationType::Quadratic},
                                                 {"Cubic", TInterpolationType::Cubic},
                                                 {"Sinusoidal", TInterpolationType::Sinusoidal},
                                                 {"Exponential", TInterpolationType::Exponential},
                                                 {"Back", TInterpolationType::Back}},
                                                "interpolation"));
               }));
  anim.Prop<A>("AnimationType", TSetter<A>([](A& a, const TValue& v) {
                 a.SetAnimationType(EnumOf<TAnimationType>(v,
                                                           {{"In", TAnimationType::In},
                                                            {"Out", TAnimationType::Out},
                                                            {"InOut", TAnimationType::InOut}},
                                                           "animation type"));
               }));
  RegisterAnimationValues<TFloatAnimation>(
      r.Register<TFloatAnimation>("TFloatAnimation", "TAnimation"), false);
  RegisterAnimationValues<TColorAnimation>(
      r.Register<TColorAnimation>("TColorAnimation", "TAnimation"), true);

  // ---- styled controls
  TClassInfo& styled = r.RegisterAbstract("TStyledControl", "TControl");
  styled.Prop<TStyledControl>("StyleLookup",
                              TSetter<TStyledControl>([](TStyledControl& c, const TValue& v) {
                                c.SetStyleLookup(v.AsString());
                              }));
  RegisterTextControl(r.RegisterAbstract("TTextControl", "TStyledControl"));

  TClassInfo& label = r.Register<TLabel>("TLabel", "TTextControl");
  label.Prop<TLabel>(
      "AutoSize", TSetter<TLabel>([](TLabel& l, const TValue& v) { l.SetAutoSize(v.AsBool()); }));
  label.Prop<TLabel>("WordWrap", TSetter<TLabel>([](TLabel& l, const TValue& v) {
                       l.TextSettings().SetWordWrap(v.AsBool());
                     }));

  TClassInfo& button = r.Register<TButton>("TButton", "TTextControl");
  auto stateColor = [&](const std::string& state, TAlphaColor TFontColorForState::*field) {
    button.Prop<TButton>("TextSettings.FontColorForState." + state,
                         TSetter<TButton>([field](TButton& b, const TValue& v) {
                           TFontColorForState c = b.FontColorForState();
                           c.*field = v.AsColor();
                           b.SetFontColorForState(c);
                         }));
  };
  stateColor("Normal", &TFontColorForState::Normal);
  stateColor("Hot", &TFontColorForState::Hot);
  stateColor("Pressed", &TFontColorForState::Pressed);
  stateColor("Focused", &TFontColorForState::Focused);
  button.Ignore("ModalResult");

  // A form's style book is a component of its own layout, bound once the
  // whole layout has been read.
  using F = TCustomForm;
  r.Register<F>("TCustomForm", "TFmxObject")
      .Prop<F>("StyleBook", std::function<void(F&, const TValue&, TReaderContext&)>(
                                [](F& o, const TValue& v, TReaderContext& ctx) {
                                  TWeak<F> form(&o);
                                  ctx.Reference<TStyleBook>(v, [form](TStyleBook* book) {
                                    if (F* live = form.Get()) live->SetStyleBook(book);
                                  });
                                }));
}

}  // namespace

void RegisterStyleClasses() {
  static const bool registered = [] {
    RegisterShapeClasses();
    RegisterStyles(TClassRegistry::Instance());
    return true;
  }();
  (void)registered;
}

}  // namespace fmx
