// The stored-layout registration of the standard controls and dialogs, the
// top of the framework.
#pragma once

namespace fmx {

// Registers the standard controls with the class registry, after every
// framework module below them: calling it makes the whole framework
// readable. Safe to call more than once.
void RegisterStdCtrlsClasses();

}  // namespace fmx
