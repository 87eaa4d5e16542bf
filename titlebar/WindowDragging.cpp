// Dragging the window by its caption strip: the strip's press, move and
// release. Where the window can place itself it follows the pointer's
// travel; elsewhere (Wayland) the drag is handed to the window system. The
// window's menu hears the strip's presses too (a right click opens it).
#include <cmath>

#include "fmx/Numbers.h"
#include "titlebar/uTitleBar.h"

using namespace fmx;

void TfraTitleBar::layTitleBarMouseDown(TObject* /*Sender*/, TMouseButton Button,
                                        TShiftState /*Shift*/, float X, float Y) {
  f_MouseDowned = true;
  f_MouseDownPosition = TPointF(X, Y);
  windowMenu_->CaptionPressed(Button, layTitleBar->LocalToAbsolute({X, Y}));
}

void TfraTitleBar::layTitleBarMouseMove(TObject* /*Sender*/, TShiftState Shift, float X, float Y) {
  if (!f_MouseDowned) return;
  windowMenu_->CaptionMoved(layTitleBar->LocalToAbsolute({X, Y}));
  auto* form = dynamic_cast<TForm*>(Owner());
  if (form && form->WindowState() == TWindowState::wsNormal) {
    layTitleBar->SetCursor(crSizeAll);
    // Exact comparison on purpose; a NaN compares unequal and so "moves".
    if (X != f_MouseDownPosition.X || Y != f_MouseDownPosition.Y) {
      if (form->Window().CanSetPosition()) {
        // Whole pixels of travel, held inside the int range (exact in a
        // double at any of these sizes).
        form->SetLeft(SaturatedInt(static_cast<double>(form->Left()) + SaturatedInt(X) -
                                   SaturatedInt(f_MouseDownPosition.X)));
        form->SetTop(SaturatedInt(static_cast<double>(form->Top()) + SaturatedInt(Y) -
                                  SaturatedInt(f_MouseDownPosition.Y)));
      } else {
        HandMoveToWindowSystem(*form, Shift, {X, Y});
      }
    }
  }
  layTitleBar->SetAutoCapture(true);
}

void TfraTitleBar::HandMoveToWindowSystem(TForm& form, TShiftState Shift, TPointF at) {
  // Only a drag is handed over: asked for at the press, the window system
  // would keep the click and the double-click that maximizes. A move with
  // no button held (the flag left set by a release elsewhere) is no drag.
  const bool held = Shift.Has(TShiftState::ssLeft) || Shift.Has(TShiftState::ssRight) ||
                    Shift.Has(TShiftState::ssMiddle);
  const float travelled =
      std::fabs(at.X - f_MouseDownPosition.X) + std::fabs(at.Y - f_MouseDownPosition.Y);
  if (held && travelled >= static_cast<float>(platform::StartDragDistance()))
    form.Window().BeginSystemMove();
}

void TfraTitleBar::layTitleBarMouseUp(TObject* /*Sender*/, TMouseButton Button,
                                      TShiftState /*Shift*/, float X, float Y) {
  layTitleBar->SetCursor(crDefault);
  f_MouseDowned = false;
  windowMenu_->CaptionReleased(Button, layTitleBar->LocalToAbsolute({X, Y}));
}
