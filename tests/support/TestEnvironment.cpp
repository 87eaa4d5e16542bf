/*
 * Keeps one error list, one manual clock and one set of fake dialogs for the whole program, each a
 * static built on first use. InstallEnvironment hands the platform the addresses of the clock and
 * the dialogs, which their static lifetime keeps valid between tests.
 */
#include "TestEnvironment.h"

#include <utility>

#include "fmx/Application.h"
#include "fmx/Platform.h"
#include "fmx/platform/QtPlatform.h"
#include "fmx/stdctrls/StdCtrlsClasses.h"

namespace test {

namespace {

std::vector<std::string>& Collected() {
  static std::vector<std::string> errors;
  return errors;
}

}  // namespace

TManualTimers& Timers() {
  static TManualTimers timers;
  return timers;
}

TFakeDialogs& Dialogs() {
  static TFakeDialogs dialogs;
  return dialogs;
}

void InstallEnvironment() {
  fmx::platform::UseQtPlatform();
  fmx::Application().Initialize();
  fmx::RegisterStdCtrlsClasses();
  fmx::platform::SetTimerService(&Timers());
  fmx::platform::SetDialogService(&Dialogs());
  fmx::Application().OnException = [](const std::string& text) { Collected().push_back(text); };
}

void ResetServices() {
  Timers().Reset();
  Dialogs().Reset();
}

const std::vector<std::string>& UnhandledErrors() {
  return Collected();
}

std::vector<std::string> TakeUnhandledErrors() {
  // The list is empty again before the caller sees a message, so each error is taken once.
  return std::exchange(Collected(), {});
}

void ResetEnvironment() {
  ExpectNoUnhandledErrors();
  ResetServices();
}

}  // namespace test
