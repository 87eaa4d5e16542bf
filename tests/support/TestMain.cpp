#include <gtest/gtest.h>

#include "TestEnvironment.h"
#include "fmx/Application.h"
#include "fmx/platform/Platform.h"

namespace test {

TManualTimers& Timers() {
  static TManualTimers timers;
  return timers;
}

TFakeDialogs& Dialogs() {
  static TFakeDialogs dialogs;
  return dialogs;
}

std::vector<std::string>& UnhandledErrors() {
  static std::vector<std::string> errors;
  return errors;
}

void ResetEnvironment() {
  Timers().Reset();
  Dialogs().Reset();
  UnhandledErrors().clear();
}

namespace {

// Every test starts from a clean environment.
class TEnvironmentReset : public ::testing::EmptyTestEventListener {
  void OnTestStart(const ::testing::TestInfo&) override { ResetEnvironment(); }
};

}  // namespace
}  // namespace test

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  fmx::Application().Initialize();
  fmx::platform::SetTimerService(&test::Timers());
  fmx::platform::SetDialogService(&test::Dialogs());
  fmx::Application().OnException = [](const std::string& text) { test::UnhandledErrors().push_back(text); };
  ::testing::UnitTest::GetInstance()->listeners().Append(new test::TEnvironmentReset);
  return RUN_ALL_TESTS();
}
