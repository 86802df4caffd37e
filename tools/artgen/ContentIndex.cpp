/*
 * Splits content paths into parts and finds the layers of an outfit set by comparing folders.
 */
#include "ContentIndex.h"

namespace qv::artgen {

ContentPath ContentPath::parse(const std::string& path) {
  ContentPath parsed;
  parsed.path = path;
  // The folder keeps its closing slash, which layersOf relies on. The dot is looked for after the
  // slash only, so dots in folder names do no harm.
  auto slash = path.rfind('/');
  parsed.folder = slash == std::string::npos ? "" : path.substr(0, slash + 1);
  std::string file = slash == std::string::npos ? path : path.substr(slash + 1);
  auto dot = file.rfind('.');
  parsed.stem = dot == std::string::npos ? file : file.substr(0, dot);
  parsed.extension = dot == std::string::npos ? "" : file.substr(dot + 1);
  return parsed;
}

// For "/data/card/art/" and n = 1, start moves from 6 to 11 and the result is "art".
std::string ContentPath::folderPart(std::size_t n) const {
  const std::string root = "/data/";
  if (folder.compare(0, root.size(), root) != 0) return "";
  std::size_t start = root.size();
  for (std::size_t i = 0; i < n; ++i) {
    auto next = folder.find('/', start);
    if (next == std::string::npos) return "";
    start = next + 1;
  }
  auto end = folder.find('/', start);
  return end == std::string::npos ? "" : folder.substr(start, end - start);
}

// Compares whole folders, so files in subfolders do not count.
std::vector<std::string> ContentIndex::layersOf(const std::string& character, const std::string& set) const {
  std::string folder = "/data/character/" + character + "/" + set + "/";
  std::vector<std::string> layers;
  for (const auto& path : paths_) {
    auto parsed = ContentPath::parse(path);
    if (parsed.folder == folder && parsed.extension == "png") layers.push_back(parsed.stem);
  }
  return layers;
}

}  // namespace qv::artgen
