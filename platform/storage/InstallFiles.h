#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace qv {

// Files that come with the program (skins, fonts, generated content). A root set by the
// configuration is the only place searched; otherwise, in order: the installed layout beside the
// executable (<prefix>/bin/quarvyn and <prefix>/share/quarvyn), the executable's folder and up to
// `levels` above it, and the build's own source and build folders, so an out-of-tree build runs
// where it was built.
class InstallFiles {
 public:
  // The folder holding `relative` (the first found), or empty.
  static std::filesystem::path find(const std::filesystem::path& relative, int levels = 3);
  // The folders searched, in order.
  static std::vector<std::filesystem::path> roots(int levels = 3);
  // A data root from the configuration (the command line or QUARVYN_DATA_ROOT); empty: search.
  static void setRoot(std::filesystem::path root);
  // Of the given files, those no root holds; and a message naming them and where they were sought.
  static std::vector<std::filesystem::path> missing(const std::vector<std::filesystem::path>& required);
  static std::string missingMessage(const std::vector<std::filesystem::path>& missing);
};

}  // namespace qv
