// Where the program's installed data lives.
#pragma once

#include <string>

namespace velmora {

// The sample style files: share/velmora/styles beside the installed
// program, or the source tree's samples for a program run from its build
// tree; empty when neither exists.
std::string SampleStylesFolder();

}  // namespace velmora
