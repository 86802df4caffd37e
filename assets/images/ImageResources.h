#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "assets/images/PackagedImage.h"

namespace qv {

// The table of pictures packaged with the application, by asset path, matched exactly (letter
// case included). It is the generated content's list manifest/packaged-images.txt, one path a
// line, with each picture at packaged/<path> under the same content folder; nothing is read or
// decoded until a picture is asked for.
class ImageResources {
 public:
  static constexpr const char* kListFile = "manifest/packaged-images.txt";
  static constexpr const char* kPictureFolder = "packaged";

  // The table of a content folder; empty (and logged) when its list cannot be read.
  static std::shared_ptr<const ImageResources> load(const std::filesystem::path& contentDir);
  // The application's table, loaded on first use from findContentDirectory().
  static std::shared_ptr<const ImageResources> assetMap();
  static void setAssetMap(std::shared_ptr<const ImageResources> table);
  static void resetForTesting();
  // $QUARVYN_CONTENT_DIR, else the first "content" folder holding the list beside the running
  // program or up to three folders above it; empty when there is none.
  static std::filesystem::path findContentDirectory();

  bool has(const std::string& path) const { return images_.count(path) != 0; }
  // Null when the path is not in the table.
  const PackagedImage* find(const std::string& path) const;
  std::size_t size() const { return images_.size(); }
  std::vector<std::string> paths() const;
  const std::filesystem::path& contentDir() const { return contentDir_; }

 private:
  explicit ImageResources(std::filesystem::path contentDir)
      : contentDir_(std::move(contentDir)), pictureRoot_((contentDir_ / kPictureFolder).string()) {}
  void add(const std::string& line);

  std::filesystem::path contentDir_;
  std::string pictureRoot_;
  std::map<std::string, PackagedImage> images_;
};

}  // namespace qv
