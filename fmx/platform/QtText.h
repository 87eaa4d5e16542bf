// Text on QPainter: fonts, line layout, trimming, and the symbol glyphs drawn
// in place of a missing Webdings font.
#pragma once

#include <QFont>
#include <QPainter>
#include <string>

#include "fmx/TextSettings.h"
#include "fmx/Types.h"

namespace fmx::platform {

// Used when a font names no family, or one that is not installed: a family
// with Latin and Simplified Chinese glyphs, so every caption renders the same
// everywhere. Chosen on purpose rather than left to the system's fallback,
// which may draw the captions with Traditional Chinese or Japanese glyph forms
// (删 as 刪).
const std::string& DefaultFontFamily();

// The largest font drawn, in pixels: larger sizes are drawn at this one.
inline constexpr float kMaxFontPixels = 1024;

// The Qt font for a framework font; sizes are pixels on a device of the
// given logical DPI (fractional sizes need it).
QFont MakeFont(const TFont& font, qreal logicalDpi = 96);

// True when text in this family is drawn as the built-in symbols.
bool UsesSymbolGlyphs(const std::string& family);

void DrawText(QPainter& painter, const TRectF& r, const std::string& text,
              const TTextSettings& settings, float opacity);

}  // namespace fmx::platform
