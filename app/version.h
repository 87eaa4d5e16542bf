// The program's version, as the build declares it ("1.0.0.0").
#pragma once

namespace velmora {
const char* Version();
}  // namespace velmora
