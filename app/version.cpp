/*
 * Returns the text the build supplies in the macro VELMORA_VERSION.
 */
#include "app/version.h"

namespace velmora {
const char* Version() {
  return VELMORA_VERSION;
}
}  // namespace velmora
