#include "app/DataFolders.h"

#include <filesystem>
#include <system_error>

#include "fmx/Platform.h"

namespace velmora {

namespace {

namespace fs = std::filesystem;

// Paths are UTF-8 text here; std::filesystem reads a plain string in the
// system's code page on Windows, so the conversion is spelled out.
fs::path PathOf(const std::string& utf8) {
  return fs::path(std::u8string(utf8.begin(), utf8.end()));
}

std::string TextOf(const fs::path& path) {
  const std::u8string text = path.u8string();
  return std::string(text.begin(), text.end());
}

}  // namespace

std::string SampleStylesFolder() {
  std::error_code ec;
  const std::string program = fmx::platform::ProgramFile();
  if (!program.empty()) {
    const fs::path folder = PathOf(program).parent_path();
    // Installed under a prefix (bin/velmora, share/velmora/styles), or
    // unpacked as one folder (velmora.exe with styles beside it).
    for (const fs::path& installed : {folder.parent_path() / "share/velmora/styles", folder / "styles"})
      if (fs::is_directory(installed, ec)) return TextOf(installed);
  }
  const fs::path source = PathOf(VELMORA_SOURCE_DIR) / "resources/styles";
  if (fs::is_directory(source, ec)) return TextOf(source);
  return {};
}

}  // namespace velmora
