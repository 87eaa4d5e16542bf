// A frameless form window as Windows knows it.
//
// Qt makes a frameless window a bare popup: no window menu, no minimize or
// maximize box, no sizing frame, and the client area everywhere. Here it
// gets a caption, the window menu, both boxes and the sizing frame (Windows
// animates minimizing and maximizing only a window with a caption), and
// WM_NCCALCSIZE
// gives the whole window to the client area, so it looks as before while
// the taskbar, Win+arrows, Alt+Space and snapping treat it as a window. The
// hit-test answers from the form's map of its frame: the three caption
// buttons as Windows' own (Windows 11 shows its snap layouts over the
// maximize button), the edges as sizing borders while the window is
// neither maximized nor minimized, everything else as client area.
//
// The caption strip answers client area too: its drag is the program's own
// (the window follows the pointer by the program's arithmetic, and a
// double-click maximizes through the maximize button's handler), which a
// caption answer would hand to Windows' move loop.
//
// The pointer over a caption button is in Windows' non-client area, so Qt
// never sees it there. Its moves, presses and releases go to the form as
// ordinary pointer input at the client point, through Qt's own input queue
// (so Qt makes double-clicks of them and a modal window blocks them as it
// blocks the rest), and none reaches Windows' default handling, which would
// track and act on the buttons a second time. A press there captures the
// pointer until its release, as a press in the client area does.
#include <dwmapi.h>
#include <qpa/qwindowsysteminterface.h>
#include <windows.h>
#include <windowsx.h>

#include "fmx/platform/SystemFrame.h"

namespace fmx::platform {

namespace {

constexpr LONG_PTR kFrameStyles =
    WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_MAXIMIZEBOX | WS_THICKFRAME;

LRESULT HitOf(TChromePart part) {
  switch (part) {
    case TChromePart::MinimizeButton:
      return HTMINBUTTON;
    case TChromePart::MaximizeButton:
      return HTMAXBUTTON;
    case TChromePart::CloseButton:
      return HTCLOSE;
    case TChromePart::Left:
      return HTLEFT;
    case TChromePart::Top:
      return HTTOP;
    case TChromePart::Right:
      return HTRIGHT;
    case TChromePart::Bottom:
      return HTBOTTOM;
    case TChromePart::TopLeft:
      return HTTOPLEFT;
    case TChromePart::TopRight:
      return HTTOPRIGHT;
    case TChromePart::BottomLeft:
      return HTBOTTOMLEFT;
    case TChromePart::BottomRight:
      return HTBOTTOMRIGHT;
    default:
      return HTCLIENT;
  }
}

bool IsButtonHit(WPARAM hit) {
  return hit == HTMINBUTTON || hit == HTMAXBUTTON || hit == HTCLOSE;
}

// The non-client parts that the map gives: the caption buttons and edges.
bool IsFrameHit(LRESULT hit) {
  return hit != HTCLIENT && hit != HTNOWHERE;
}

Qt::KeyboardModifiers Modifiers() {
  Qt::KeyboardModifiers modifiers;
  if (GetKeyState(VK_SHIFT) < 0) modifiers |= Qt::ShiftModifier;
  if (GetKeyState(VK_CONTROL) < 0) modifiers |= Qt::ControlModifier;
  if (GetKeyState(VK_MENU) < 0) modifiers |= Qt::AltModifier;
  return modifiers;
}

Qt::MouseButtons ButtonsHeld() {
  Qt::MouseButtons buttons;
  if (GetKeyState(VK_LBUTTON) < 0) buttons |= Qt::LeftButton;
  if (GetKeyState(VK_RBUTTON) < 0) buttons |= Qt::RightButton;
  if (GetKeyState(VK_MBUTTON) < 0) buttons |= Qt::MiddleButton;
  return buttons;
}

// The button of a non-client press or release, and whether it is a press.
struct TNonClientButton {
  Qt::MouseButton button;
  bool press;
};

bool NonClientButton(UINT message, TNonClientButton& out) {
  switch (message) {
    case WM_NCLBUTTONDOWN:
    case WM_NCLBUTTONDBLCLK:
      out = {Qt::LeftButton, true};
      return true;
    case WM_NCRBUTTONDOWN:
    case WM_NCRBUTTONDBLCLK:
      out = {Qt::RightButton, true};
      return true;
    case WM_NCMBUTTONDOWN:
    case WM_NCMBUTTONDBLCLK:
      out = {Qt::MiddleButton, true};
      return true;
    case WM_NCLBUTTONUP:
      out = {Qt::LeftButton, false};
      return true;
    case WM_NCRBUTTONUP:
      out = {Qt::RightButton, false};
      return true;
    case WM_NCMBUTTONUP:
      out = {Qt::MiddleButton, false};
      return true;
    default:
      return false;
  }
}

bool IsButtonUp(UINT message) {
  return message == WM_LBUTTONUP || message == WM_RBUTTONUP || message == WM_MBUTTONUP;
}

class TWindowsFrame final : public ISystemFrame {
 public:
  explicit TWindowsFrame(QWindow& window)
      : window_(window), hwnd_(reinterpret_cast<HWND>(window.winId())) {}

