// Starting Qt, the event loop, embedded resources and files the user names.
#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QPainter>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <memory>

#include "fmx/StrUtils.h"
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
  // Without a display Qt would abort with a message about its plugins. A
  // platform named in QT_QPA_PLATFORM (the tests' offscreen one) is taken as
  // it stands.
  if (!EnvSet("QT_QPA_PLATFORM") && !EnvSet("DISPLAY") && !EnvSet("WAYLAND_DISPLAY"))
    throw EFmxError(
        "no display to show a window on: neither DISPLAY (X11) nor WAYLAND_DISPLAY (Wayland) "
        "is set. Start the program from a graphical session, or set DISPLAY or "
        "WAYLAND_DISPLAY to a running display server.");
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
  auto fail = [&](const std::string& why) { return EFileError(path, why); };
  auto reasonOf = [](int error) {
    switch (error) {
      case ENOENT:
      case ENOTDIR:
        return std::string("it does not exist");
      case EACCES:
      case EPERM:
        return std::string("permission denied");
      case EISDIR:
        return std::string("it is a folder, not a file");
      default:
        return std::string(std::strerror(error));
    }
  };
  if (path.empty()) throw EFileError(path, "no file name was given");
  // Everything is decided on the opened descriptor, so that the path cannot
  // be swapped between a check and the open. O_NONBLOCK keeps the open of a
  // pipe or a device from waiting for a peer; such files are refused below.
  int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
  if (fd < 0) throw fail(reasonOf(errno));
  struct TCloser {
    int fd;
    ~TCloser() { ::close(fd); }
  } closer{fd};
  struct stat info {};
  if (::fstat(fd, &info) != 0) throw fail(reasonOf(errno));
  if (S_ISDIR(info.st_mode)) throw fail(reasonOf(EISDIR));
  if (!S_ISREG(info.st_mode)) throw fail("it is not a regular file");
  const auto tooLarge = [&] {
    return fail("it is larger than the limit of " + DescribeBytes(maxBytes));
  };
  if (static_cast<std::uintmax_t>(info.st_size) > maxBytes) throw tooLarge();
  // Read one byte past the limit to notice a file that grew meanwhile.
  std::vector<std::uint8_t> bytes(static_cast<std::size_t>(info.st_size) + 1);
  std::size_t got = 0;
  for (;;) {
    if (got == bytes.size()) {
      if (bytes.size() > maxBytes) break;
      bytes.resize(std::min<std::size_t>(maxBytes + 1, bytes.size() * 2 + 4096));
    }
    ssize_t n = ::read(fd, bytes.data() + got, bytes.size() - got);
    if (n < 0) {
      if (errno == EINTR) continue;
      throw fail(reasonOf(errno));
    }
    if (n == 0) break;
    got += static_cast<std::size_t>(n);
  }
  if (got > maxBytes) throw tooLarge();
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
