// Fonts and text settings, and which of them a style supplies.
#pragma once

#include <functional>
#include <string>

#include "fmx/ClassDeclaration.h"
#include "fmx/Types.h"

namespace fmx {

class TPropertyTable;

enum class TTextAlign { Center, Leading, Trailing };
enum class TTextTrimming { None, Character, Word };

struct TFontStyles {
  bool Bold = false;
  bool Italic = false;
  bool Underline = false;
  bool StrikeOut = false;
  bool operator==(const TFontStyles&) const = default;
};

struct TFont {
  std::string Family;  // empty: the platform's default family
  float Size = 12;     // pixels
  TFontStyles Style;
  bool operator==(const TFont&) const = default;
};

// Which text settings a styled control takes from its style.
struct TStyledSettings {
  enum Bit : unsigned { Family = 1, Size = 2, Style = 4, FontColor = 8, Other = 16 };
  // Starts with all five bits set, 31, so everything comes from the style until a bit is excluded.
  unsigned Bits = Family | Size | Style | FontColor | Other;
  bool Has(Bit b) const { return (Bits & b) != 0; }
  void Include(Bit b) { Bits |= b; }
  // From 31, excluding Size leaves 29; a bit already clear stays clear.
  void Exclude(Bit b) { Bits &= ~static_cast<unsigned>(b); }
  bool operator==(const TStyledSettings&) const = default;
  // Replaces the default set rather than adding to it, so Of(0) has no bits at all.
  static TStyledSettings Of(unsigned bits) {
    TStyledSettings s;
    s.Bits = bits;
    return s;
  }
};

class TTextSettings {
  FMX_CLASS(TTextSettings, void)
 public:
  // Its published properties (fmx/Properties.h).
  static const TPropertyTable& Properties();
  TTextSettings() = default;
  // Copying is barred, which keeps OnChanged with its own object; Assign transfers the values
  // alone.
  TTextSettings(const TTextSettings&) = delete;
  TTextSettings& operator=(const TTextSettings&) = delete;

  const TFont& Font() const { return font_; }
  void SetFont(const TFont& f) { Change(font_, f); }
  // Edits a copy and passes the whole font to SetFont, so Change can compare old with new; writing
  // to font_ directly would skip the notification.
  void SetFamily(const std::string& family) { TFont f = font_; f.Family = family; SetFont(f); }
  void SetSize(float size) { TFont f = font_; f.Size = size; SetFont(f); }
  void SetStyle(const TFontStyles& style) { TFont f = font_; f.Style = style; SetFont(f); }
  TAlphaColor FontColor() const { return color_; }
  void SetFontColor(TAlphaColor c) { Change(color_, c); }
  TTextAlign HorzAlign() const { return horz_; }
  void SetHorzAlign(TTextAlign a) { Change(horz_, a); }
  TTextAlign VertAlign() const { return vert_; }
  void SetVertAlign(TTextAlign a) { Change(vert_, a); }
  bool WordWrap() const { return wordWrap_; }
  void SetWordWrap(bool w) { Change(wordWrap_, w); }
  TTextTrimming Trimming() const { return trimming_; }
  void SetTrimming(TTextTrimming t) { Change(trimming_, t); }

  // Notifies once, after all six fields are in place, so the handler does not see a mix of old and
  // new. It does so even when nothing differs.
  void Assign(const TTextSettings& o) {
    font_ = o.font_;
    color_ = o.color_;
    horz_ = o.horz_;
    vert_ = o.vert_;
    wordWrap_ = o.wordWrap_;
    trimming_ = o.trimming_;
    Changed();
  }

  std::function<void()> OnChanged;

 private:
  template <class T>
  void Change(T& field, const T& v) {
    // Setting an equal value ends here: SetSize(12) on a new object raises nothing.
    if (field == v) return;
    // Stored before the call, so a handler that reads the getter gets the new value.
    field = v;
    Changed();
  }
  void Changed() {
    // Calling an empty std::function would throw, so an unset handler is passed over.
    if (OnChanged) OnChanged();
  }

  TFont font_;
  TAlphaColor color_ = TAlphaColors::Black;
  TTextAlign horz_ = TTextAlign::Leading;
  TTextAlign vert_ = TTextAlign::Center;
  bool wordWrap_ = false;
  TTextTrimming trimming_ = TTextTrimming::None;
};

}  // namespace fmx
