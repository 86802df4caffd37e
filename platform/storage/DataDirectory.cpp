/*
 * Works out the client's data folder anew on each call, from the explicit setting and then the
 * environment, and turns names into file names.
 */
#include "platform/storage/DataDirectory.h"

#include <cstdio>
#include <cstdlib>

namespace qv {

namespace {
std::filesystem::path& explicitDirectory() {
  static std::filesystem::path directory;
  return directory;
}
std::filesystem::path fromEnvironment(const char* name) {
  const char* value = std::getenv(name);
  // A variable set to empty text counts as unset.
  return value && *value ? std::filesystem::path(value) : std::filesystem::path();
}
}  // namespace

void DataDirectory::set(std::filesystem::path directory) {
  explicitDirectory() = std::move(directory);
}

std::filesystem::path DataDirectory::get() {
  if (!explicitDirectory().empty()) return explicitDirectory();
  if (auto dir = fromEnvironment("QUARVYN_DATA_DIR"); !dir.empty()) return dir;
  if (auto dir = fromEnvironment("XDG_DATA_HOME"); !dir.empty()) return dir / "quarvyn";
  if (auto home = fromEnvironment("HOME"); !home.empty()) return home / ".local" / "share" / "quarvyn";
  // This overload throws when the system has no temporary folder.
  return std::filesystem::temp_directory_path() / "quarvyn";
}

std::string DataDirectory::fileNameFor(const std::string& name) {
  std::string result;
  // Bytes are taken as unsigned, as isalnum requires, and so that each escape is two digits: "a/b"
  // becomes "a%2Fb".
  for (unsigned char c : name) {
    if (std::isalnum(c) || c == '-' || c == '_') {
      result += static_cast<char>(c);
    } else {
      char escaped[4];
      std::snprintf(escaped, sizeof escaped, "%%%02X", c);
      result += escaped;
    }
  }
  // An empty name gives a lone "%", which no other name can, since an escape has two digits after
  // it.
  return result.empty() ? "%" : result;
}

}  // namespace qv
