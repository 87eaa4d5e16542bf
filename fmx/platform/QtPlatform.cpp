// Starting Qt, the event loop, embedded resources and files the user names.
#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QPainter>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>

#include "fmx/platform/Platform.h"
#include "fmx/platform/QtBitmap.h"
#include "fmx/platform/QtCanvas.h"
#include "fmx/platform/QtText.h"

namespace fmx::platform {

namespace {

bool EnvSet(const char* name) {
  const char* value = std::getenv(name);
  return value && *value;
}

// Loop bookkeeping, so that a quit asked for before the loop runs is not lost.
int loopDepth = 0;
bool quitPending = false;
int quitCode = 0;

QString ResourceName(const std::string& path) {
  QString name = QString::fromStdString(path);
  if (name.startsWith(QLatin1String(":/"))) return name;
  if (name.startsWith(QLatin1String("qrc:/"))) return name.mid(3);
  if (name.startsWith(QLatin1Char('/'))) return QLatin1Char(':') + name;
  return QLatin1String(":/") + name;
}

}  // namespace

void InitializePlatform() {
  if (QCoreApplication::instance()) return;
  // Without a display Qt would abort; offscreen lets the program (and the
  // tests) run anyway.
  if (!EnvSet("QT_QPA_PLATFORM") && !EnvSet("DISPLAY") && !EnvSet("WAYLAND_DISPLAY"))
    qputenv("QT_QPA_PLATFORM", "offscreen");
  static int argc = 1;
  static char name[] = "velmora";
  static char* argv[] = {name, nullptr};
  // Lives as long as the process: windows and timers may outlive main's
  // locals, and Qt objects must not outlive the application.
  static QApplication* application = new QApplication(argc, argv);
  QFont font = QApplication::font();
  font.setFamily(QString::fromLatin1(kDefaultFontFamily));
  QApplication::setFont(font);
  (void)application;
}

bool PlatformRunning() {
  return qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr;
}

int RunEventLoop() {
  InitializePlatform();
  if (quitPending) {
    quitPending = false;
    return quitCode;
  }
  ++loopDepth;
  int code = QCoreApplication::exec();
  --loopDepth;
  quitPending = false;
  return code;
}

void QuitEventLoop(int code) {
  if (loopDepth == 0) {
    quitPending = true;
    quitCode = code;
    return;
  }
  QCoreApplication::exit(code);
}

void ProcessEvents() {
  if (!QCoreApplication::instance()) return;
  QCoreApplication::sendPostedEvents();
  QCoreApplication::processEvents(QEventLoop::AllEvents);
  // Objects let go of during a handler (stopped timers) are freed here too.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// ---------------------------------------------------------------- resources

std::vector<std::uint8_t> ReadResource(const std::string& path) {
  QString name = ResourceName(path);
  QFile file(name);
  if (path.empty() || !QFileInfo(name).isFile() || !file.open(QIODevice::ReadOnly))
    throw EFmxError("Resource not found: " + path);
  QByteArray bytes = file.readAll();
  return std::vector<std::uint8_t>(bytes.begin(), bytes.end());
}

bool ResourceExists(const std::string& path) {
  return !path.empty() && QFileInfo(ResourceName(path)).isFile();
}

// ---------------------------------------------------------------- user files

std::vector<std::uint8_t> ReadUserFile(const std::string& path, std::size_t maxBytes) {
  namespace fs = std::filesystem;
  auto fail = [&](const std::string& why) -> EFmxError {
    return EFmxError("Cannot read file " + path + ": " + why);
  };
  if (path.empty()) throw EFmxError("Cannot read file: no file name was given");
  std::error_code ec;
  fs::file_status status = fs::status(path, ec);
  if (ec == std::errc::permission_denied) throw fail("permission denied");
  if (ec || !fs::exists(status)) throw fail("it does not exist");
  if (fs::is_directory(status)) throw fail("it is a folder, not a file");
  // Devices and pipes could block or never end.
  if (!fs::is_regular_file(status)) throw fail("it is not a regular file");
  std::uintmax_t size = fs::file_size(path, ec);
  if (ec) throw fail(ec.message());
  if (size > maxBytes)
    throw fail("it is larger than the limit of " + std::to_string(maxBytes) + " bytes");
  std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "rb"),
                                                       &std::fclose);
  if (!file) {
    int error = errno;
    throw fail(error == EACCES || error == EPERM ? std::string("permission denied")
                                                 : std::string(std::strerror(error)));
  }
  // Read one byte past the limit to notice a file that grew meanwhile.
  std::vector<std::uint8_t> bytes(static_cast<std::size_t>(size) + 1);
  std::size_t got = 0;
  for (;;) {
    if (got == bytes.size()) {
      if (bytes.size() > maxBytes) break;
      bytes.resize(std::min<std::size_t>(maxBytes + 1, bytes.size() * 2 + 4096));
    }
    std::size_t n = std::fread(bytes.data() + got, 1, bytes.size() - got, file.get());
    got += n;
    if (n == 0) break;
  }
  if (std::ferror(file.get())) throw fail(std::strerror(errno));
  if (got > maxBytes)
    throw fail("it is larger than the limit of " + std::to_string(maxBytes) + " bytes");
  bytes.resize(got);
  return bytes;
}

// ---------------------------------------------------------------- pictures

void PaintOnBitmap(TBitmap& target, const std::function<void(TCanvas&)>& paint) {
  if (target.IsEmpty()) return;
  QPainter painter(&TBitmapAccess::MutableImage(target));
  TQtCanvas canvas(painter);
  paint(canvas);
}

}  // namespace fmx::platform
