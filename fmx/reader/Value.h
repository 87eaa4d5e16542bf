// A property value as written in a stored layout.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "fmx/Types.h"

namespace fmx {

struct TValue {
  enum class Kind { Integer, Float, String, Identifier, Set, Collection, Binary };
  // User-provided, so that clang with libstdc++ can complete the recursive
  // item type below (std::pair asks whether TValue is implicitly default
  // constructible while TValue is still being defined).
  TValue() {}
  Kind kind = Kind::Integer;
  long long integer = 0;
  double number = 0;                  // Float (and Integer, as a double)
  std::string text;                   // String, Identifier, Binary (raw bytes)
  std::vector<std::string> set;       // Set: the identifiers between [ ]
  // Collection: < item Prop = value ... end item ... end >
  std::vector<std::vector<std::pair<std::string, TValue>>> items;

  // Conversions raise EReadError with a clear message on a kind mismatch.
  float AsFloat() const;
  int AsInt() const;
  bool AsBool() const;                    // True / False
  const std::string& AsString() const;    // String (Identifier accepted too)
  const std::string& AsIdent() const;     // Identifier
  TAlphaColor AsColor() const;            // claName, xAARRGGBB, $AARRGGBB or an integer
  bool SetHas(const std::string& name) const;
};

// The framework's colour names ("claBlack", "Black"); false when unknown.
bool ColorFromName(const std::string& name, TAlphaColor& color);

}  // namespace fmx
