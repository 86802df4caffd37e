#pragma once

#include <filesystem>
#include <string>

namespace qv {

// Where the client keeps its files: a directory set by the --data-dir launch option, else
// $QUARVYN_DATA_DIR, else $XDG_DATA_HOME/quarvyn, else ~/.local/share/quarvyn.
class DataDirectory {
 public:
  static void set(std::filesystem::path directory);
  static std::filesystem::path get();
  // A namespace as a file name: letters, digits, '-' and '_' stay, anything else is hex-escaped,
  // so no namespace can reach outside the directory.
  static std::string fileNameFor(const std::string& name);
};

}  // namespace qv
