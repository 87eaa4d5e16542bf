// Text on QPainter: fonts, line layout, trimming, and the symbol glyphs drawn
// in place of a missing Webdings font.
#pragma once

#include <QFont>
#include <QPainter>
#include <string>

#include "fmx/TextSettings.h"
#include "fmx/Types.h"

namespace fmx::platform {

// Used when a font names no family, or one that is not installed: it has
// Latin and Chinese glyphs, so every caption renders the same everywhere.
inline constexpr const char* kDefaultFontFamily = "WenQuanYi Micro Hei";

// The Qt font for a framework font; sizes are pixels on a device of the
// given logical DPI (fractional sizes need it).
QFont MakeFont(const TFont& font, qreal logicalDpi = 96);

// True when text in this family is drawn as the built-in symbols.
bool UsesSymbolGlyphs(const std::string& family);

void DrawText(QPainter& painter, const TRectF& r, const std::string& text,
              const TTextSettings& settings, float opacity);

}  // namespace fmx::platform
