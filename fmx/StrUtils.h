// Text helpers shared across the framework: trimming, ASCII case folding and
// comparison (stored names are ASCII), sizes for messages.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace fmx {

// Without leading and trailing blanks and control characters (every byte of
// code 32 or below; UTF-8 continuation bytes are all above that, so no
// character is cut apart), in place.
inline std::string_view TrimmedView(std::string_view text) {
  while (!text.empty() && static_cast<unsigned char>(text.front()) <= 32) text.remove_prefix(1);
  while (!text.empty() && static_cast<unsigned char>(text.back()) <= 32) text.remove_suffix(1);
  return text;
}

// The same, as a text of its own.
inline std::string Trim(std::string_view text) {
  return std::string(TrimmedView(text));
}

// ASCII letters lower-cased; other characters kept as they are.
inline std::string LowerCase(std::string_view text) {
  std::string r(text);
  for (char& c : r)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return r;
}

// ASCII case-insensitive equality (names in stored layouts are ASCII).
inline bool SameText(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    char x = a[i], y = b[i];
    if (x >= 'A' && x <= 'Z') x = static_cast<char>(x - 'A' + 'a');
    if (y >= 'A' && y <= 'Z') y = static_cast<char>(y - 'A' + 'a');
    if (x != y) return false;
  }
  return true;
}

// A size for messages: "1 MiB", "64 KiB", or "12 bytes" when it is not a
// whole number of either.
inline std::string DescribeBytes(std::size_t bytes) {
  if (bytes >= (std::size_t{1} << 20) && bytes % (std::size_t{1} << 20) == 0)
    return std::to_string(bytes >> 20) + " MiB";
  if (bytes >= (std::size_t{1} << 10) && bytes % (std::size_t{1} << 10) == 0)
    return std::to_string(bytes >> 10) + " KiB";
  return std::to_string(bytes) + " bytes";
}

}  // namespace fmx
