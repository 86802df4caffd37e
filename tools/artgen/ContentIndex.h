#pragma once

#include <string>
#include <vector>

namespace qv::artgen {

// One content path split into its parts: "/data/card/art/fireball.jpg" has the folder
// "/data/card/art/", the stem "fireball" and the extension "jpg".
struct ContentPath {
  std::string path, folder, stem, extension;
  static ContentPath parse(const std::string& path);
  // The n-th folder name below "/data/" ("card" for n = 0, "art" for n = 1), empty past the end.
  std::string folderPart(std::size_t n) const;
};

// Every path the generator makes, so painters can find related files (the layers of a set).
class ContentIndex {
 public:
  explicit ContentIndex(std::vector<std::string> paths) : paths_(std::move(paths)) {}
  const std::vector<std::string>& paths() const { return paths_; }
  // The layer names (stems) of an outfit set of a character, in list order.
  std::vector<std::string> layersOf(const std::string& character, const std::string& set) const;

 private:
  std::vector<std::string> paths_;
};

}  // namespace qv::artgen
