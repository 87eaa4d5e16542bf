// The framework's way to the installed platform, and the replacements tests
// put in the platform's place.
#include "fmx/Platform.h"

#include <utility>

#include "fmx/Canvas.h"

namespace fmx::platform {

namespace {

// These pointers own nothing: whoever installs an object keeps it alive while it is in use here. A
// null service means that the platform's own is used.
IPlatform* installed = nullptr;
ITimerService* installedTimers = nullptr;
IDialogService* installedDialogs = nullptr;
TMessagePresenter presenter = nullptr;

// A local static is built on first use, so a factory can be set even while other files' globals
// are still being initialized.
TFormWindowFactory& Factory() {
  static TFormWindowFactory factory;
  return factory;
}

}  // namespace

void InstallPlatform(IPlatform& platform) {
  installed = &platform;
}

IPlatform& InstalledPlatform() {
  // The forwarding functions go through this check, so using the framework too early ends in an
  // exception that names the remedy and not in a null dereference.
  if (!installed)
    throw EFmxError(
        "no platform is installed: the program installs one (UseQtPlatform) before it uses the "
        "framework");
  return *installed;
}

// ---------------------------------------------------------------- windows

std::unique_ptr<IFormWindow> CreateFormWindow(IFormWindowHost& host) {
  // The factory is asked first, so with one set, windows can be made without any platform
  // installed.
  if (Factory()) return Factory()(host);
  return InstalledPlatform().CreateFormWindow(host);
}

void SetFormWindowFactory(TFormWindowFactory factory) {
  Factory() = std::move(factory);
}

int StartDragDistance() {
  // No replacement stands before this call, nor before the other plain forwards below, so they
  // throw EFmxError until a platform is installed.
  return InstalledPlatform().StartDragDistance();
}

void PaintOnBitmap(TBitmap& target, const std::function<void(TCanvas&)>& paint) {
  InstalledPlatform().PaintOnBitmap(target, paint);
}

// ---------------------------------------------------------------- services

ITimerService& TimerService() {
  // The replacement is looked up on every call, so a change takes effect at the next one. The
  // platform is touched only when there is no replacement.
  return installedTimers ? *installedTimers : InstalledPlatform().TimerService();
}

void SetTimerService(ITimerService* service) {
  installedTimers = service;
}

IDialogService& DialogService() {
  return installedDialogs ? *installedDialogs : InstalledPlatform().DialogService();
}

void SetDialogService(IDialogService* service) {
  // The service is not owned: set nullptr, or another service, before destroying it.
  installedDialogs = service;
}

void SetMessagePresenter(TMessagePresenter p) {
  presenter = p;
}

TMessagePresenter MessagePresenter() {
  // Unlike the services, this has no fallback to the platform, so callers must be ready for null.
  return presenter;
}

// ---------------------------------------------------------------- application

void InitializePlatform() {
  InstalledPlatform().Initialize();
}

int RunEventLoop() {
  return InstalledPlatform().RunEventLoop();
}

void QuitEventLoop(int code) {
  InstalledPlatform().QuitEventLoop(code);
}

void ProcessEvents() {
  InstalledPlatform().ProcessEvents();
}

void RunModalLoop(const std::function<bool()>& done) {
  InstalledPlatform().RunModalLoop(done);
}

void ExitAfterFirstFrame() {
  InstalledPlatform().ExitAfterFirstFrame();
}

std::string_view ReadResource(const std::string& path) {
  return InstalledPlatform().ReadResource(path);
}

bool ResourceExists(const std::string& path) {
  return InstalledPlatform().ResourceExists(path);
}

std::vector<std::uint8_t> ReadUserFile(const std::string& path, std::size_t maxBytes) {
  return InstalledPlatform().ReadUserFile(path, maxBytes);
}

// ---------------------------------------------------------------- the process

std::string DisplayPath(const std::string& path) {
  return InstalledPlatform().DisplayPath(path);
}

std::string ProgramFile() {
  return InstalledPlatform().ProgramFile();
}

void WriteStandardText(const std::string& text, bool toError) {
  InstalledPlatform().WriteStandardText(text, toError);
}

// ---------------------------------------------------------------- clipboard

std::string ClipboardText() {
  return InstalledPlatform().ClipboardText();
}

void SetClipboardText(const std::string& text) {
  InstalledPlatform().SetClipboardText(text);
}

}  // namespace fmx::platform

namespace fmx {

TSizeF MeasureText(const std::string& text, const TTextSettings& settings, float maxWidth) {
  // Measuring lies outside the platform namespace but needs the installed platform just the same,
  // and throws without one.
  return platform::InstalledPlatform().MeasureText(text, settings, maxWidth);
}

}  // namespace fmx
