// The window of a form on Qt: the form's window (QtWindow.cpp) over a Qt
// window that turns Qt's events into the form's calls and paints the form
// (QtRasterWindow.h); what the rest of the platform uses of them.
#pragma once

#include <QCursor>
#include <QPainter>
#include <QWindow>
#include <functional>

#include "fmx/Platform.h"

namespace fmx::platform {

// At a fractional scale a window's last row and column of device pixels may
// lie partly outside its client area: the client's painting covers them only
// in part, and every repaint would blend into what the one before left
// there. This paints them again with the content of the row and column next
// to them: `paint` paints the client (clipped to the fringe it is given)
// through `painter`, which paints the window's device pixels.
void PaintFringe(QPainter& painter, QSize client, qreal dpr, const QRect& dirty,
                 const std::function<void(const QRectF&)>& paint);

// The Qt window behind a form's window; nullptr for the headless stand-in.
QWindow* NativeWindow(IFormWindow& window);

// While one lives, the forms' windows take no pointer or key input and do not
// close: a dialog that is none of them (the desktop's file dialog, or one in a
// helper process) is open over them. They still paint.
class TInputBlock {
 public:
  TInputBlock();
  ~TInputBlock();
  TInputBlock(const TInputBlock&) = delete;
  TInputBlock& operator=(const TInputBlock&) = delete;
};

// The window a dialog of the program stands over: the form window that has
// the keyboard, else the first one shown; none when no form window is shown.
QWindow* DialogParentWindow();

// Qt's cursor shape for a framework cursor.
Qt::CursorShape CursorShape(TCursor cursor);

}  // namespace fmx::platform
