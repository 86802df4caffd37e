/*
 * Finds the folder that holds a shipped file. roots() builds the ordered list of candidates on
 * each call, find() returns the first that has the file, and missing() and missingMessage() use
 * both to say what is absent and where it was sought.
 */
#include "platform/storage/InstallFiles.h"

#include <cstdlib>

namespace qv {

namespace {
std::filesystem::path& configuredRoot() {
  // The environment is read once, on first use; after that only setRoot() changes the value, and
  // an empty root brings the search back.
  static std::filesystem::path root = [] {
    const char* given = std::getenv("QUARVYN_DATA_ROOT");
    return given && *given ? std::filesystem::path(given) : std::filesystem::path();
  }();
  return root;
}

void addOnce(std::vector<std::filesystem::path>& list, std::filesystem::path folder) {
  if (folder.empty()) return;
  // The first mention keeps its place in the order. Paths are compared as written, without
  // resolving links.
  for (const auto& known : list) {
    if (known == folder) return;
  }
  list.push_back(std::move(folder));
}
}  // namespace

void InstallFiles::setRoot(std::filesystem::path root) {
  configuredRoot() = std::move(root);
}

std::vector<std::filesystem::path> InstallFiles::roots(int levels) {
  if (!configuredRoot().empty()) return {configuredRoot()};
  std::vector<std::filesystem::path> list;
  std::error_code error;
  // If the link cannot be read, only the build folders below are left to search.
  std::filesystem::path folder = std::filesystem::read_symlink("/proc/self/exe", error).parent_path();
  if (!error && !folder.empty()) {
    // For /opt/q/bin/quarvyn this adds /opt/q/share/quarvyn.
    addOnce(list, folder.parent_path() / "share" / "quarvyn");
    // With levels at 3 this tries four folders: the executable's own and three above it.
    for (int up = 0; up <= levels; ++up) {
      addOnce(list, folder);
      // The file system's root is its own parent, so the climb ends there.
      if (folder == folder.parent_path()) break;
      folder = folder.parent_path();
    }
  }
#ifdef QUARVYN_BUILD_SOURCE_DIR
  addOnce(list, QUARVYN_BUILD_SOURCE_DIR);
#endif
#ifdef QUARVYN_BUILD_BINARY_DIR
  addOnce(list, QUARVYN_BUILD_BINARY_DIR);
#endif
  return list;
}

std::filesystem::path InstallFiles::find(const std::filesystem::path& relative, int levels) {
  std::error_code error;
  for (const auto& root : roots(levels)) {
    // The root is returned, not the file's path. A root that cannot be examined counts as not
    // having the file.
    if (std::filesystem::exists(root / relative, error)) return root;
  }
  return {};
}

std::vector<std::filesystem::path> InstallFiles::missing(const std::vector<std::filesystem::path>& required) {
  std::vector<std::filesystem::path> absent;
  for (const auto& file : required) {
    if (find(file).empty()) absent.push_back(file);
  }
  return absent;
}

std::string InstallFiles::missingMessage(const std::vector<std::filesystem::path>& missing) {
  if (missing.empty()) return {};
  std::string message = "the game's data files were not found:";
  for (const auto& file : missing) message += " " + file.string();
  message += "; looked in";
  for (const auto& root : roots()) message += " " + root.string();
  return message + " (set the folder with --data-root)";
}

}  // namespace qv
