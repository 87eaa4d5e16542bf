#include "app/DataFolders.h"

#include <filesystem>
#include <system_error>

namespace velmora {

std::string SampleStylesFolder() {
  namespace fs = std::filesystem;
  std::error_code ec;
  const fs::path program = fs::read_symlink("/proc/self/exe", ec);
  if (!ec) {
    const fs::path installed = program.parent_path().parent_path() / "share/velmora/styles";
    if (fs::is_directory(installed, ec)) return installed.string();
  }
  const fs::path source = fs::path(VELMORA_SOURCE_DIR) / "resources/styles";
  if (fs::is_directory(source, ec)) return source.string();
  return {};
}

}  // namespace velmora
