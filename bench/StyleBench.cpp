// Reading the main window's 84-entry style book, and restyling a form full
// of styled controls.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "fmx/Form.h"
#include "fmx/reader/Registry.h"
#include "fmx/styles/StyleBook.h"
#include "fmx/styles/StyleContainer.h"
#include "fmx/styles/StyledControl.h"

namespace {

// Reads the whole file unchanged, in binary mode; a file that cannot be opened gives an empty
// string, not an error.
std::string DarkStyleText() {
  auto path = std::filesystem::path(VELMORA_SOURCE_DIR) / "resources/styles/dark.style";
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

void BM_ReadDarkStyleBook(benchmark::State& state) {
  // Read once before the loop, so the timing covers the parsing and not the disk.
  const std::string text = DarkStyleText();
  for (auto _ : state) {
    auto style = fmx::TStyleContainer::Read(text, "dark.style");
    benchmark::DoNotOptimize(style.get());
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_ReadDarkStyleBook)->Unit(benchmark::kMillisecond);

// A form with `range(0)` copies of each sandbox control class that is
// registered, laid out in a grid.
void BM_RestyleForm(benchmark::State& state) {
  // Looked up by name at run time: a class that is not registered, cannot be created or is no
  // TControl is skipped, so the "controls" counter tells how many were really made.
  const char* classes[] = {"TButton", "TLabel", "TCheckBox", "TRadioButton", "TSwitch", "TListBox",
                           "TTrackBar", "TProgressBar", "TScrollBar", "TCalloutPanel", "TExpander",
                           "TPanel", "TEdit"};
  fmx::TForm form;
  form.SetClientSize(1600, 900);
  auto* book = new fmx::TStyleBook(&form);
  book->SetStyle(fmx::TStyleContainer::Read(DarkStyleText(), "dark.style"));
  int made = 0;
  for (int copy = 0; copy < state.range(0); ++copy) {
    for (const char* name : classes) {
      const fmx::TClassInfo* info = fmx::TClassRegistry::Instance().Find(name);
      if (!info || !info->Create) continue;
      auto* control = dynamic_cast<fmx::TControl*>(info->Create(&form));
      if (!control) continue;
      control->SetParent(&form);
      // Twelve columns, 130 apart, in rows 40 apart: control 25 lands in column 1 of row 2, at
      // (130, 80).
      control->Position().Set(float(made % 12) * 130, float(made / 12) * 40);
      ++made;
    }
  }
  // Styles the form once before the loop, to keep that first pass out of the timing.
  form.EnsureStyled();
  bool withBook = false;
  for (auto _ : state) {
    // Alternates between the book and none, starting with the book, so two rounds in a row never
    // assign the same value.
    withBook = !withBook;
    form.SetStyleBook(withBook ? book : nullptr);  // each change restyles every control
  }
  state.counters["controls"] = made;
}
BENCHMARK(BM_RestyleForm)->Arg(1)->Arg(10)->Unit(benchmark::kMillisecond);

}  // namespace
