// The running program, on Windows.
#include <windows.h>

#include <io.h>

#include <cstdio>
#include <vector>

#include "fmx/platform/Process.h"
#include "fmx/platform/WindowsText.h"

namespace fmx::platform {

std::string os::ProgramFile() {
  std::vector<wchar_t> buffer(MAX_PATH);
  for (;;) {
    DWORD n = ::GetModuleFileNameW(nullptr, buffer.data(), static_cast<DWORD>(buffer.size()));
    if (n == 0) return {};
    if (n < buffer.size()) return Utf8FromWide(std::wstring(buffer.data(), n));
    if (buffer.size() >= 32768) return {};
    buffer.resize(buffer.size() * 2);
  }
}

namespace {

bool Usable(HANDLE handle) {
  return handle != nullptr && handle != INVALID_HANDLE_VALUE;
}

// A GUI program's standard streams lead nowhere unless they were redirected;
// started from a console, it takes that console for the streams that were not.
void AttachStartingConsole() {
  static bool done = false;
  if (done) return;
  done = true;
  if (Usable(::GetStdHandle(STD_OUTPUT_HANDLE)) && Usable(::GetStdHandle(STD_ERROR_HANDLE))) return;
  const bool output = Usable(::GetStdHandle(STD_OUTPUT_HANDLE));
  const bool error = Usable(::GetStdHandle(STD_ERROR_HANDLE));
  if (!::AttachConsole(ATTACH_PARENT_PROCESS)) return;
  if (!output) {
    std::freopen("CONOUT$", "w", stdout);
    ::SetStdHandle(STD_OUTPUT_HANDLE, reinterpret_cast<HANDLE>(_get_osfhandle(_fileno(stdout))));
  }
  if (!error) {
    std::freopen("CONOUT$", "w", stderr);
    ::SetStdHandle(STD_ERROR_HANDLE, reinterpret_cast<HANDLE>(_get_osfhandle(_fileno(stderr))));
  }
}

}  // namespace

void os::WriteStandardText(const std::string& text, bool toError) {
  AttachStartingConsole();
  std::FILE* stream = toError ? stderr : stdout;
  std::fflush(stream);
  HANDLE handle = ::GetStdHandle(toError ? STD_ERROR_HANDLE : STD_OUTPUT_HANDLE);
  DWORD mode = 0;
  if (Usable(handle) && ::GetConsoleMode(handle, &mode)) {
    const std::wstring wide = WideFromUtf8(text);
    DWORD written = 0;
    ::WriteConsoleW(handle, wide.data(), static_cast<DWORD>(wide.size()), &written, nullptr);
    return;
  }
  // Redirected to a file or a pipe: the bytes as they are.
  std::fputs(text.c_str(), stream);
  std::fflush(stream);
}

}  // namespace fmx::platform
