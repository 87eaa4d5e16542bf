// One input the soak gives the main window, concrete enough to replay: a
// list of these reproduces a run exactly, and one per line is its text form.
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace soak {

enum class TKind {
  Move,         // x, y: the pointer moves there
  Down,         // a = button: a press where the pointer is
  DoubleDown,   // a = button: the second press of a double-click
  Up,           // a = button: a release where the pointer is
  Leave,        // the pointer leaves the window
  Wheel,        // a = delta
  Key,          // a = key, b = shift bits: pressed and released
  Tick,         // a = milliseconds the manual clock moves on
  Resize,       // a, b = client size the window manager gives
  SystemState,  // a = window state the window manager gives (0 normal, 1 min, 2 max)
  Restyle,      // a = application style (0 the default, 1.. the samples)
  Answer,       // a = what the next open dialog answers (0 cancel, 1.. a sample, -1 a broken
                //     file, -2.. a hostile file)
  Kill,         // a = index of the sandbox control that is destroyed
  Paint,        // the window is painted offscreen
};

struct TEvent {
  TKind Kind = TKind::Tick;
  float X = 0;
  float Y = 0;
  int A = 0;
  int B = 0;
};

std::string Describe(const TEvent& e);
// Reads what Describe wrote; false on a line it cannot read.
bool Parse(const std::string& line, TEvent& e);

void Print(std::ostream& out, const std::vector<TEvent>& events);

}  // namespace soak
