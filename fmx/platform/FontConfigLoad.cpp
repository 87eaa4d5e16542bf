#include "fmx/platform/FontConfigLoad.h"

#ifdef FMX_FONTCONFIG
#include <fontconfig/fontconfig.h>
#endif

#include <system_error>

namespace fmx::platform {

TFontConfigLoad::TFontConfigLoad() {
#ifdef FMX_FONTCONFIG
  try {
    loading_ = std::thread([] { FcInit(); });
  } catch (const std::system_error&) {
    // No thread to spare: Qt loads the configuration itself when it needs it.
  }
#endif
}

TFontConfigLoad::~TFontConfigLoad() {
  if (loading_.joinable()) loading_.join();
}

}  // namespace fmx::platform
