// Parses the text of a stored layout into a TStoredObject tree.
//
// The input is untrusted: it must be valid UTF-8, at most kMaxLayoutBytes
// long and nest blocks and collections at most kMaxLayoutDepth deep. Every
// error is an EReadError "resource:line:col: message".
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "fmx/reader/StoredObject.h"

namespace fmx {

inline constexpr std::size_t kMaxLayoutBytes = 64u * 1024u * 1024u;
inline constexpr int kMaxLayoutDepth = 256;

TStoredObject ParseLayout(std::string_view text, const std::string& resourceName);

}  // namespace fmx
