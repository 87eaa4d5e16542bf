// The Qt platform, which a program installs before it uses the framework.
#pragma once

namespace fmx::platform {

// Installs the Qt platform, with the operating system's side of it, as the
// framework's platform (fmx/Platform.h). Safe to call more than once.
void UseQtPlatform();

}  // namespace fmx::platform
