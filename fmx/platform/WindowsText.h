// Text across the Windows API: the framework's strings are UTF-8, the
// system's wide strings are UTF-16.
#pragma once

#include <string>

namespace fmx::platform {

// Empty for text that is not valid UTF-8.
std::wstring WideFromUtf8(const std::string& text);
std::string Utf8FromWide(const std::wstring& text);
// The system's description of an error code, without the trailing line break.
std::string SystemMessage(unsigned long error);

}  // namespace fmx::platform
