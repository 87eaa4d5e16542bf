// The headless environment every suite runs in: the platform on Qt's
// offscreen screen, a manual clock for timers, fake dialogs, and errors that
// escaped a handler collected instead of shown.
//
// An error that escaped a handler fails the test it happened in: at the end
// of every test (and at every mid-test reset) the collected errors must be
// gone. A test that provokes an error on purpose takes it off the list with
// TakeUnhandledErrors() and checks it.
#pragma once

#include <string>
#include <vector>

#include "FakeDialogs.h"
#include "ManualTimers.h"

namespace test {

TManualTimers& Timers();
TFakeDialogs& Dialogs();
// Starts the application on the platform and puts the services above in
// place; errors that escape a handler go to the list below.
void InstallEnvironment();
// Clears timers and dialogs.
void ResetServices();
// Messages that reached Application().HandleException and nobody took yet.
const std::vector<std::string>& UnhandledErrors();
// Hands over the collected messages and clears the list.
std::vector<std::string> TakeUnhandledErrors();
// Fails the current test, naming each message, if any error is still on the
// list, then clears it. Defined by the program's main: the soak, which has
// no tests and judges the errors itself, only clears the list.
void ExpectNoUnhandledErrors();
// Clears timers and dialogs; errors still collected fail the current test.
void ResetEnvironment();

}  // namespace test
