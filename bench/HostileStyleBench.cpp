// The worst style files inside the bounds (tests/support/HostileStyles.h),
// each handed to the real main window as the style button does: the time
// from the file to the first paint with its looks (load, apply, paint), and
// how far the peak resident size grows on the way. A refused file counts
// the time to refuse it. One benchmark per file; the figures and the goal
// (1 s and 100 MB each) are in bench/README.md.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "ProcessMemory.h"

#include "HostileStyles.h"
#include "app/uMain.h"
#include "fmx/Application.h"
#include "fmx/platform/QtPlatform.h"
#include "fmx/styles/StyleManager.h"

using namespace fmx;

namespace {

using bench::ResetPeak;
using bench::StatusKiB;

void LoadApplyPaint(benchmark::State& state, const test::THostileStyle& style) {
  const auto file = std::filesystem::temp_directory_path() /
                    ("velmora-bench-" + std::to_string(::getpid()) + "-" + style.Name + ".style");
  std::ofstream(file, std::ios::binary) << style.Text;
  RegisterMainForm();
  auto* form = new TfrmMain(&Application());
  form->SetStyleBook(nullptr);
  (void)form->MakeScreenshot();
  double growth = 0;
  bool refused = false;
  for (auto _ : state) {
    state.PauseTiming();
    TStyleManager::ResetToDefault();
    (void)form->MakeScreenshot();
    const long before = StatusKiB("VmRSS");
    ResetPeak();
    state.ResumeTiming();
    try {
      TStyleManager::SetStyleFromFile(file.string());
    } catch (const EStyleError&) {
      refused = true;
    }
    TBitmap first = form->MakeScreenshot();
    benchmark::DoNotOptimize(first);
    state.PauseTiming();
    growth = std::max(growth, double(StatusKiB("VmHWM") - before) / 1024);
    state.ResumeTiming();
  }
  TStyleManager::ResetToDefault();
  delete form;
  std::filesystem::remove(file);
  state.counters["file_MiB"] = double(style.Text.size()) / (1 << 20);
  state.counters["peak_growth_MiB"] = growth;
  state.counters["refused"] = refused;
}

// The same sample style loaded 200 times into the main window, painted
// after each load: the resident size after the 1st, 50th, 100th and 200th
// load, and the growth from the first to the last.
void BM_SameStyle200Times(benchmark::State& state) {
  const auto file = std::filesystem::temp_directory_path() /
                    ("velmora-bench-" + std::to_string(::getpid()) + "-warm.style");
  {
    std::ifstream in(std::filesystem::path(VELMORA_SOURCE_DIR) / "resources/styles/warm.style",
                     std::ios::binary);
    std::ofstream(file, std::ios::binary) << in.rdbuf();
  }
  RegisterMainForm();
  auto* form = new TfrmMain(&Application());
  form->SetStyleBook(nullptr);
  for (auto _ : state) {
    for (int load = 1; load <= 200; ++load) {
      TStyleManager::SetStyleFromFile(file.string());
      (void)form->MakeScreenshot();
      if (load == 1 || load == 50 || load == 100 || load == 200)
        state.counters["rss_MiB_after_" + std::to_string(load)] = StatusKiB("VmRSS") / 1024.0;
    }
  }
  state.counters["growth_MiB"] =
      state.counters["rss_MiB_after_200"] - state.counters["rss_MiB_after_1"];
  TStyleManager::ResetToDefault();
  delete form;
  std::filesystem::remove(file);
}
BENCHMARK(BM_SameStyle200Times)->Unit(benchmark::kMillisecond)->Iterations(1);

// One benchmark per file of the table, named after it. The table is made
// before main: its pictures need the platform, installed here already.
const bool registered = [] {
  fmx::platform::UseQtPlatform();
  for (const test::THostileStyle& style : test::HostileStyles())
    benchmark::RegisterBenchmark(("BM_HostileStyle/" + style.Name).c_str(),
                                 [style](benchmark::State& state) { LoadApplyPaint(state, style); })
        ->Unit(benchmark::kMillisecond)
        ->Iterations(2);
  return true;
}();

}  // namespace
