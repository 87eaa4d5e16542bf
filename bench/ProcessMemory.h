// The process's own memory figures, read from /proc for the benchmarks.
#pragma once

#include <fstream>
#include <string>

namespace bench {

// A "VmRSS:"-style field of /proc/self/status, in KiB (0 when absent).
inline long StatusKiB(const char* field) {
  std::ifstream in("/proc/self/status");
  std::string line;
  while (std::getline(in, line))
    if (line.rfind(field, 0) == 0) return std::stol(line.substr(line.find(':') + 1));
  return 0;
}

// Lets the peak resident size start again from the current one.
inline void ResetPeak() { std::ofstream("/proc/self/clear_refs") << "5"; }

}  // namespace bench
