/*
 * Translates Qt's key and mouse values into the framework's, keeping no state between calls.
 * TRasterWindow::Dispatch passes a key event through VirtualKey and KeyChar separately, so the
 * form gets both the key and the character typed, and either may be 0.
 */
#include "fmx/platform/QtInput.h"

#include "fmx/Keys.h"

namespace fmx::platform {

int VirtualKey(int qtKey) {
  if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9) return qtKey;  // same codes as ASCII
  if (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) return qtKey;
  // Both ranges run in sequence, so F5 gives vkF1 + 4.
  if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F24) return vkF1 + (qtKey - Qt::Key_F1);
  switch (qtKey) {
    case Qt::Key_Backspace:
      return vkBack;
    case Qt::Key_Tab:
    // Qt reports Shift+Tab as a key of its own; here only ssShift tells the two apart.
    case Qt::Key_Backtab:
      return vkTab;
    case Qt::Key_Return:
    case Qt::Key_Enter:
      return vkReturn;
    case Qt::Key_Shift:
      return vkShift;
    case Qt::Key_Control:
      return vkControl;
    case Qt::Key_Alt:
      return vkMenu;
    case Qt::Key_Escape:
      return vkEscape;
    case Qt::Key_Space:
      return vkSpace;
    case Qt::Key_PageUp:
      return vkPrior;
    case Qt::Key_PageDown:
      return vkNext;
    case Qt::Key_End:
      return vkEnd;
    case Qt::Key_Home:
      return vkHome;
    case Qt::Key_Left:
      return vkLeft;
    case Qt::Key_Up:
      return vkUp;
    case Qt::Key_Right:
      return vkRight;
    case Qt::Key_Down:
      return vkDown;
    case Qt::Key_Insert:
      return vkInsert;
    case Qt::Key_Delete:
      return vkDelete;
    default:
      return 0;
  }
}

char32_t KeyChar(const QKeyEvent& e) {
  // As UCS-4, a character beyond 16 bits is one value, not half a surrogate pair.
  const QList<uint> chars = e.text().toUcs4();
  if (chars.isEmpty() || chars.front() < 32 || chars.front() == 127) return 0;
  return chars.front();
}

// At a release Qt's buttons() no longer holds the button let go, so Dispatch adds it before
// calling this.
TShiftState ShiftStateOf(Qt::KeyboardModifiers modifiers, Qt::MouseButtons buttons) {
  TShiftState s;
  if (modifiers & Qt::ShiftModifier) s.Bits |= TShiftState::ssShift;
  if (modifiers & Qt::AltModifier) s.Bits |= TShiftState::ssAlt;
  if (modifiers & Qt::ControlModifier) s.Bits |= TShiftState::ssCtrl;
  if (buttons & Qt::LeftButton) s.Bits |= TShiftState::ssLeft;
  if (buttons & Qt::RightButton) s.Bits |= TShiftState::ssRight;
  if (buttons & Qt::MiddleButton) s.Bits |= TShiftState::ssMiddle;
  return s;
}

std::optional<TMouseButton> MouseButtonOf(Qt::MouseButton b) {
  switch (b) {
    case Qt::LeftButton:
      return TMouseButton::mbLeft;
    case Qt::RightButton:
      return TMouseButton::mbRight;
    case Qt::MiddleButton:
      return TMouseButton::mbMiddle;
    default:
      // For a release or double click, Dispatch then leaves the event to QWindow.
      return std::nullopt;
  }
}

}  // namespace fmx::platform
