// The running program, as each operating system tells it: one file per
// system defines these (ProcessPosix.cpp, ProcessWindows.cpp).
#pragma once

#include <string>

namespace fmx::platform::os {

// What fmx/Platform.h's functions of the same names say, on this system.
std::string ProgramFile();
void WriteStandardText(const std::string& text, bool toError);

}  // namespace fmx::platform::os
