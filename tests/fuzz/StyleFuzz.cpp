// Feeds arbitrary bytes to the style container reader. A clean rejection is
// an EFmxError; anything else (a crash, a leak, another exception, a hang)
// is a finding.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "fmx/Application.h"
#include "fmx/Types.h"
#include "fmx/platform/QtPlatform.h"
#include "fmx/styles/StyleContainer.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  fmx::platform::UseQtPlatform();
  fmx::Application().Initialize();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  try {
    auto style = fmx::TStyleContainer::Read(
        std::string_view(reinterpret_cast<const char*>(data), size), "fuzz.style");
    (void)style->Names();
  } catch (const fmx::EFmxError&) {
  }
  return 0;
}
