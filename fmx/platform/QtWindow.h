// The window of a form on Qt, and the translation of Qt's input into the
// form's calls.
#pragma once

#include <QCursor>
#include <QWindow>

#include "fmx/platform/Platform.h"

namespace fmx::platform {

// The Qt window behind a form's window; nullptr for the headless stand-in.
QWindow* NativeWindow(IFormWindow& window);

// Qt's cursor shape for a framework cursor.
Qt::CursorShape CursorShape(TCursor cursor);

// The framework's virtual key code for a Qt key (0 when it has none).
int VirtualKey(int qtKey);

}  // namespace fmx::platform
