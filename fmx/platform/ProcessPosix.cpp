// The running program, on POSIX systems.
#include <cstdio>
#include <filesystem>
#include <system_error>

#include "fmx/platform/Process.h"

namespace fmx::platform {

std::string os::ProgramFile() {
  // The link /proc/self/exe names the running executable; where it cannot be read, as on systems
  // without that entry, the result is empty.
  std::error_code ec;
  const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", ec);
  return ec ? std::string() : program.string();
}

void os::WriteStandardText(const std::string& text, bool toError) {
  std::fputs(text.c_str(), toError ? stderr : stdout);
}

}  // namespace fmx::platform
