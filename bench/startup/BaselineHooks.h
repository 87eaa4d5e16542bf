// What both baseline programs share with Velmora for start-up measurements:
// the switch that ends the process once the first frame is on the screen,
// and the strip colour the external timer looks for.
#pragma once

#include <QColor>
#include <QGuiApplication>
#include <QTimer>
#include <cstdlib>
#include <cstring>

namespace baseline {

// Velmora's caption strip as it appears on screen (translucent black over
// its dark background); the timer calls a window painted once enough pixels
// of it are visible.
inline const QColor kStrip(0x38, 0x38, 0x38);
inline const QColor kBody(0x50, 0x50, 0x50);

inline bool ExitAfterFirstFrameAsked(int argc, char** argv) {
  for (int i = 1; i < argc; ++i)
    if (std::strcmp(argv[i], "--exit-after-first-frame") == 0) return true;
  return false;
}

// Call from the first paint: ends the process after the frame has been
// flushed and the server has answered a round trip.
inline void ExitOnceFlushed() {
  QTimer::singleShot(0, [] {
    QGuiApplication::sync();
    std::_Exit(0);
  });
}

}  // namespace baseline
