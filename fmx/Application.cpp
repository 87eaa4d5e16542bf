/*
 * Runs the program from platform start through form creation and the event loop to the deletion of
 * the application's components, and is where escaped exceptions end up.
 */
#include "fmx/Application.h"

#include <cstdio>

#include "fmx/Form.h"
#include "fmx/Platform.h"

namespace fmx {

TApplication& Application() {
  static TApplication* app = new TApplication();  // lives for the whole program
  return *app;
}

TApplication::TApplication() = default;

TApplication::~TApplication() = default;

void TApplication::Initialize() { platform::InitializePlatform(); }

void TApplication::CreatePendingForms() {
  // Takes the list away first, so a form that registers another while being created does not
  // disturb the loop; the new entry waits for the next call.
  auto pending = std::move(pending_);
  pending_.clear();
  for (auto& create : pending) {
    TCustomForm* form = create();
    if (!mainForm_) mainForm_ = form;
  }
}

int TApplication::Run() {
  platform::InitializePlatform();
  try {
    CreatePendingForms();
  } catch (...) {
    HandleException();
    return 1;
  }
  if (!mainForm_) return 0;
  mainForm_->Show();
  running_ = true;
  int code = platform::RunEventLoop();
  running_ = false;
  // The forms go while the platform is still up.
  mainForm_ = nullptr;
  while (!Components().empty()) delete Components().back();
  return code;
}

void TApplication::Terminate() { platform::QuitEventLoop(0); }

void TApplication::FormClosed(TCustomForm* form) {
  // Closing the main form ends the loop only while it runs.
  if (form == mainForm_ && running_) Terminate();
}

void TApplication::HandleException(const std::exception& e) {
  std::string text = e.what();
  try {
    if (OnException) {
      OnException(text);
    } else {
      platform::DialogService().ShowError(text);
    }
  } catch (...) {
    // Last resort when the handler or dialog itself throws.
    std::fprintf(stderr, "%s\n", text.c_str());
  }
}

void TApplication::HandleException() {
  try {
    // Rethrows the exception being handled, so this must be called from within a catch block.
    throw;
  } catch (const std::exception& e) {
    HandleException(e);
  } catch (...) {
    HandleException(EFmxError("Unknown error"));
  }
}

}  // namespace fmx
