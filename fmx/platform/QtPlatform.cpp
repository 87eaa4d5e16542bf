// Starting Qt, the event loop and embedded resources; and the Qt platform a
// program installs, which puts the parts of this folder behind IPlatform.
#include <QEventLoop>
#include <QFont>
#include <QGuiApplication>
#include <QPainter>
#include <QResource>
#include <cstdlib>

#include <map>
#include <memory>
#include <mutex>

#include "fmx/platform/QtPlatform.h"

#include "fmx/Platform.h"
#include "fmx/platform/FontConfigLoad.h"
#include "fmx/platform/Process.h"
#include "fmx/platform/QtBitmap.h"
#include "fmx/platform/QtCanvas.h"
#include "fmx/platform/QtServices.h"
#include "fmx/platform/QtText.h"
#include "fmx/platform/UserFile.h"

namespace fmx::platform {

namespace qt {

namespace {

#ifndef Q_OS_WIN
bool EnvSet(const char* name) {
  const char* value = std::getenv(name);
  return value && *value;
}
#endif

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

// A folder of resources has no data of its own.
bool IsFile(const QResource& resource) {
  return resource.isValid() && resource.data() != nullptr;
}

}  // namespace

void Initialize() {
  if (QCoreApplication::instance()) return;
#ifndef Q_OS_WIN
  // Without a display Qt would abort with a message about its plugins. A
  // platform named in QT_QPA_PLATFORM (the tests' offscreen one) is taken as
  // it stands. (Windows always has its desktop.)
  if (!EnvSet("QT_QPA_PLATFORM") && !EnvSet("DISPLAY") && !EnvSet("WAYLAND_DISPLAY"))
    throw EFmxError(
        "no display to show a window on: neither DISPLAY (X11) nor WAYLAND_DISPLAY (Wayland) "
        "is set. Start the program from a graphical session, or set DISPLAY or "
        "WAYLAND_DISPLAY to a running display server.");
#endif
  static int argc = 1;
  static char name[] = "velmora";
  static char* argv[] = {name, nullptr};
  // Lives as long as the process: windows and timers may outlive main's
  // locals, and Qt objects must not outlive the application. Everything the
  // framework shows is drawn on plain windows, so Qt's widgets are never
  // loaded (the fallback file dialog runs in a process of its own).
  {
    const TFontConfigLoad fonts;  // meanwhile: the fonts are needed next
    new QGuiApplication(argc, argv);
  }
  QFont font = QGuiApplication::font();
  font.setFamily(QString::fromStdString(DefaultFontFamily()));
  QGuiApplication::setFont(font);
}

int RunEventLoop() {
  Initialize();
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

void RunModalLoop(const std::function<bool()>& done) {
  if (!QCoreApplication::instance()) return;
  // Objects let go of meanwhile are freed by Qt once the loop that let
  // them go runs again: the window whose event started this loop may be one.
  while (!done())
    QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
}

void ProcessEvents() {
  if (!QCoreApplication::instance()) return;
  QCoreApplication::sendPostedEvents();
  QCoreApplication::processEvents(QEventLoop::AllEvents);
  // Objects let go of during a handler (stopped timers) are freed here too.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// ---------------------------------------------------------------- resources

std::string_view ReadResource(const std::string& path) {
  const QResource resource(ResourceName(path));
  if (path.empty() || !IsFile(resource)) throw EFmxError("Resource not found: " + path);
  // The program's resources are built uncompressed: their bytes lie in the
  // program's image, read where they are. One that was compressed is
  // unpacked once and kept as long.
  if (resource.compressionAlgorithm() == QResource::NoCompression)
    return {reinterpret_cast<const char*>(resource.data()),
            static_cast<std::size_t>(resource.size())};
  static std::mutex guard;
  static std::map<QString, QByteArray> unpacked;
  const std::lock_guard<std::mutex> lock(guard);
  auto [at, added] = unpacked.try_emplace(resource.absoluteFilePath());
  if (added) at->second = resource.uncompressedData();
  return {at->second.constData(), static_cast<std::size_t>(at->second.size())};
}

bool ResourceExists(const std::string& path) {
  return !path.empty() && IsFile(QResource(ResourceName(path)));
}

// ---------------------------------------------------------------- pictures

void PaintOnBitmap(TBitmap& target, const std::function<void(TCanvas&)>& paint) {
  if (target.IsEmpty()) return;
  QPainter painter(&TBitmapAccess::MutableImage(target));
  TQtCanvas canvas(painter);
  paint(canvas);
}

}  // namespace qt

namespace {

// The framework's platform: the parts, each from its own file.
class TQtPlatform final : public IPlatform {
 public:
  std::unique_ptr<IFormWindow> CreateFormWindow(IFormWindowHost& host) override {
    return qt::CreateFormWindow(host);
  }
  int StartDragDistance() override { return qt::StartDragDistance(); }
  void PaintOnBitmap(TBitmap& target, const std::function<void(TCanvas&)>& paint) override {
    qt::PaintOnBitmap(target, paint);
  }
  ITimerService& TimerService() override { return qt::TimerService(); }
  IDialogService& DialogService() override { return qt::DialogService(); }
  void Initialize() override { qt::Initialize(); }
  int RunEventLoop() override { return qt::RunEventLoop(); }
  void QuitEventLoop(int code) override { qt::QuitEventLoop(code); }
  void ProcessEvents() override { qt::ProcessEvents(); }
  void RunModalLoop(const std::function<bool()>& done) override { qt::RunModalLoop(done); }
  void ExitAfterFirstFrame() override { qt::ExitAfterFirstFrame(); }
  std::string_view ReadResource(const std::string& path) override { return qt::ReadResource(path); }
  bool ResourceExists(const std::string& path) override { return qt::ResourceExists(path); }
  std::vector<std::uint8_t> ReadUserFile(const std::string& path, std::size_t maxBytes) override {
    return os::ReadUserFile(path, maxBytes);
  }
  std::string DisplayPath(const std::string& path) override { return os::DisplayPath(path); }
  std::string ProgramFile() override { return os::ProgramFile(); }
  void WriteStandardText(const std::string& text, bool toError) override {
    os::WriteStandardText(text, toError);
  }
  std::string ClipboardText() override { return qt::ClipboardText(); }
  void SetClipboardText(const std::string& text) override { qt::SetClipboardText(text); }
  TSizeF MeasureText(const std::string& text, const TTextSettings& settings,
                     float maxWidth) override {
    return qt::MeasureText(text, settings, maxWidth);
  }
  IPictures& Pictures() override { return qt::Pictures(); }
};

}  // namespace

void UseQtPlatform() {
  static TQtPlatform platform;
  InstallPlatform(platform);
}

}  // namespace fmx::platform
