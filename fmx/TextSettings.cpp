/*
 * Publishes the text settings as a table of named properties, each tied to a getter, a setter and
 * a styled-setting group. The entries use the setters of TTextSettings, so a change made through
 * them raises OnChanged just as a direct call does. The font style travels as a bit set, which two
 * helpers convert from and to TFontStyles.
 */
#include "fmx/TextSettings.h"

#include "fmx/Properties.h"

namespace fmx {

namespace {

TValueNames TextAlignNames() {
  return TValueNames::Of<TTextAlign>("text alignment", {{"Center", TTextAlign::Center},
                                                        {"Leading", TTextAlign::Leading},
                                                        {"Trailing", TTextAlign::Trailing}});
}

// Bold with Underline gives 1 + 4 = 5. The masks must match SetFontStyleBits and the names listed
// for Font.Style, or one style would be taken for another.
unsigned FontStyleBits(const TTextSettings& s) {
  const TFontStyles& f = s.Font().Style;
  return (f.Bold ? 1u : 0u) | (f.Italic ? 2u : 0u) | (f.Underline ? 4u : 0u) |
         (f.StrikeOut ? 8u : 0u);
}

// Replaces all four flags in one SetStyle call, so OnChanged runs at most once; bits above 8 are
// ignored.
void SetFontStyleBits(TTextSettings& s, unsigned bits) {
  s.SetStyle({(bits & 1) != 0, (bits & 2) != 0, (bits & 4) != 0, (bits & 8) != 0});
}

}  // namespace

// Each setting belongs to the styled setting that decides whether the style
// or the control supplies it.
const TPropertyTable& TTextSettings::Properties() {
  using S = TTextSettings;
  using G = TStyledSettings;
  // Built on the first call and shared by later ones, so the returned reference stays valid.
  static const TPropertyTable table =
      TPropertyTable::Of<S>()
          .String(
              "Font.Family", [](const S& s) { return s.Font().Family; }, &S::SetFamily)
          .InGroup(G::Family)
          .Float(
              "Font.Size", [](const S& s) { return s.Font().Size; }, &S::SetSize)
          .InGroup(G::Size)
          .Set("Font.Style",
               TValueNames::Of<unsigned>(
                   "font style",
                   {{"fsBold", 1}, {"fsItalic", 2}, {"fsUnderline", 4}, {"fsStrikeOut", 8}}),
               FontStyleBits, SetFontStyleBits)
          .InGroup(G::Style)
          .Alias("Font.StyleExt", "Font.Style")
          .Color("FontColor", &S::FontColor, &S::SetFontColor)
          .InGroup(G::FontColor)
          .Enum("HorzAlign", TextAlignNames(), &S::HorzAlign, &S::SetHorzAlign)
          .InGroup(G::Other)
          .Enum("VertAlign", TextAlignNames(), &S::VertAlign, &S::SetVertAlign)
          .InGroup(G::Other)
          .Bool("WordWrap", &S::WordWrap, &S::SetWordWrap)
          .InGroup(G::Other)
          .Enum("Trimming",
                TValueNames::Of<TTextTrimming>("trimming", {{"None", TTextTrimming::None},
                                                            {"Character", TTextTrimming::Character},
                                                            {"Word", TTextTrimming::Word}}),
                &S::Trimming, &S::SetTrimming)
          .InGroup(G::Other);
  return table;
}

}  // namespace fmx
