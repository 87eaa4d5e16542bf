#include "fmx/reader/Registry.h"

namespace fmx {

void RegisterStyleClasses(TClassRegistry& /*r*/) {}

}  // namespace fmx
