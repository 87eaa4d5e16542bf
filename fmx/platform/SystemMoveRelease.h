// The release of the buttons held when the window system took over a move
// or a resize of the window.
#pragma once

#include <QEvent>
#include <QPointF>

#include "fmx/Platform.h"

namespace fmx::platform {

// A move or resize the window system took over (a drag of the caption, of an
// edge, or the window menu) keeps the pointer, and with it the release of the
// buttons held, until it ends; the window may never hear of that release. So
// the form is given the release of those buttons as soon as the window has
// handed them over, where the pointer last was, and a release the window
// system sends later is not given again.
class TSystemMoveRelease {
 public:
  // Follows the buttons held and the pointer's place through the window's
  // events; true for a release the form has already been given.
  bool Follow(const QEvent& e);
  // The window system took the pointer: the buttons held now are handed over.
  void HandOver() { handedOver_ |= held_; }
  // Gives the form the release of the buttons handed over and still held.
  // `host` is read again before each: a handler may close the form.
  void Release(IFormWindowHost* const& host);

 private:
  // Buttons whose release the window system keeps.
  Qt::MouseButtons handedOver_;
  // What the latest pointer event told.
  Qt::MouseButtons held_;
  QPointF pos_;
  Qt::KeyboardModifiers modifiers_;
};

}  // namespace fmx::platform
