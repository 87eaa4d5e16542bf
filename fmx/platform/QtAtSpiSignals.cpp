/*
 * Builds AT-SPI change signals and sends them over the connection of Qt's accessibility bridge. A
 * signal is filled from the interface at the moment of the call, so the control must already have
 * its new name or state. A sink, when set, takes the signal in place of the bus.
 */
#include "fmx/platform/QtAtSpiSignals.h"

#if QT_CONFIG(accessibility_atspi_bridge)
#include <QtGui/private/qguiapplication_p.h>
#include <QtGui/private/qspiaccessiblebridge_p.h>
#include <qpa/qplatformintegration.h>
#include <QAccessible>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusObjectPath>
#include <QDBusVariant>

namespace fmx::platform {

namespace {

TAtSpiSink sink = nullptr;

// Where Qt's bridge puts an object on the bus, and its application.
const QString kObjectPrefix = QStringLiteral("/org/a11y/atspi/accessible/");
const QString kEventObject = QStringLiteral("org.a11y.atspi.Event.Object");

// The cast gives nullptr when the platform's accessibility object is absent or of another kind.
QSpiAccessibleBridge* Bridge() {
  QPlatformIntegration* integration = QGuiApplicationPrivate::platformIntegration();
  return integration ? dynamic_cast<QSpiAccessibleBridge*>(integration->accessibility()) : nullptr;
}

// An object reference (so): the sender's bus name and the object's path.
QVariant Reference(const QString& app, const QString& path) {
  // The structure makes name and path one value of type (so) instead of two separate ones.
  QDBusArgument reference;
  reference.beginStructure();
  reference << app << QDBusObjectPath(path);
  reference.endStructure();
  return QVariant::fromValue(reference);
}

}  // namespace

QDBusMessage AtSpiSignal(QAccessibleInterface& iface, TAtSpiChange change, const QString& app) {
  const QString path = kObjectPrefix + QString::number(QAccessible::uniqueId(&iface));
  const QAccessible::State state = iface.state();
  // type, detail1, detail2, any_data, the application (siiv(so)).
  QString type;
  int detail1 = 0;
  QVariant data;
  QString member = QStringLiteral("StateChanged");
  switch (change) {
    case TAtSpiChange::Name:
      member = QStringLiteral("PropertyChange");
      type = QStringLiteral("accessible-name");
      data = iface.text(QAccessible::Name);
      break;
    case TAtSpiChange::Expanded:
      type = QStringLiteral("expanded");
      detail1 = state.expanded ? 1 : 0;
      data = Reference(app, path);
      break;
  }
  QDBusMessage signal = QDBusMessage::createSignal(path, kEventObject, member);
  // QDBusVariant keeps the fourth argument a variant (v) whether it holds a string or a reference;
  // the bare value would change the signal's signature.
  signal.setArguments({type, detail1, 0, QVariant::fromValue(QDBusVariant(data)),
                       Reference(app, kObjectPrefix + QStringLiteral("root"))});
  return signal;
}

bool SendAtSpiSignal(QAccessibleInterface& iface, TAtSpiChange change) {
  // The sink comes before the checks below, so tests need neither an active screen reader nor a
  // bus.
  if (sink) {
    sink(AtSpiSignal(iface, change, QStringLiteral(":test")));
    return true;
  }
  QSpiAccessibleBridge* bridge = QAccessible::isActive() ? Bridge() : nullptr;
  if (!bridge) return false;
  QDBusConnection bus = bridge->dBusConnection();
  if (!bus.isConnected()) return false;
  // The message is queued without waiting for a reply, so true means handed to the connection, not
  // received.
  bus.send(AtSpiSignal(iface, change, bus.baseService()));
  return true;
}

void SetAtSpiSink(TAtSpiSink s) {
  sink = s;
}

}  // namespace fmx::platform
#endif
