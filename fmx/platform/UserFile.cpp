/*
 * Reads a whole file through a callback into a growing buffer, and holds it to maxBytes twice: by
 * the announced size and by the bytes that arrive.
 */
#include "fmx/platform/UserFile.h"

#include <algorithm>

#include "fmx/StrUtils.h"
#include "fmx/Platform.h"

namespace fmx::platform {

std::vector<std::uint8_t> ReadWithinLimit(
    const std::string& path, std::uintmax_t expected, std::size_t maxBytes,
    const std::function<std::size_t(std::uint8_t* into, std::size_t room)>& readSome) {
  const auto tooLarge = [&] {
    return EFileError(path, "it is larger than the limit of " + DescribeBytes(maxBytes));
  };
  if (expected > maxBytes) throw tooLarge();
  // Read one byte past the limit to notice a file that grew meanwhile.
  std::vector<std::uint8_t> bytes(static_cast<std::size_t>(expected) + 1);
  std::size_t got = 0;
  for (;;) {
    if (got == bytes.size()) {
      if (bytes.size() > maxBytes) break;
      // Growth stops one byte past the limit: a full buffer of 101 bytes becomes 4298, or maxBytes
      // + 1 if that is less.
      bytes.resize(std::min<std::size_t>(maxBytes + 1, bytes.size() * 2 + 4096));
    }
    std::size_t n = readSome(bytes.data() + got, bytes.size() - got);
    if (n == 0) break;
    got += n;
  }
  if (got > maxBytes) throw tooLarge();
  bytes.resize(got);
  return bytes;
}

}  // namespace fmx::platform
