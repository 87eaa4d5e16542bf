// Files the user names, on Windows. Paths arrive as UTF-8.
#include <windows.h>

#include <algorithm>
#include <cwctype>

#include "fmx/Platform.h"
#include "fmx/platform/UserFile.h"
#include "fmx/platform/WindowsText.h"

namespace fmx::platform {

namespace {

std::string ReasonOf(DWORD error) {
  switch (error) {
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
    case ERROR_INVALID_NAME:
    case ERROR_INVALID_DRIVE:
    case ERROR_BAD_NETPATH:
    case ERROR_BAD_NET_NAME:
      return kDoesNotExist;
    case ERROR_ACCESS_DENIED:
      return kPermissionDenied;
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION:
      return "another program holds it open";
    case ERROR_PIPE_BUSY:
      return kNotARegularFile;
    default:
      return SystemMessage(error);
  }
}

bool SlashAt(const std::wstring& s, std::size_t i) {
  return i < s.size() && (s[i] == L'\\' || s[i] == L'/');
}

// The names Windows keeps for devices in every folder ("C:\styles\nul.style"
// is the null device, "com1" the serial port): the last part of the path up
// to its first dot, trailing spaces ignored.
bool IsReservedDeviceName(const std::wstring& path) {
  std::size_t start = path.find_last_of(L"\\/:");
  std::wstring name = path.substr(start == std::wstring::npos ? 0 : start + 1);
  name = name.substr(0, name.find(L'.'));
  while (!name.empty() && name.back() == L' ') name.pop_back();
  for (wchar_t& c : name) c = static_cast<wchar_t>(std::towupper(c));
  static const wchar_t* const kFixed[] = {L"CON",    L"PRN",     L"AUX",   L"NUL",
                                          L"CONIN$", L"CONOUT$", L"CLOCK$"};
  if (std::find_if(std::begin(kFixed), std::end(kFixed),
                   [&](const wchar_t* n) { return name == n; }) != std::end(kFixed))
    return true;
  return name.size() == 4 && (name.compare(0, 3, L"COM") == 0 || name.compare(0, 3, L"LPT") == 0) &&
         ((name[3] >= L'0' && name[3] <= L'9') || name[3] == L'\u00B9' || name[3] == L'\u00B2' ||
          name[3] == L'\u00B3');
}

// "\\.\pipe\x", "\\.\COM1", "\\?\GLOBALROOT\...": the device namespace. A
// drive or share behind the prefix ("\\?\C:\...", "\\?\UNC\...") is an
// ordinary path.
bool IsDevicePath(const std::wstring& path) {
  if (!(SlashAt(path, 0) && SlashAt(path, 1) && path.size() > 3 &&
        (path[2] == L'.' || path[2] == L'?') && SlashAt(path, 3)))
    return false;
  std::wstring rest = path.substr(4);
  bool drive = rest.size() >= 3 && std::iswalpha(rest[0]) && rest[1] == L':' && SlashAt(rest, 2);
  std::wstring head = rest.substr(0, 4);
  for (wchar_t& c : head) c = static_cast<wchar_t>(std::towupper(c));
  bool share = head.size() == 4 && head.compare(0, 3, L"UNC") == 0 && SlashAt(head, 3);
  return !drive && !share;
}

}  // namespace

std::vector<std::uint8_t> os::ReadUserFile(const std::string& path, std::size_t maxBytes) {
  auto fail = [&](const std::string& why) { return EFileError(path, why); };
  if (path.empty()) throw fail(kNoFileName);
  const std::wstring wide = WideFromUtf8(path);
  if (wide.empty()) throw fail(kDoesNotExist);
  // Devices and pipes are refused by name before anything is opened: opening
  // a serial port or a pipe already does something to the other side.
  if (IsReservedDeviceName(wide) || IsDevicePath(wide)) throw fail(kNotARegularFile);
  // Folders open too (backup semantics), so that they are named as such.
  HANDLE file = ::CreateFileW(
      wide.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
      OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS | FILE_FLAG_SEQUENTIAL_SCAN, nullptr);
  if (file == INVALID_HANDLE_VALUE) throw fail(ReasonOf(::GetLastError()));
  struct TCloser {
    HANDLE handle;
    ~TCloser() { ::CloseHandle(handle); }
  } closer{file};
  // What the name turned out to be, decided on the open handle.
  if (::GetFileType(file) != FILE_TYPE_DISK) throw fail(kNotARegularFile);
  BY_HANDLE_FILE_INFORMATION info{};
  if (!::GetFileInformationByHandle(file, &info)) throw fail(ReasonOf(::GetLastError()));
  if (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) throw fail(kIsAFolder);
  const std::uintmax_t size =
      (static_cast<std::uintmax_t>(info.nFileSizeHigh) << 32) | info.nFileSizeLow;
  return ReadWithinLimit(path, size, maxBytes, [&](std::uint8_t* into, std::size_t room) {
    DWORD got = 0;
    const DWORD ask = static_cast<DWORD>(std::min<std::size_t>(room, 1u << 30));
    if (!::ReadFile(file, into, ask, &got, nullptr)) {
      DWORD error = ::GetLastError();
      if (error == ERROR_HANDLE_EOF) return std::size_t{0};
      throw fail(ReasonOf(error));
    }
    return static_cast<std::size_t>(got);
  });
}

// Windows takes either separator and writes the backslash. No byte of a
// longer UTF-8 character is a slash.
std::string os::DisplayPath(const std::string& path) {
  std::string shown = path;
  std::replace(shown.begin(), shown.end(), '/', '\\');
  return shown;
}

}  // namespace fmx::platform
