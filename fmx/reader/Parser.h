// Parses the text of a stored layout into a TStoredObject tree.
//
// The input is untrusted: it must be valid UTF-8 and stay within the bounds
// of TLoadLimits (size, nesting, string and binary values, time). Every
// error is an EReadError "resource:line:col: message".
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "fmx/LoadLimits.h"
#include "fmx/reader/StoredObject.h"

namespace fmx {

inline constexpr std::size_t kMaxLayoutBytes = TLoadLimits::LayoutBytes;
inline constexpr int kMaxLayoutDepth = TLoadLimits::Depth;

TStoredObject ParseLayout(std::string_view text, const std::string& resourceName);

}  // namespace fmx
