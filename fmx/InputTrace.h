// What VELMORA_DEBUG_INPUT asks for (InputTrace.cpp). At 1 the form's
// dispatch logs one line for each pointer event with what it went to, each
// key with the focused control, each click made without the pointer, and
// each focus change; at 2 the form also outlines the hovered, captured and
// focused controls while painting.
#pragma once

#include "fmx/Types.h"

namespace fmx {

class TControl;

// The level VELMORA_DEBUG_INPUT sets (0 when it is not set).
int DebugInputLevel();

void TraceInput(const char* event, TPointF p, const TControl* target);
void TraceKey(const char* event, int key, char32_t keyChar, TShiftState shift,
              const TControl* focused);
void TraceFocus(const TControl* focused);

}  // namespace fmx
