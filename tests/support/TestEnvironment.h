// The headless environment every suite runs in: the platform on Qt's
// offscreen screen, a manual clock for timers, fake dialogs, and errors that
// escaped a handler collected instead of shown.
#pragma once

#include <string>
#include <vector>

#include "FakeDialogs.h"
#include "ManualTimers.h"

namespace test {

TManualTimers& Timers();
TFakeDialogs& Dialogs();
// Messages that reached Application().HandleException since the last reset.
std::vector<std::string>& UnhandledErrors();
// Clears timers, dialogs and collected errors (each test's fixture calls it).
void ResetEnvironment();

}  // namespace test
