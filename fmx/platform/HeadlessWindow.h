// The window of a form where no Qt application runs, so there is nothing to
// show it on.
#pragma once

#include <memory>

#include "fmx/Platform.h"

namespace fmx::platform {

std::unique_ptr<IFormWindow> CreateHeadlessWindow();

}  // namespace fmx::platform
