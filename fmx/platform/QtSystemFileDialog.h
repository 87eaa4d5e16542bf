// The system's own open-file dialog, where the platform has one.
#pragma once

#include <optional>
#include <string>

#include "fmx/Platform.h"

namespace fmx::platform {

// Shows the system's file dialog modally over the program's windows (which
// go on painting) and returns the chosen file, or an empty string when the
// user cancels; nullopt when the system offers no dialog of its own.
std::optional<std::string> RunSystemFileDialog(const TOpenFileRequest& request);

}  // namespace fmx::platform
