// Where the program's installed data lives.
#pragma once

#include <string>

namespace velmora {

// The sample style files: share/velmora/styles under the prefix the program
// is installed in, styles beside a program unpacked as one folder (Windows),
// or the source tree's samples for a program run from its build tree; empty
// when none exists.
std::string SampleStylesFolder();

}  // namespace velmora
