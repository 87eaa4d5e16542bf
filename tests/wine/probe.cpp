// Reads Velmora's main window as Windows sees it, from outside the program,
// and prints what it read as one line of JSON:
//
//   probe.exe window                    styles, rectangles, state, monitor,
//                                       work area, DPI and the window menu
//   probe.exe hit NAME=X,Y ...          the hit-test answer at each point, in
//                                       device pixels from the window's corner
//   probe.exe wait                      waits (up to 30 s) for the window, then
//                                       for its program to end, and ends with
//                                       the program's exit code (for a program
//                                       started by a shortcut, whose starter
//                                       does not wait for it)
//
// The window is the visible top-level window of the process whose file is
// velmora.exe (the first such window, if several). The window menu is read
// from the open menu when one is open, else from the window.
#include <windows.h>

#include <cstdio>
#include <cwchar>
#include <string>
#include <vector>

namespace {

// The first call only measures and the second fills. The length is passed explicitly, so n counts
// no terminating null. Empty text returns early because the conversion treats a length of 0 as an
// error.
std::string Utf8(const std::wstring& text) {
  if (text.empty()) return {};
  const int n = WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr,
                                    0, nullptr, nullptr);
  std::string out(static_cast<std::size_t>(n), '\0');
  WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), out.data(), n,
                      nullptr, nullptr);
  return out;
}

std::string Quoted(const std::string& text) {
  std::string out = "\"";
  for (char c : text) {
    if (c == '"' || c == '\\') {
      out += '\\';
      out += c;
    } else if (static_cast<unsigned char>(c) < 0x20) {
      char escape[8];
      std::snprintf(escape, sizeof escape, "\\u%04x", c);
      out += escape;
    } else {
      out += c;
    }
  }
  return out + "\"";
}

// Order is left, top, right, bottom. Four numbers of at most 11 characters plus 8 of punctuation
// make 52, which fits the buffer.
std::string Rect(const RECT& r) {
  char text[64];
  std::snprintf(text, sizeof text, "[%ld, %ld, %ld, %ld]", static_cast<long>(r.left),
                static_cast<long>(r.top), static_cast<long>(r.right), static_cast<long>(r.bottom));
  return text;
}

std::string Bool(bool b) {
  return b ? "true" : "false";
}

// A process that cannot be opened or named counts as no match, so the search goes on to the next
// window.
bool IsVelmora(HWND window) {
  DWORD pid = 0;
  GetWindowThreadProcessId(window, &pid);
  HANDLE process = OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, pid);
  if (!process) return false;
  wchar_t file[MAX_PATH];
  // On the way in this is the buffer's capacity in characters; a longer path makes the query fail.
  DWORD size = MAX_PATH;
  const bool named = QueryFullProcessImageNameW(process, 0, file, &size);
  CloseHandle(process);
  if (!named) return false;
  const wchar_t* base = std::wcsrchr(file, L'\\');
  base = base ? base + 1 : file;
  // Only the file name is compared, without regard to case: C:\Apps\Velmora.EXE matches.
  return _wcsicmp(base, L"velmora.exe") == 0;
}

HWND VelmoraWindow() {
  HWND found = nullptr;
  // The callback can capture nothing, since Windows takes a plain function pointer, so the address
  // of found travels as the LPARAM. Returning TRUE moves on to the next window and FALSE stops at
  // the match.
  EnumWindows(
      [](HWND window, LPARAM into) -> BOOL {
        // The visibility and owner checks come first, so a process is opened only for windows that
        // pass both. Owned windows, such as dialogs, are skipped.
        if (!IsWindowVisible(window) || GetWindow(window, GW_OWNER) || !IsVelmora(window))
          return TRUE;
        *reinterpret_cast<HWND*>(into) = window;
        return FALSE;
      },
      reinterpret_cast<LPARAM>(&found));
  return found;
}

std::string StyleNames(LONG_PTR style) {
  static const struct {
    LONG_PTR bit;
    const char* name;
  } kStyles[] = {
      {WS_POPUP, "WS_POPUP"},
      {WS_CHILD, "WS_CHILD"},
      {WS_MINIMIZE, "WS_MINIMIZE"},
      {WS_VISIBLE, "WS_VISIBLE"},
      {WS_DISABLED, "WS_DISABLED"},
      {WS_MAXIMIZE, "WS_MAXIMIZE"},
      {WS_CAPTION, "WS_CAPTION"},
      {WS_BORDER, "WS_BORDER"},
      {WS_DLGFRAME, "WS_DLGFRAME"},
      {WS_SYSMENU, "WS_SYSMENU"},
      {WS_THICKFRAME, "WS_THICKFRAME"},
      {WS_MINIMIZEBOX, "WS_MINIMIZEBOX"},
      {WS_MAXIMIZEBOX, "WS_MAXIMIZEBOX"},
  };
  std::string out = "[";
  for (const auto& s : kStyles) {
    // The whole mask must be set, not just one bit of it: WS_CAPTION is WS_BORDER and WS_DLGFRAME
    // together. A window with only WS_BORDER is not listed as WS_CAPTION, while one with a caption
    // lists all three names.
    if ((style & s.bit) != s.bit) continue;
    // More than the opening bracket means an entry is already there and needs a comma after it.
    if (out.size() > 1) out += ", ";
    out += Quoted(s.name);
  }
  return out + "]";
}

