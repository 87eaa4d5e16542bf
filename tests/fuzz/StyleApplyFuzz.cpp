// A style file applied to the real main window: arbitrary bytes are read as a
// style container and, when they pass, become the application style; the
// window is painted offscreen, and a few controls are hovered, pressed and
// released so that their looks' triggers and animations run. A clean
// rejection is an EFmxError; a crash, a leak, another exception or a hang
// is a finding.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "FuzzEnvironment.h"
#include "app/uMain.h"
#include "fmx/Application.h"
#include "fmx/Types.h"
#include "fmx/styles/StyleManager.h"

namespace {

TfrmMain* form = nullptr;

void PressAndRelease(fmx::TControl* c) {
  if (!c) return;
  const fmx::TPointF p = c->LocalToAbsolute({c->Width() / 2, c->Height() / 2});
  form->MouseMove({}, p.X, p.Y);
  form->MouseDown(fmx::TMouseButton::mbLeft, {}, p.X, p.Y);
  test::Timers().Advance(50);
  form->MouseUp(fmx::TMouseButton::mbLeft, {}, p.X, p.Y);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  InstallFuzzEnvironment();
  RegisterMainForm();
  form = new TfrmMain(&fmx::Application());
  // Maximized, so that the whole sandbox lies inside the client area.
  form->HostResized(1280, 800);
  form->SetStyleBook(nullptr);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::shared_ptr<const fmx::TStyleContainer> style;
  try {
    style = fmx::TStyleContainer::Read(std::string_view(reinterpret_cast<const char*>(data), size),
                                       "fuzz.style");
  } catch (const fmx::EFmxError&) {
    return 0;
  }
  fmx::TStyleManager::SetStyle(style);
  (void)form->MakeScreenshot();
  for (fmx::TControl* c :
       {static_cast<fmx::TControl*>(form->btn3), static_cast<fmx::TControl*>(form->chk1),
        static_cast<fmx::TControl*>(form->swtch1), static_cast<fmx::TControl*>(form->trckbr1),
        static_cast<fmx::TControl*>(form->ScrollBar1), static_cast<fmx::TControl*>(form->lb1),
        static_cast<fmx::TControl*>(form->Expander1)})
    PressAndRelease(c);
  // A menu opened and closed over the sandbox.
  PressAndRelease(form->fraTitleBar->lblFile);
  test::Timers().Advance(250);
  PressAndRelease(form->fraTitleBar->lblFile);
  test::Timers().Advance(1000);
  (void)form->MakeScreenshot();
  form->MouseLeave();
  fmx::TStyleManager::ResetToDefault();
  return 0;
}
