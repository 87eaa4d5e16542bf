// The system's font configuration, loaded on a second core at start.
#pragma once

#include <thread>

namespace fmx::platform {

// Reading the system's font configuration (fontconfig's XML files and the
// cache of its fonts) is the longest single step of a start and needs
// nothing of Qt. One of these, made before Qt connects to the window system,
// loads it on another thread meanwhile; Qt's font database, set up later on
// the main thread, finds it loaded. It waits for the load when it goes.
// Where Qt does not use fontconfig (Windows) it does nothing.
class TFontConfigLoad {
 public:
  TFontConfigLoad();
  ~TFontConfigLoad();
  TFontConfigLoad(const TFontConfigLoad&) = delete;
  TFontConfigLoad& operator=(const TFontConfigLoad&) = delete;

 private:
  std::thread loading_;
};

}  // namespace fmx::platform