// The items of a menu: command, text, whether it can be chosen, whether it
// is the default one.
std::string MenuItems(HMENU menu) {
  const int count = GetMenuItemCount(menu);
  // The count is -1 when the handle is not a menu. That prints as null, apart from an empty menu's
  // [].
  if (count < 0) return "null";
  std::string out = "[";
  for (int i = 0; i < count; ++i) {
    wchar_t text[256] = {};
    MENUITEMINFOW info{};
    info.cbSize = sizeof info;
    info.fMask = MIIM_ID | MIIM_STATE | MIIM_FTYPE | MIIM_STRING;
    info.dwTypeData = text;
    // One less than the buffer, which leaves room for the null; longer item text is cut.
    info.cch = 255;
    // TRUE makes i a position rather than a command id. An item that cannot be read is left out,
    // and the comma test below still holds.
    if (!GetMenuItemInfoW(menu, static_cast<UINT>(i), TRUE, &info)) continue;
    if (out.size() > 1) out += ", ";
    if (info.fType & MFT_SEPARATOR) {
      out += "{\"separator\": true}";
      continue;
    }
    out += "{\"id\": " + std::to_string(info.wID) + ", \"text\": " + Quoted(Utf8(text)) +
           ", \"enabled\": " + Bool(!(info.fState & (MFS_GRAYED | MFS_DISABLED))) +
           ", \"default\": " + Bool(info.fState & MFS_DEFAULT) + "}";
  }
  return out + "]";
}

// The menu on the screen, if one is open (its window's class is "#32768").
HMENU OpenMenu() {
  HWND popup = FindWindowW(L"#32768", nullptr);
  if (!popup || !IsWindowVisible(popup)) return nullptr;
  DWORD_PTR menu = 0;
  // The menu's handle has to be asked of the popup's own thread. The timeout of 2 seconds keeps a
  // hung program from blocking the probe; no answer counts as no open menu.
  if (!SendMessageTimeoutW(popup, MN_GETHMENU, 0, 0, SMTO_ABORTIFHUNG, 2000, &menu)) return nullptr;
  return reinterpret_cast<HMENU>(menu);
}

const char* HitName(LRESULT hit) {
  switch (hit) {
    case HTCLIENT:
      return "HTCLIENT";
    case HTCAPTION:
      return "HTCAPTION";
    case HTSYSMENU:
      return "HTSYSMENU";
    case HTMINBUTTON:
      return "HTMINBUTTON";
    case HTMAXBUTTON:
      return "HTMAXBUTTON";
    case HTCLOSE:
      return "HTCLOSE";
    case HTLEFT:
      return "HTLEFT";
    case HTRIGHT:
      return "HTRIGHT";
    case HTTOP:
      return "HTTOP";
    case HTBOTTOM:
      return "HTBOTTOM";
    case HTTOPLEFT:
      return "HTTOPLEFT";
    case HTTOPRIGHT:
      return "HTTOPRIGHT";
    case HTBOTTOMLEFT:
      return "HTBOTTOMLEFT";
    case HTBOTTOMRIGHT:
      return "HTBOTTOMRIGHT";
    case HTBORDER:
      return "HTBORDER";
    case HTNOWHERE:
      return "HTNOWHERE";
    case HTTRANSPARENT:
      return "HTTRANSPARENT";
    default:
      return "other";
  }
}

