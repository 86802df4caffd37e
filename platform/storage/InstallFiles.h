#pragma once

#include <filesystem>

namespace qv {

// Files that come with the program (skins, fonts, generated content): found beside the running
// executable or in a folder up to `levels` above it, whatever the working directory is.
class InstallFiles {
 public:
  // The folder holding `relative` (the first found going up), or empty.
  static std::filesystem::path find(const std::filesystem::path& relative, int levels = 3);
};

}  // namespace qv
