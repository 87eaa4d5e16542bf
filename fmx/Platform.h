// The framework's view of the platform: windows, timers, dialogs, resources,
// pictures, text and the event loop. Nothing here names a Qt type.
//
// The core declares what it needs and the platform implements it: a program
// installs one platform (IPlatform, below) before it uses the framework, as
// the Qt platform's UseQtPlatform() does (fmx/platform/QtPlatform.h). The
// functions here reach the installed platform, so nothing in the framework
// links the platform's code.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "fmx/Types.h"
#include "fmx/WindowChrome.h"

namespace fmx {
class TCanvas;
class TBitmap;
class TTextSettings;
}  // namespace fmx

namespace fmx::platform {

// ---------------------------------------------------------------- windows

// What a window reports to its form. Coordinates are client coordinates in
// device-independent pixels.
class IFormWindowHost {
 public:
  virtual ~IFormWindowHost() = default;
  virtual void HostPaint(TCanvas& canvas, const TRectF& dirty) = 0;
  virtual void HostResized(int clientWidth, int clientHeight) = 0;
  virtual void HostMoved(int left, int top) = 0;
  virtual void HostWindowStateChanged(TWindowState state) = 0;
  virtual void HostMouseMove(TShiftState shift, float x, float y) = 0;
  // A double-click arrives as a press with doubleClick set (the platform
  // reports no separate press before it).
  virtual void HostMouseDown(TMouseButton button, TShiftState shift, float x, float y,
                             bool doubleClick) = 0;
  virtual void HostMouseUp(TMouseButton button, TShiftState shift, float x, float y) = 0;
  virtual void HostMouseLeave() = 0;
  // The pointer is over the window at (x, y) without having moved there: it
  // entered, or the window appeared, was mapped again or changed state
  // under it.
  virtual void HostPointerAt(float x, float y) = 0;
  virtual void HostMouseWheel(TShiftState shift, float x, float y, int delta) = 0;
  virtual void HostKeyDown(int key, char32_t keyChar, TShiftState shift) = 0;
  virtual void HostKeyUp(int key, char32_t keyChar, TShiftState shift) = 0;
  // The system asks to close the window; returning true lets it close.
  virtual bool HostCloseQuery() = 0;
  virtual void HostFocusChanged(bool active) = 0;
  // What the point is to the window system: the form's own frame, if it
  // draws one, or the client area (fmx/WindowChrome.h).
  virtual TChromePart HostChromePartAt(float x, float y) = 0;
};

class IFormWindow {
 public:
  virtual ~IFormWindow() = default;
  virtual void SetCaption(const std::string& caption) = 0;
  virtual void SetBorderless(bool borderless) = 0;
  virtual void SetClientSize(int width, int height) = 0;
  // The window system keeps the client area at least this large.
  virtual void SetMinimumClientSize(int width, int height) = 0;
  virtual void SetPosition(int left, int top) = 0;
  virtual void SetWindowState(TWindowState state) = 0;
  virtual void SetCursor(TCursor cursor) = 0;
  virtual void SetIcon(const std::string& resourcePath) = 0;
  virtual void Show() = 0;
  virtual void Hide() = 0;
  virtual bool IsVisible() const = 0;
  // Requests a repaint of part of the client area; requests are coalesced.
  virtual void Invalidate(const TRectF& rect) = 0;
  virtual float DevicePixelRatio() const = 0;

  // Whether SetPosition places the window. Where the compositor alone
  // places windows (Wayland) it does not, and a move has to be handed over
  // with BeginSystemMove instead.
  virtual bool CanSetPosition() const = 0;
  // Hands the move to the window system while a button is held: the window
  // follows the pointer until the button goes up. The window then reports
  // the release itself, since the window system keeps it. Returns false
  // where the window system offers no such move.
  virtual bool BeginSystemMove() = 0;
  // Hands a resize by the given edges (TWindowEdge bits) to the window
  // system while a button is held, as BeginSystemMove hands a move: its
  // snapping and edge resistance apply, and the window reports the release
  // itself. Returns false where the window system offers no such resize.
  virtual bool BeginSystemResize(unsigned edges) = 0;
  // Whether the window system puts the window in `state` (minimized or
  // maximized) when asked: a tiling compositor keeps its windows where it
  // tiles them and takes no such request. Whatever asks for the state shows
  // that it cannot act where it does not.
  virtual bool Honours(TWindowState state) const = 0;
  // Opens the window system's own menu of the window (restore, move, size,
  // minimize, maximize, close) at a point of the client area. Returns false
  // where the window system has none to show; the program then shows its own.
  virtual bool ShowSystemMenu(TPointF at) = 0;