  void Install() override {
    SetWindowLongPtrW(hwnd_, GWL_STYLE, GetWindowLongPtrW(hwnd_, GWL_STYLE) | kFrameStyles);
    // The window menu is made when it is first asked for; Wine opens it on
    // Alt+Space only if it was made before.
    GetSystemMenu(hwnd_, FALSE);
    SetWindowPos(hwnd_, nullptr, 0, 0, 0, 0,
                 SWP_FRAMECHANGED | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOOWNERZORDER |
                     SWP_NOACTIVATE);
    ExtendShadow();
  }

  bool NativeMessage(IFormWindowHost& host, void* message, qintptr* result) override {
    const MSG& msg = *static_cast<const MSG*>(message);
    switch (msg.message) {
      case WM_NCCALCSIZE:
        *result = CalculateClient(msg);
        return true;
      case WM_NCHITTEST:
        *result = HitTest(host, {GET_X_LPARAM(msg.lParam), GET_Y_LPARAM(msg.lParam)});
        return true;
      case WM_STYLECHANGING:
        // Qt sets the styles again when the window's flags change.
        if (msg.wParam == static_cast<WPARAM>(GWL_STYLE))
          reinterpret_cast<STYLESTRUCT*>(msg.lParam)->styleNew |= kFrameStyles;
        return false;
      case WM_DWMCOMPOSITIONCHANGED:
        ExtendShadow();
        return false;
      case WM_NCMOUSEMOVE:
        if (!IsFrameHit(static_cast<LRESULT>(msg.wParam))) return false;
        TrackNonClientLeave();
        SendPointer(msg.lParam, Qt::NoButton, QEvent::MouseMove, ButtonsHeld());
        // Over an edge Windows' own handling (the sizing cursor) goes on.
        return IsButtonHit(msg.wParam);
      case WM_NCMOUSELEAVE:
        tracking_ = false;
        if (!PointerOverWindow()) QWindowSystemInterface::handleLeaveEvent<Async>(&window_);
        return false;
      case WM_CAPTURECHANGED:
        captured_ = false;
        return false;
      // The window menu takes the keyboard while it is open, as the window
      // manager's menu does elsewhere: the form hears that its window lost
      // the keys (and forgets an Alt whose release the menu keeps) and
      // that it has them again.
      case WM_ENTERMENULOOP:
        host.HostFocusChanged(false);
        return false;
      case WM_EXITMENULOOP:
        host.HostFocusChanged(GetActiveWindow() == hwnd_);
        return false;
      case WM_SYSCHAR:
        // Qt opens a menu of its own on Alt+Space; Windows opens the window
        // menu (and acts on what is chosen) as it does for every window.
        if (msg.wParam != VK_SPACE) return false;
        *result = DefWindowProcW(hwnd_, msg.message, msg.wParam, msg.lParam);
        return true;
      default:
        break;
    }
    TNonClientButton button{};
    if (NonClientButton(msg.message, button)) {
      if (!IsButtonHit(msg.wParam)) return false;
      Qt::MouseButtons held = ButtonsHeld();
      if (button.press) {
        held |= button.button;
        SetCapture(hwnd_);
        captured_ = true;
      } else {
        held &= ~button.button;
      }
      SendPointer(msg.lParam, button.button,
                  button.press ? QEvent::MouseButtonPress : QEvent::MouseButtonRelease, held);
      *result = 0;
      return true;
    }
    // The release of a press on a caption button arrives as a client
    // release (the window has the pointer): Qt delivers it, and the
    // capture ends with the last button.
    if (captured_ && IsButtonUp(msg.message) &&
        !(msg.wParam & (MK_LBUTTON | MK_RBUTTON | MK_MBUTTON))) {
      captured_ = false;
      ReleaseCapture();
    }
    return false;
  }

  bool PointerOnFrame(IFormWindowHost& host) const override {
    POINT at{};
    return GetCursorPos(&at) && WindowFromPoint(at) == hwnd_ && IsFrameHit(HitTest(host, at));
  }

