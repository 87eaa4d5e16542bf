// AT-SPI signals that Qt's own bridge to the accessibility bus (Qt 6.4)
// sends in a form screen readers cannot use, or not at all: its name change
// carries the object where the new name belongs (Orca refuses to speak it),
// and it drops changes of the expanded state. These go out on
// the bridge's own connection, from the path the bridge gives the object,
// shaped as the bridge shapes the signals it gets right.
#pragma once

#include <QtGui/qtguiglobal.h>
#include <QAccessibleInterface>

#if QT_CONFIG(accessibility_atspi_bridge)
#include <QDBusMessage>

namespace fmx::platform {

enum class TAtSpiChange { Name, Expanded };

// The signal for `change` of `iface` as it stands now: for a name, the new
// name is the event's text; for a state, whether the state is now on. `app`
// is the sender's name on the bus (the application's reference).
QDBusMessage AtSpiSignal(QAccessibleInterface& iface, TAtSpiChange change, const QString& app);

// Sends the signal for `change` of `iface` where Qt's bridge is connected
// and a screen reader listens; false when there is no such bridge, so the
// caller leaves the change to Qt.
bool SendAtSpiSignal(QAccessibleInterface& iface, TAtSpiChange change);

// Tests on a platform without the bridge take the signals here instead;
// nullptr gives them back to the bus.
using TAtSpiSink = void (*)(const QDBusMessage& signal);
void SetAtSpiSink(TAtSpiSink sink);

}  // namespace fmx::platform
#endif
