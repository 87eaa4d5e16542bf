// Velmora: one borderless window with a home-made title bar.
#include "app/uMain.h"
#include "fmx/Application.h"

int main() {
  RegisterMainForm();
  fmx::Application().Initialize();
  fmx::Application().CreateForm(frmMain);
  return fmx::Application().Run();
}
