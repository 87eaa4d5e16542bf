// Velmora: one borderless window with a home-made title bar.
#include <cstdio>
#include <exception>

#include "app/uMain.h"
#include "fmx/Application.h"

int main() {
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
