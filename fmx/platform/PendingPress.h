// A press the form gets only once it is known not to be a double click.
#pragma once

#include <QMouseEvent>
#include <optional>

#include "fmx/Platform.h"

namespace fmx::platform {

// Qt follows the second press of a double click at once with a double-click
// event. The form wants that press as the double click itself, so a press
// waits here until the next event shows which it was: anything but a double
// click gives it to the form first, a double click stands in its place.
class TPendingPress {
 public:
  // Holds a press; false for a button the form does not know.
  bool Hold(const QMouseEvent& press);
  // A double click came: it stands for the press held.
  void Drop() { press_.reset(); }
  // Gives the press held, if any, to the form (none when `host` is gone).
  void Flush(IFormWindowHost* host);

 private:
  struct TPress {
    TMouseButton button;
    TShiftState shift;
    QPointF pos;
  };
  std::optional<TPress> press_;
};

}  // namespace fmx::platform
