// Reading a file the user named: the part every operating system shares.
// Each system's own file (UserFilePosix.cpp, UserFileWindows.cpp) opens the
// file without waiting, refuses what is not a regular file and reads
// through ReadWithinLimit.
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

}  // namespace fmx::platform
