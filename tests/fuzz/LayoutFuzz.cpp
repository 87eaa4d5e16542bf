// The stored-layout reader on arbitrary text: parsed, then read into a form
// that publishes methods of every event shape and a field, with the title
// bar registered so that inline frames and inherited blocks are reachable;
// what was read is aligned and painted. A clean rejection is an EFmxError;
// a crash, a leak, another exception or a hang is a finding.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "FuzzEnvironment.h"
#include "fmx/Form.h"
#include "fmx/Types.h"
#include "fmx/reader/Parser.h"
#include "fmx/reader/Reader.h"
#include "fmx/styles/Button.h"
#include "titlebar/uTitleBar.h"

namespace {

class TFuzzForm : public fmx::TForm {
 public:
  explicit TFuzzForm(fmx::TComponent* owner) : TForm(owner) {
    PublishField("btn1", btn1);
    PublishField("fraTitleBar", fraTitleBar);
    PublishMethod("Click", &TFuzzForm::Click);
    PublishMethod("MouseDown", &TFuzzForm::MouseDownHandler);
    PublishMethod("MouseMove", &TFuzzForm::MouseMoveHandler);
  }
  void Click(fmx::TObject*) {}
  void MouseDownHandler(fmx::TObject*, fmx::TMouseButton, fmx::TShiftState, float, float) {}
  void MouseMoveHandler(fmx::TObject*, fmx::TShiftState, float, float) {}

  fmx::TButton* btn1 = nullptr;
  TfraTitleBar* fraTitleBar = nullptr;
};

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  InstallFuzzEnvironment();
  RegisterTitleBar();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  TFuzzForm form(nullptr);
  try {
    fmx::ReadComponent(form, fmx::ParseLayout(text, "fuzz.fmx"), "fuzz.fmx");
  } catch (const fmx::EFmxError&) {
    return 0;
  }
  form.MouseMove({}, 10, 10);
  (void)form.MakeScreenshot();
  test::Timers().Reset();
  return 0;
}