  bool ShowSystemMenu(QPointF at) override {
    HMENU menu = GetSystemMenu(hwnd_, FALSE);
    if (!menu) return false;
    const bool maximized = IsZoomed(hwnd_);
    const bool minimized = IsIconic(hwnd_);
    const bool normal = !maximized && !minimized;
    const auto enable = [&](UINT command, bool enabled) {
      EnableMenuItem(menu, command, MF_BYCOMMAND | (enabled ? MF_ENABLED : MF_GRAYED));
    };
    enable(SC_RESTORE, !normal);
    enable(SC_MOVE, normal);
    enable(SC_SIZE, normal);
    enable(SC_MINIMIZE, !minimized);
    enable(SC_MAXIMIZE, !maximized);
    enable(SC_CLOSE, true);
    SetMenuDefaultItem(menu, SC_CLOSE, FALSE);

    const qreal ratio = window_.devicePixelRatio();
    POINT screen{static_cast<LONG>(qRound(at.x() * ratio)),
                 static_cast<LONG>(qRound(at.y() * ratio))};
    ClientToScreen(hwnd_, &screen);
    const UINT flags = TPM_LEFTALIGN | TPM_TOPALIGN | TPM_RIGHTBUTTON | TPM_RETURNCMD |
                       (GetSystemMetrics(SM_MENUDROPALIGNMENT) ? TPM_RIGHTALIGN : 0);
    const int command =
        static_cast<int>(TrackPopupMenu(menu, flags, screen.x, screen.y, 0, hwnd_, nullptr));
    // Carried out once the caller is done, as the system's own menu does.
    if (command) PostMessageW(hwnd_, WM_SYSCOMMAND, static_cast<WPARAM>(command), 0);
    return true;
  }

 private:
  using Async = QWindowSystemInterface::AsynchronousDelivery;

  // The whole window is client area. Maximized, the window may reach past
  // its monitor's work area (Windows places a sizing frame outside the
  // screen); the client area stays inside it.
  LRESULT CalculateClient(const MSG& msg) const {
    if (!msg.wParam) return 0;
    auto* sizes = reinterpret_cast<NCCALCSIZE_PARAMS*>(msg.lParam);
    RECT& client = sizes->rgrc[0];
    if (IsZoomed(hwnd_)) {
      MONITORINFO monitor{};
      monitor.cbSize = sizeof monitor;
      if (GetMonitorInfoW(MonitorFromRect(&client, MONITOR_DEFAULTTONEAREST), &monitor))
        IntersectRect(&client, &client, &monitor.rcWork);
    }
    return 0;
  }

  LRESULT HitTest(IFormWindowHost& host, POINT screen) const {
    POINT p = screen;
    ScreenToClient(hwnd_, &p);
    RECT client{};
    GetClientRect(hwnd_, &client);
    if (!PtInRect(&client, p)) return HTNOWHERE;
    const qreal ratio = window_.devicePixelRatio();
    const TChromePart part =
        host.HostChromePartAt(static_cast<float>(p.x / ratio), static_cast<float>(p.y / ratio));
    // The form learns of a new state a moment after Windows has it.
    if (IsResizePart(part) && (IsZoomed(hwnd_) || IsIconic(hwnd_))) return HTCLIENT;
    return HitOf(part);
  }

  bool PointerOverWindow() const {
    POINT at{};
    return GetCursorPos(&at) && WindowFromPoint(at) == hwnd_;
  }

  // Windows reports the pointer leaving the non-client area only when asked
  // to, once for each time it arrives there.
  void TrackNonClientLeave() {
    if (tracking_) return;
    TRACKMOUSEEVENT track{};
    track.cbSize = sizeof track;
    track.dwFlags = TME_LEAVE | TME_NONCLIENT;
    track.hwndTrack = hwnd_;
    tracking_ = TrackMouseEvent(&track);
  }

  void SendPointer(LPARAM screenPoint, Qt::MouseButton button, QEvent::Type type,
                   Qt::MouseButtons held) const {
    POINT global{GET_X_LPARAM(screenPoint), GET_Y_LPARAM(screenPoint)};
    POINT local = global;
    ScreenToClient(hwnd_, &local);
    QWindowSystemInterface::handleMouseEvent<Async>(&window_, QPointF(local.x, local.y),
                                                    QPointF(global.x, global.y), held, button, type,
                                                    Modifiers());
  }

  // Windows draws its shadow (and Windows 11 its rounded corners) around a
  // window whose frame reaches into the client area, if only by a pixel.
  void ExtendShadow() const {
    BOOL composited = FALSE;
    if (FAILED(DwmIsCompositionEnabled(&composited)) || !composited) return;
    const MARGINS margins{1, 1, 1, 1};
    DwmExtendFrameIntoClientArea(hwnd_, &margins);
  }

  QWindow& window_;
  HWND hwnd_;
  bool tracking_ = false;
  bool captured_ = false;
};

}  // namespace

std::unique_ptr<ISystemFrame> CreateSystemFrame(QWindow& window) {
  return std::make_unique<TWindowsFrame>(window);
}

}  // namespace fmx::platform
