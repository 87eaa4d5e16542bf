// One heap for all of the program's threads.
#pragma once

namespace velmora {

// The threads beside the main one (the window system's reader, the font
// configuration's load, the session bus, Qt's painting helpers) allocate
// little. A C library that gives each thread a heap of its own (glibc) is
// told to keep one for them all: each heap of its own holds pages of
// scraps. The program's main calls it first, before any thread starts; a
// limit the user set in the environment stands. Elsewhere it does nothing.
void ShareOneHeap();

}  // namespace velmora
