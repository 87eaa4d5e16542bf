#include <gtest/gtest.h>

#include "TestEnvironment.h"
#include "fmx/Application.h"
#include "fmx/platform/Platform.h"
#include "fmx/stdctrls/StdCtrlsClasses.h"

namespace test {

TManualTimers& Timers() {
  static TManualTimers timers;
  return timers;
}

TFakeDialogs& Dialogs() {
  static TFakeDialogs dialogs;
  return dialogs;
}

namespace {

std::vector<std::string>& Collected() {
  static std::vector<std::string> errors;
  return errors;
}

void ResetServices() {
  Timers().Reset();
  Dialogs().Reset();
}

// Every test starts from a clean environment and ends with no error that
// escaped a handler unexamined.
class TEnvironmentGuard : public ::testing::EmptyTestEventListener {
  void OnTestStart(const ::testing::TestInfo&) override {
    ResetServices();
    Collected().clear();  // anything raised between tests belongs to none
  }
  void OnTestEnd(const ::testing::TestInfo&) override { ExpectNoUnhandledErrors(); }
};

}  // namespace

const std::vector<std::string>& UnhandledErrors() {
  return Collected();
}

std::vector<std::string> TakeUnhandledErrors() {
  std::vector<std::string> taken;
  taken.swap(Collected());
  return taken;
}

void ExpectNoUnhandledErrors() {
  for (const std::string& error : TakeUnhandledErrors())
    ADD_FAILURE() << "an error escaped a handler: " << error;
}

void ResetEnvironment() {
  ExpectNoUnhandledErrors();
  ResetServices();
}

}  // namespace test

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  fmx::Application().Initialize();
  fmx::RegisterStdCtrlsClasses();
  fmx::platform::SetTimerService(&test::Timers());
  fmx::platform::SetDialogService(&test::Dialogs());
  fmx::Application().OnException = [](const std::string& text) {
    test::Collected().push_back(text);
  };
  ::testing::UnitTest::GetInstance()->listeners().Append(new test::TEnvironmentGuard);
  return RUN_ALL_TESTS();
}