  // Makes the window a dialog of `owner` (none: of the program) before it is
  // shown: the window system keeps it above its owner, and while it is shown
  // the program's other windows take no input.
  virtual void SetModal(IFormWindow* owner) = 0;
};

// Creates the window of a form: a real window when the platform runs, or a
// headless stand-in (which records state only) when it does not, or what
// the factory set below makes.
std::unique_ptr<IFormWindow> CreateFormWindow(IFormWindowHost& host);
using TFormWindowFactory = std::function<std::unique_ptr<IFormWindow>(IFormWindowHost&)>;
// Replaces how forms get their windows (tests install stand-ins for other
// window systems); an empty factory restores the platform's own.
void SetFormWindowFactory(TFormWindowFactory factory);

// How far the pointer moves with a button held before a press counts as a
// drag, in device-independent pixels (the desktop's setting).
int StartDragDistance();

// Paints into a picture through a canvas (screenshots, tests, effects).
void PaintOnBitmap(TBitmap& target, const std::function<void(TCanvas&)>& paint);

// ---------------------------------------------------------------- timers

class ITimerService {
 public:
  virtual ~ITimerService() = default;
  // Starts a repeating timer; returns its id (never 0).
  virtual int Start(int intervalMs, std::function<void()> onTick) = 0;
  virtual void Stop(int id) = 0;
};
ITimerService& TimerService();
// Replaces the timer service (tests install a manual clock); nullptr restores
// the platform's own. Timers already running keep the service they started on.
void SetTimerService(ITimerService* service);

// ---------------------------------------------------------------- dialogs

struct TOpenFileRequest {
  std::string Title;
  std::string Filter;       // "Style Files|*.style"
  std::string InitialDir;   // may not exist: the service falls back
  std::string FallbackDir;  // where to start then, if it exists; else home
};

class IDialogService {
 public:
  virtual ~IDialogService() = default;
  // Returns the chosen file, or an empty string when the user cancels.
  virtual std::string OpenFile(const TOpenFileRequest& request) = 0;
  virtual void ShowMessage(const std::string& text) = 0;
  virtual void ShowError(const std::string& text) = 0;
};
// The platform's own: the system's file dialog (the desktop's where it has
// one, else one in a helper process), and messages in the framework's
// message box.
IDialogService& DialogService();
void SetDialogService(IDialogService* service);  // nullptr restores the platform's

// Shows a message modally in a window the framework draws. The module of
// the styled controls installs its message box here; until one is
// installed, messages go to standard error.
enum class TMessageKind { Information, Error };
using TMessagePresenter = void (*)(const std::string& text, TMessageKind kind);
void SetMessagePresenter(TMessagePresenter presenter);
// The installed presenter, or null (the platform's dialog service asks).
TMessagePresenter MessagePresenter();

// ---------------------------------------------------------------- application

// Starts the platform (idempotent). Throws EFmxError when there is no
// display (neither DISPLAY nor WAYLAND_DISPLAY) and QT_QPA_PLATFORM names no
// platform either (the tests name Qt's offscreen one).
void InitializePlatform();
// Runs the event loop until QuitEventLoop; returns its exit code.
int RunEventLoop();
void QuitEventLoop(int code = 0);
// Handles pending events once (tests).
void ProcessEvents();
// Handles events, waiting for them, until `done` holds (modal dialogs); at
// once without a running platform.
void RunModalLoop(const std::function<bool()>& done);
// Ends the process (exit code 0) as soon as the first frame of any window
// has reached the display server: start-up measurements time exec to that
// moment from outside.
void ExitAfterFirstFrame();

// The bytes of a resource embedded in the program (":/path" or "path"),
// valid while the program runs: most are read where they lie, uncopied.
// Throws EFmxError if there is none.
std::string_view ReadResource(const std::string& path);
bool ResourceExists(const std::string& path);

// A file the user named could not be read: "Cannot read file <path>:
// <reason>", with the reason also on its own for messages that have named
// the file already.
class EFileError : public EFmxError {
 public:
  EFileError(const std::string& path, const std::string& reason)
      : EFmxError(path.empty() ? "Cannot read file: " + reason
                               : "Cannot read file " + path + ": " + reason),
        reason_(reason) {}
  const std::string& Reason() const { return reason_; }

