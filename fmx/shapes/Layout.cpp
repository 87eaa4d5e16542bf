/*
 * Turns hit testing off at construction, which a later SetHitTest can override.
 */
#include "fmx/shapes/Layout.h"

namespace fmx {

TLayout::TLayout(TComponent* owner) : TControl(owner) {
  SetHitTest(false);
}

}  // namespace fmx
