// Benchmarks run headless on Qt's offscreen platform unless told otherwise.
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "app/SharedHeap.h"
#include "fmx/Application.h"
#include "fmx/platform/QtPlatform.h"
#include "fmx/stdctrls/StdCtrlsClasses.h"

int main(int argc, char** argv) {
  // The heap as the program has it, for the memory figures.
  velmora::ShareOneHeap();
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  fmx::platform::UseQtPlatform();
  fmx::Application().Initialize();
  fmx::RegisterStdCtrlsClasses();
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
