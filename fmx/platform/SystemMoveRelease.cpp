/*
 * Remembers the buttons, place and modifiers of the latest mouse event, so that the form can be
 * given a release at that place for buttons handed over, and Follow can then report the window
 * system's own late release as already given.
 */
#include "fmx/platform/SystemMoveRelease.h"

#include <QMouseEvent>
#include <exception>

#include "fmx/platform/QtInput.h"

namespace fmx::platform {

bool TSystemMoveRelease::Follow(const QEvent& e) {
  switch (e.type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove: {
      const auto& m = static_cast<const QMouseEvent&>(e);
      held_ = m.buttons();
      pos_ = m.position();
      modifiers_ = m.modifiers();
      // A new press ends the wait for a late release; a mere move keeps it.
      if (e.type() != QEvent::MouseMove) handedOver_ = Qt::NoButton;
      return false;
    }
    case QEvent::MouseButtonRelease: {
      const auto& m = static_cast<const QMouseEvent&>(e);
      held_ = m.buttons();
      if (!(handedOver_ & m.button())) return false;
      handedOver_ &= ~m.button();
      return true;
    }
    default:
      return false;
  }
}

void TSystemMoveRelease::Release(IFormWindowHost* const& host) {
  const Qt::MouseButtons released = handedOver_ & held_;
  // handedOver_ keeps its bits, by which Follow knows the late release.
  held_ &= ~released;
  for (Qt::MouseButton b : {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton}) {
    if (!(released & b) || !host) continue;
    try {
      host->HostMouseUp(*MouseButtonOf(b), ShiftStateOf(modifiers_, held_ | b),
                        static_cast<float>(pos_.x()), static_cast<float>(pos_.y()));
    } catch (const std::exception& error) {
      DialogService().ShowError(error.what());
    }
  }
}

}  // namespace fmx::platform
