// TLayout: an invisible container that only groups and aligns its children.
#pragma once

#include "fmx/Control.h"

namespace fmx {

class TLayout : public TControl {
  FMX_CLASS(TLayout, TControl)
 public:
  // A layout lets the pointer through to what lies below it unless a stored
  // layout turns HitTest on.
  explicit TLayout(TComponent* owner = nullptr);
};

}  // namespace fmx
