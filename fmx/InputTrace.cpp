// VELMORA_DEBUG_INPUT's lines, on the standard error (fmx/InputTrace.h).
#include "fmx/InputTrace.h"

#include <cstdio>
#include <cstdlib>
#include <string>

#include "fmx/Control.h"

namespace fmx {

// VELMORA_DEBUG_INPUT=1 logs every dispatched pointer event and every focus
// change; VELMORA_DEBUG_INPUT=2 also outlines the hovered (green), captured
// (red) and focused (blue) controls while painting.
int DebugInputLevel() {
  static const int level = [] {
    const char* v = std::getenv("VELMORA_DEBUG_INPUT");
    return v && *v ? std::atoi(v) : 0;
  }();
  return level;
}

namespace {

bool DebugInput() { return DebugInputLevel() >= 1; }

std::string Describe(const TControl* c) {
  if (!c) return "(none)";
  return (c->Name().empty() ? std::string("<unnamed>") : c->Name()) + ":" + c->ClassName();
}

}  // namespace

void TraceInput(const char* event, TPointF p, const TControl* target) {
  if (DebugInput())
    std::fprintf(stderr, "[input] %-6s (%.1f, %.1f) -> %s\n", event, p.X, p.Y,
                 Describe(target).c_str());
}

void TraceKey(const char* event, int key, char32_t keyChar, TShiftState shift,
              const TControl* focused) {
  if (DebugInput())
    std::fprintf(stderr, "[input] %-6s key 0x%02X char U+%04X shift 0x%X -> %s\n", event,
                 unsigned(key), unsigned(keyChar), unsigned(shift.Bits), Describe(focused).c_str());
}

void TraceFocus(const TControl* focused) {
  if (DebugInput()) std::fprintf(stderr, "[input] focus  -> %s\n", Describe(focused).c_str());
}

}  // namespace fmx
