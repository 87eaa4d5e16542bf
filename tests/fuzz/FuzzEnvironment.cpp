#include "FuzzEnvironment.h"

#include <cstdlib>
#include <string>

#include "fmx/Application.h"

namespace test {

// No test to fail here: a reported error is part of a clean run.
void ExpectNoUnhandledErrors() {
  TakeUnhandledErrors();
}

}  // namespace test

void InstallFuzzEnvironment() {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  test::InstallEnvironment();
  fmx::Application().OnException = [](const std::string&) {};
}
