// The pointer's side of VELMORA_DEBUG_INPUT=1 (defined in Form.cpp): one
// line for each dispatched pointer event, with what it went to.
#pragma once

#include "fmx/Types.h"

namespace fmx {

class TControl;

void TraceInput(const char* event, TPointF p, const TControl* target);

}  // namespace fmx