 private:
  std::string reason_;
};

// Reads a file the user named, at most maxBytes; throws EFileError with a
// reason when it cannot (missing, a folder, not a regular file, unreadable,
// too large). Only regular files are read, and opening never waits: a path
// that turns out to be a pipe or a device when it is opened is refused.
std::vector<std::uint8_t> ReadUserFile(const std::string& path, std::size_t maxBytes);
// A path the user named, written as the system writes paths, for messages:
// on Windows with backslashes whatever separators it came with (a dialog
// answers with forward ones); elsewhere as it is, byte for byte.
std::string DisplayPath(const std::string& path);

// ---------------------------------------------------------------- the process

// The running program's own file (UTF-8), empty when the system does not say.
std::string ProgramFile();
// Writes UTF-8 text to standard output (or standard error). A Windows GUI
// program has no console of its own: started from one, it writes there, in
// UTF-16 so that any console code page shows the text.
void WriteStandardText(const std::string& text, bool toError = false);

// ---------------------------------------------------------------- clipboard

// The system clipboard's text (UTF-8), empty when it holds none. Without a
// running platform a clipboard private to the process stands in.
std::string ClipboardText();
void SetClipboardText(const std::string& text);

// ---------------------------------------------------------------- the platform

// What TBitmap asks of the platform, which keeps the pixels (TBitmap's
// methods of the same names say what each does).
class IPictures {
 public:
  virtual ~IPictures() = default;
  virtual void Create(TBitmap& bitmap, int width, int height) = 0;
  virtual void LoadFromFile(TBitmap& bitmap, const std::string& path) = 0;
  virtual void LoadFromResource(TBitmap& bitmap, const std::string& resourcePath) = 0;
  virtual void LoadFromBytes(TBitmap& bitmap, const std::vector<std::uint8_t>& bytes,
                             const std::string& what) = 0;
  virtual void SaveToFile(const TBitmap& bitmap, const std::string& path) = 0;
  // Only asked of bitmaps that hold pixels.
  virtual int Width(const TBitmap& bitmap) = 0;
  virtual int Height(const TBitmap& bitmap) = 0;
  virtual TAlphaColor Pixel(const TBitmap& bitmap, int x, int y) = 0;
  virtual void Fill(TBitmap& bitmap, TAlphaColor color) = 0;
};

// A platform: the functions above of the same names reach it (the
// replacements tests install, a window factory, timer or dialog service, and
// the message presenter, are kept by the framework and take precedence).
class IPlatform {
 public:
  virtual ~IPlatform() = default;
  virtual std::unique_ptr<IFormWindow> CreateFormWindow(IFormWindowHost& host) = 0;
  virtual int StartDragDistance() = 0;
  virtual void PaintOnBitmap(TBitmap& target, const std::function<void(TCanvas&)>& paint) = 0;
  virtual ITimerService& TimerService() = 0;
  virtual IDialogService& DialogService() = 0;
  virtual void Initialize() = 0;
  virtual int RunEventLoop() = 0;
  virtual void QuitEventLoop(int code) = 0;
  virtual void ProcessEvents() = 0;
  virtual void RunModalLoop(const std::function<bool()>& done) = 0;
  virtual void ExitAfterFirstFrame() = 0;
  virtual std::string_view ReadResource(const std::string& path) = 0;
  virtual bool ResourceExists(const std::string& path) = 0;
  virtual std::vector<std::uint8_t> ReadUserFile(const std::string& path, std::size_t maxBytes) = 0;
  virtual std::string DisplayPath(const std::string& path) = 0;
  virtual std::string ProgramFile() = 0;
  virtual void WriteStandardText(const std::string& text, bool toError) = 0;
  virtual std::string ClipboardText() = 0;
  virtual void SetClipboardText(const std::string& text) = 0;
  virtual TSizeF MeasureText(const std::string& text, const TTextSettings& settings,
                             float maxWidth) = 0;
  virtual IPictures& Pictures() = 0;
};

// Makes `platform` the framework's platform; it must outlive every use.
void InstallPlatform(IPlatform& platform);
// The installed platform; an EFmxError when the program has installed none.
IPlatform& InstalledPlatform();

}  // namespace fmx::platform