// The frame rectangle is in screen coordinates, while the client rectangle starts at 0, 0 and so
// gives only a size.
int Window(HWND window) {
  RECT frame{}, client{};
  GetWindowRect(window, &frame);
  GetClientRect(window, &client);
  MONITORINFO monitor{};
  // GetMonitorInfoW fails unless the size is set beforehand.
  monitor.cbSize = sizeof monitor;
  GetMonitorInfoW(MonitorFromWindow(window, MONITOR_DEFAULTTONEAREST), &monitor);
  RECT work{};
  // This is the primary monitor's work area; monitor_work, by contrast, belongs to the monitor
  // nearest the window.
  SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
  HDC screen = GetDC(nullptr);
  const int dpi = GetDeviceCaps(screen, LOGPIXELSX);
  ReleaseDC(nullptr, screen);
  const LONG_PTR style = GetWindowLongPtrW(window, GWL_STYLE);
  char styleText[32];
  std::snprintf(styleText, sizeof styleText, "0x%08lX", static_cast<unsigned long>(style));
  HMENU open = OpenMenu();
  // FALSE asks for the window's menu as it stands; TRUE would reset it to the default one.
  HMENU menu = open ? open : GetSystemMenu(window, FALSE);
  // The temporary strings behind the c_str() calls live until printf returns, so they must stay
  // inside this one statement.
  std::printf(
      "{\"style\": \"%s\", \"styles\": %s, \"rect\": %s, \"client\": %s, \"maximized\": %s, "
      "\"minimized\": %s, \"monitor\": %s, \"monitor_work\": %s, \"work\": %s, \"dpi\": %d, "
      "\"menu_open\": %s, \"menu\": %s}\n",
      styleText, StyleNames(style).c_str(), Rect(frame).c_str(), Rect(client).c_str(),
      Bool(IsZoomed(window)).c_str(), Bool(IsIconic(window)).c_str(),
      Rect(monitor.rcMonitor).c_str(), Rect(monitor.rcWork).c_str(), Rect(work).c_str(), dpi,
      Bool(open != nullptr).c_str(), menu ? MenuItems(menu).c_str() : "null");
  return 0;
}

// The answers are gathered and printed only after the last point, so a bad argument (2) or a
// silent window (1) leaves no partial JSON on the standard output.
int Hits(HWND window, int argc, wchar_t** argv) {
  RECT frame{};
  GetWindowRect(window, &frame);
  std::string out = "{";
  for (int i = 0; i < argc; ++i) {
    std::wstring arg = argv[i];
    const std::size_t eq = arg.find(L'=');
    int x = 0, y = 0;
    // Both numbers must be read. For close=90,12 the part after the equals sign gives x 90 and y
    // 12.
    if (eq == std::wstring::npos || swscanf(arg.c_str() + eq + 1, L"%d,%d", &x, &y) != 2) {
      std::fprintf(stderr, "probe: a point is NAME=X,Y, not %s\n", Utf8(arg).c_str());
      return 2;
    }
    // WM_NCHITTEST takes screen coordinates, so the window's corner is added, and each is packed
    // into 16 bits. With the corner at -8 and x at 3, the sum -5 is packed as 0xFFFB, which reads
    // as -5 again when taken as signed.
    const LPARAM at =
        MAKELPARAM(static_cast<WORD>(frame.left + x), static_cast<WORD>(frame.top + y));
    DWORD_PTR hit = HTNOWHERE;
    if (!SendMessageTimeoutW(window, WM_NCHITTEST, 0, at, SMTO_ABORTIFHUNG, 2000, &hit)) {
      std::fprintf(stderr, "probe: the window does not answer\n");
      return 1;
    }
    if (out.size() > 1) out += ", ";
    // The result arrives unsigned; the cast back to signed lets HTTRANSPARENT, which is -1, match
    // its case.
    out += Quoted(Utf8(arg.substr(0, eq))) + ": " + Quoted(HitName(static_cast<LRESULT>(hit)));
  }
  std::printf("%s}\n", out.c_str());
  return 0;
}

int WaitForExit() {
  HWND window = nullptr;
  // 300 tries with 100 ms between them make up the 30 seconds; the loop ends at the first window
  // found.
  for (int i = 0; i < 300 && !(window = VelmoraWindow()); ++i) Sleep(100);
  if (!window) {
    std::fprintf(stderr, "probe: no window of velmora.exe within 30 s\n");
    return 3;
  }
  DWORD pid = 0;
  GetWindowThreadProcessId(window, &pid);
  // Waiting needs SYNCHRONIZE and reading the exit code needs the query right. The open handle
  // also keeps the exit code readable after the process has ended.
  HANDLE process = OpenProcess(SYNCHRONIZE | PROCESS_QUERY_LIMITED_INFORMATION, FALSE, pid);
  if (!process) {
    std::fprintf(stderr, "probe: cannot wait for velmora.exe\n");
    return 3;
  }
  WaitForSingleObject(process, INFINITE);
  // Stays 3, the code of the other failures here, if the exit code cannot be read.
  DWORD code = 3;
  GetExitCodeProcess(process, &code);
  CloseHandle(process);
  return static_cast<int>(code);
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: probe.exe window | hit NAME=X,Y ... | wait\n");
    return 2;
  }
  const std::wstring command = argv[1];
  // Handled before the window search below, because the window may not exist yet and that search
  // looks only once.
  if (command == L"wait") return WaitForExit();
  HWND window = VelmoraWindow();
  if (!window) {
    std::fprintf(stderr, "probe: no window of velmora.exe\n");
    return 1;
  }
  if (command == L"window") return Window(window);
  // The program name and the command are skipped, leaving just the points.
  if (command == L"hit") return Hits(window, argc - 2, argv + 2);
  std::fprintf(stderr, "probe: unknown command\n");
  return 2;
}
