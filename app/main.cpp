// Velmora: one borderless window with a home-made title bar.
#include <cstdio>
#include <exception>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/SharedHeap.h"
#include "app/uMain.h"
#include "fmx/Application.h"
#include "fmx/platform/QtPlatform.h"

int main(int argc, char** argv) {
  velmora::ShareOneHeap();
  fmx::platform::UseQtPlatform();
  const velmora::TCommandLine command =
      velmora::ReadCommandLine(std::vector<std::string>(argv + (argc > 0 ? 1 : 0), argv + argc));
  if (command.Finish) return velmora::Answer(command);
  velmora::ApplyStartOptions(command);

  RegisterMainForm();
  try {
    fmx::Application().Initialize();
  } catch (const std::exception& e) {
    // No window can be shown (no display): say why instead of running unseen.
    std::fprintf(stderr, "velmora: %s\n", e.what());
    return 1;
  }
  fmx::Application().CreateForm(frmMain);
  return fmx::Application().Run();
}
