// The bridge from the framework's accessibility model (fmx/Accessibility.h)
// to Qt's accessibility layer, which speaks to screen readers (AT-SPI on
// Linux).
//
// A form's window answers Qt with an interface of role Window whose
// children are the form's exposed controls; each control gets an interface
// of its own, created when first asked for. Nothing here runs until Qt asks
// for the window's interface, which it does only for a screen reader (or a
// test): until then the framework's change notices cost one pointer test.
#pragma once

#include <QAccessibleInterface>
#include <QWindow>

#include "fmx/Platform.h"

namespace fmx {
class TControl;
}

namespace fmx::platform {

// Makes the window of a form known to Qt's accessibility layer. `host` must
// be a form (TCustomForm).
void RegisterAccessibleWindow(QWindow& window, IFormWindowHost& host);
void UnregisterAccessibleWindow(QWindow& window);

// Sets up Qt's bridge to the accessibility bus, through which screen readers
// find the program. Setting it up waits for the session's message bus (which
// at times has to be started first), so a window calls this once its first
// frame is on the screen rather than before; the bridge answers screen
// readers from then on, and once it is connected the active window and its
// focused control are announced again (they were before anyone listened).
void ConnectScreenReaders();

// Tells screen readers, once Qt has told them the window is active again,
// which control has the focus in it (a screen reader that heard only the
// window would not know where the keys go).
void AnnounceActivatedWindow(QWindow& window);
// Tells screen readers which control has the focus in the active window.
void AnnounceFocusOf(QWindow& window);

// Tells screen readers that a form's window has been shown; an alert's
// window is announced, so that its message is read out.
void AnnounceShownWindow(QWindow& window);

// What a form's window answers for QWindow::accessibleRoot: Qt lists a
// window under the application only when that returns its interface.
QAccessibleInterface* AccessibleRootOf(QWindow& window);

// Change events go to Qt only while a screen reader listens (Qt's
// accessibility is active). Tests on a platform without an accessibility
// bridge (offscreen), where Qt is never active, take them here instead;
// nullptr gives them back to Qt.
using TAccessibilityEventSink = void (*)(QAccessibleEvent* event);
void SetAccessibilityEventSink(TAccessibilityEventSink sink);

// The interface of an exposed control, created on first use; nullptr for a
// control that lies on no registered window.
QAccessibleInterface* AccessibleInterfaceOf(TControl& control);

}  // namespace fmx::platform
