// Files the user names, on POSIX systems.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>
#include <cstring>

#include "fmx/Platform.h"
#include "fmx/platform/UserFile.h"

namespace fmx::platform {

namespace {

std::string ReasonOf(int error) {
  switch (error) {
    case ENOENT:
    case ENOTDIR:
      return kDoesNotExist;
    case EACCES:
    case EPERM:
      return kPermissionDenied;
    case EISDIR:
      return kIsAFolder;
    default:
      return std::strerror(error);
  }
}

}  // namespace

std::vector<std::uint8_t> os::ReadUserFile(const std::string& path, std::size_t maxBytes) {
  auto fail = [&](const std::string& why) { return EFileError(path, why); };
  if (path.empty()) throw fail(kNoFileName);
  // Everything is decided on the opened descriptor, so that the path cannot
  // be swapped between a check and the open. O_NONBLOCK keeps the open of a
  // pipe or a device from waiting for a peer; such files are refused below.
  int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
  if (fd < 0) throw fail(ReasonOf(errno));
  struct TCloser {
    int fd;
    ~TCloser() { ::close(fd); }
  } closer{fd};
  struct stat info {};
  if (::fstat(fd, &info) != 0) throw fail(ReasonOf(errno));
  if (S_ISDIR(info.st_mode)) throw fail(ReasonOf(EISDIR));
  if (!S_ISREG(info.st_mode)) throw fail(kNotARegularFile);
  return ReadWithinLimit(path, static_cast<std::uintmax_t>(info.st_size), maxBytes,
                         [&](std::uint8_t* into, std::size_t room) -> std::size_t {
                           for (;;) {
                             ssize_t n = ::read(fd, into, room);
                             if (n >= 0) return static_cast<std::size_t>(n);
                             if (errno != EINTR) throw fail(ReasonOf(errno));
                           }
                         });
}

std::string os::DisplayPath(const std::string& path) {
  return path;
}

}  // namespace fmx::platform
