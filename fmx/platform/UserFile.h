// Reading a file the user named. Each system's own file (UserFilePosix.cpp,
// UserFileWindows.cpp) defines the functions of `os` below: it opens the
// file without waiting, refuses what is not a regular file and reads
// through ReadWithinLimit, the part every operating system shares.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace fmx::platform {

// The reasons every system gives in the same words.
inline constexpr const char* kNoFileName = "no file name was given";
inline constexpr const char* kDoesNotExist = "it does not exist";
inline constexpr const char* kPermissionDenied = "permission denied";
inline constexpr const char* kIsAFolder = "it is a folder, not a file";
inline constexpr const char* kNotARegularFile = "it is not a regular file";

// Reads with `readSome` (bytes read into the buffer, 0 at the end; it throws
// on errors) until the end. `expected` is the file's size when it was opened;
// a file larger than maxBytes, then or by growing meanwhile, throws
// EFileError naming the limit.
std::vector<std::uint8_t> ReadWithinLimit(
    const std::string& path, std::uintmax_t expected, std::size_t maxBytes,
    const std::function<std::size_t(std::uint8_t* into, std::size_t room)>& readSome);

// What fmx/Platform.h's functions of the same names say, on this system.
namespace os {
std::vector<std::uint8_t> ReadUserFile(const std::string& path, std::size_t maxBytes);
std::string DisplayPath(const std::string& path);
}  // namespace os

}  // namespace fmx::platform
