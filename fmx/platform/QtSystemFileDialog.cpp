// The system's own file dialog through Qt's platform theme, which needs no
// widgets: the Windows dialog, the GTK dialog under the GTK theme, or the
// desktop portal's (which GNOME, KDE and others implement, and which is the
// only way out of a sandbox).
#include <QtGui/private/qguiapplication_p.h>
#include <qpa/qplatformdialoghelper.h>
#include <qpa/qplatformtheme.h>
#include <qpa/qplatformthemefactory_p.h>

#include <QElapsedTimer>
#include <QStringList>
#include <QTimer>
#include <QUrl>
#include <memory>

#ifdef FMX_DESKTOP_PORTAL
#include <QDBusConnection>
#include <QDBusMessage>
#endif

#include "fmx/platform/FileDialog.h"
#include "fmx/platform/QtSystemFileDialog.h"
#include "fmx/platform/QtWindow.h"

namespace fmx::platform {

namespace {

#ifdef FMX_DESKTOP_PORTAL
// Whether the session bus has a desktop portal that opens files. Asking may
// start the portal, which takes a moment; the windows paint meanwhile.
bool FileChooserPortalRuns() {
  QDBusConnection bus = QDBusConnection::sessionBus();
  if (!bus.isConnected()) return false;
  QDBusMessage ask = QDBusMessage::createMethodCall(
      QStringLiteral("org.freedesktop.portal.Desktop"),
      QStringLiteral("/org/freedesktop/portal/desktop"),
      QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Get"));
  ask << QStringLiteral("org.freedesktop.portal.FileChooser") << QStringLiteral("version");
  const QDBusMessage reply = bus.call(ask, QDBus::BlockWithGui, 10000);
  return reply.type() == QDBusMessage::ReplyMessage;
}

// Qt's portal theme, made for its file dialog alone where the program's own
// theme is another (created once; it lives as long as the application).
QPlatformTheme* PortalTheme() {
  static QPlatformTheme* theme =
      QPlatformThemeFactory::create(QStringLiteral("xdgdesktopportal"), QString());
  return theme;
}
#endif

QPlatformFileDialogHelper* HelperOf(QPlatformTheme* theme) {
  if (!theme || !theme->usePlatformNativeDialog(QPlatformTheme::FileDialog)) return nullptr;
  return static_cast<QPlatformFileDialogHelper*>(
      theme->createPlatformDialogHelper(QPlatformTheme::FileDialog));
}

#ifdef FMX_DESKTOP_PORTAL
// The portal theme asks the portal for its version when it is made and
// offers its dialog only once the answer is in.
QPlatformFileDialogHelper* PortalHelper() {
  QPlatformTheme* theme = PortalTheme();
  if (!theme) return nullptr;
  QPlatformFileDialogHelper* helper = HelperOf(theme);
  if (helper) return helper;
  QElapsedTimer waited;
  waited.start();
  QTimer wake;
  wake.start(20);
  RunModalLoop([&] {
    helper = HelperOf(theme);
    return helper || waited.elapsed() > 5000;
  });
  return helper;
}
#endif

std::unique_ptr<QPlatformFileDialogHelper> SystemHelper() {
  if (auto* own = HelperOf(QGuiApplicationPrivate::platformTheme()))
    return std::unique_ptr<QPlatformFileDialogHelper>(own);
#ifdef FMX_DESKTOP_PORTAL
  if (FileChooserPortalRuns()) return std::unique_ptr<QPlatformFileDialogHelper>(PortalHelper());
#endif
  return nullptr;
}

}  // namespace

std::optional<std::string> RunSystemFileDialog(const TOpenFileRequest& request) {
  // The program's windows paint but take no input from here on, the portal's
  // start included.
  TInputBlock block;
  std::unique_ptr<QPlatformFileDialogHelper> helper = SystemHelper();
  if (!helper) return std::nullopt;

  const QUrl folder = QUrl::fromLocalFile(
      QString::fromStdString(FileDialogFolder(request.InitialDir, request.FallbackDir)));
  const QStringList filters =
      QString::fromStdString(FileDialogFilter(request.Filter)).split(QStringLiteral(";;"));
  QSharedPointer<QFileDialogOptions> options = QFileDialogOptions::create();
  options->setWindowTitle(
      QString::fromStdString(request.Title.empty() ? std::string("Open") : request.Title));
  options->setAcceptMode(QFileDialogOptions::AcceptOpen);
  options->setFileMode(QFileDialogOptions::ExistingFile);
  options->setNameFilters(filters);
  options->setInitiallySelectedNameFilter(filters.value(0));
  options->setInitialDirectory(folder);
  helper->setOptions(options);
  helper->setDirectory(folder);
  helper->selectNameFilter(filters.value(0));

  bool answered = false;
  bool accepted = false;
  QObject::connect(helper.get(), &QPlatformDialogHelper::accept, [&] { answered = accepted = true; });
  QObject::connect(helper.get(), &QPlatformDialogHelper::reject, [&] { answered = true; });
  if (!helper->show(Qt::Dialog, Qt::ApplicationModal, DialogParentWindow())) return std::nullopt;
  // Where the system's dialog runs its own loop (Windows, GTK) this returns
  // once it is answered; the portal's answer comes through ours.
  if (!answered) helper->exec();
  RunModalLoop([&answered] { return answered; });
  helper->hide();
  if (!accepted) return std::string();
  const QList<QUrl> chosen = helper->selectedFiles();
  return chosen.isEmpty() ? std::string() : chosen.first().toLocalFile().toStdString();
}

}  // namespace fmx::platform
