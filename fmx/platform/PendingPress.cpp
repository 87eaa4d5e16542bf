/*
 * Keeps at most one mouse press and later hands it to the form's host as a mouse-down.
 */
#include "fmx/platform/PendingPress.h"

#include "fmx/platform/QtInput.h"

namespace fmx::platform {

bool TPendingPress::Hold(const QMouseEvent& press) {
  const std::optional<TMouseButton> button = MouseButtonOf(press.button());
  if (!button) return false;
  // The pressed button is added to buttons() so that the shift state is sure to include it. A
  // press still held is overwritten.
  press_ = TPress{*button, ShiftStateOf(press.modifiers(), press.buttons() | press.button()),
                  press.position()};
  return true;
}

void TPendingPress::Flush(IFormWindowHost* host) {
  if (!press_ || !host) return;
  const TPress press = *press_;
  // Cleared before the call, so that a Flush nested in the host's handler cannot deliver the same
  // press twice.
  press_.reset();
  host->HostMouseDown(press.button, press.shift, static_cast<float>(press.pos.x()),
                      static_cast<float>(press.pos.y()), false);
}

}  // namespace fmx::platform
