/*
 * Limits glibc's malloc to one arena, unless the environment already sets MALLOC_ARENA_MAX or an
 * arena_max tunable.
 */
#include "app/SharedHeap.h"

#include <cstdlib>
#include <cstring>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace velmora {

void ShareOneHeap() {
#if defined(__GLIBC__)
  const char* tunables = std::getenv("GLIBC_TUNABLES");
  if (std::getenv("MALLOC_ARENA_MAX") || (tunables && std::strstr(tunables, "arena_max"))) return;
  mallopt(M_ARENA_MAX, 1);
#endif
}

}  // namespace velmora
