// Memory while loading the largest style files the limits accept: one at the
// size limit made of long strings, one at the object limit. Reported as the
// growth of the peak resident size during the load, and as a multiple of
// the file's size.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "ProcessMemory.h"
#include "fmx/LoadLimits.h"
#include "fmx/styles/StyleContainer.h"
#include "fmx/styles/StyleManager.h"

namespace {

using bench::ResetPeak;
using bench::StatusKiB;

// Adds entries with one long string each until another might pass the file limit. The running
// total is an estimate: 64 bytes for the file as a whole and 16 for each entry beside its look.
std::string LargestByText() {
  std::vector<std::pair<std::string, std::string>> entries;
  const std::string text(fmx::TLoadLimits::TextBytes - 64, 'x');
  std::size_t total = 64;
  // The spare 64 bytes cover what an entry adds to its text: 31 characters of markup around the
  // string and the 16 counted per entry, 47 together.
  for (int i = 0; total + text.size() + 64 < fmx::TLoadLimits::StyleFileBytes; ++i) {
    std::string look = "object : TText\n  Text = '";
    look.append(text).append("'\nend\n");
    entries.emplace_back(std::string("e").append(std::to_string(i)), look);
    total += entries.back().second.size() + 16;
  }
  return fmx::TStyleContainer::Write(entries);
}

std::string LargestByObjects() {
  std::vector<std::pair<std::string, std::string>> entries;
  std::string look = "object : TLayout\n";
  // Starts at 1 because the enclosing TLayout is an object too: a limit of 4 would give the layout
  // and 3 rectangles.
  for (std::size_t i = 1; i < fmx::TLoadLimits::ObjectsPerLook; ++i)
    look += "  object : TRectangle\n    Opacity = 0.5\n  end\n";
  look += "end\n";
  // Whole looks only, so the total stays within the limit: 10 objects at 4 per look would give 2
  // looks with 8 objects.
  for (std::size_t i = 0; i < fmx::TLoadLimits::Objects / fmx::TLoadLimits::ObjectsPerLook; ++i)
    entries.emplace_back(std::string("e").append(std::to_string(i)), look);
  return fmx::TStyleContainer::Write(entries);
}

void LoadMeasured(benchmark::State& state, const std::string& content) {
  const auto file =
      std::filesystem::temp_directory_path() /
      std::string("velmora-bench-").append(std::to_string(::getpid())).append(".style");
  // The unnamed stream closes at the end of this statement, so the file is complete before it is
  // loaded.
  std::ofstream(file, std::ios::binary) << content;
  double growth = 0;
  for (auto _ : state) {
    // Drops the style of the previous round first, so that it does not count in the starting size.
    fmx::TStyleManager::ResetToDefault();
    const long before = StatusKiB("VmRSS");
    ResetPeak();
    fmx::TStyleManager::SetStyleFromFile(file.string());
    // Keeps the largest growth of the rounds: a later one may reuse memory the heap kept and so
    // grow less.
    growth = std::max(growth, double(StatusKiB("VmHWM") - before) * 1024);
  }
  fmx::TStyleManager::ResetToDefault();
  std::filesystem::remove(file);
  state.counters["file_MiB"] = double(content.size()) / (1 << 20);
  state.counters["peak_growth_MiB"] = growth / (1 << 20);
  state.counters["times_file"] = growth / double(content.size());
}

void BM_LoadLargestStyleByText(benchmark::State& state) {
  LoadMeasured(state, LargestByText());
}
BENCHMARK(BM_LoadLargestStyleByText)->Unit(benchmark::kMillisecond)->Iterations(2);

void BM_LoadLargestStyleByObjects(benchmark::State& state) {
  LoadMeasured(state, LargestByObjects());
}
BENCHMARK(BM_LoadLargestStyleByObjects)->Unit(benchmark::kMillisecond)->Iterations(2);

}  // namespace
