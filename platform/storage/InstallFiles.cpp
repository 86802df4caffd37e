#include "platform/storage/InstallFiles.h"

namespace qv {

std::filesystem::path InstallFiles::find(const std::filesystem::path& relative, int levels) {
  std::error_code error;
  std::filesystem::path folder = std::filesystem::read_symlink("/proc/self/exe", error).parent_path();
  for (int up = 0; !error && up <= levels && !folder.empty(); ++up) {
    if (std::filesystem::exists(folder / relative, error)) return folder;
    if (folder == folder.parent_path()) break;
    folder = folder.parent_path();
  }
  return {};
}

}  // namespace qv
