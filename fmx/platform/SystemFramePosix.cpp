// The X11 and Wayland window managers need nothing of a frameless window
// beyond what Qt tells them: the form hands them moves and resizes itself.
#include "fmx/platform/SystemFrame.h"

namespace fmx::platform {

std::unique_ptr<ISystemFrame> CreateSystemFrame(QWindow&) {
  return nullptr;
}

}  // namespace fmx::platform
