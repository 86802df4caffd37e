/*
 * Builds the table of packaged pictures from a list file with one content path a line, checking
 * each path before it is added. The application's table is loaded on the first call of assetMap()
 * and then shared; a missing folder or list is logged and gives an empty table, not null.
 */
#include "assets/images/ImageResources.h"

#include "platform/storage/InstallFiles.h"

#include <cstdlib>
#include <fstream>

#include "platform/log/Log.h"

namespace qv {

namespace {

std::shared_ptr<const ImageResources>& installed() {
  static std::shared_ptr<const ImageResources> table;
  return table;
}

// A content path as the tables hold them: "/data/..." with no empty, "." or ".." segments, so a
// list line can never name a file outside the picture folder.
bool wellFormedPath(const std::string& path) {
  if (path.rfind("/data/", 0) != 0 || path.find('\\') != std::string::npos || path.back() == '/')
    return false;
  std::size_t begin = 1;
  // For "/data/card/art.png" (18 characters) the segments start at 1, 6 and 11, and begin = 19
  // then ends the loop. In "/data//art.png" the segment at 6 is empty, so the path is refused.
  while (begin <= path.size()) {
    std::size_t end = path.find('/', begin);
    if (end == std::string::npos) end = path.size();
    std::string_view segment(path.data() + begin, end - begin);
    if (segment.empty() || segment == "." || segment == "..") return false;
    begin = end + 1;
  }
  return true;
}

}  // namespace

std::shared_ptr<const ImageResources> ImageResources::load(const std::filesystem::path& contentDir) {
  auto table = std::shared_ptr<ImageResources>(new ImageResources(contentDir));
  std::ifstream list(contentDir / kListFile);
  if (!list) {
    Log::error("images: no packaged picture list at " + (contentDir / kListFile).string());
    return table;
  }
  std::string line;
  while (std::getline(list, line)) {
    // A list with CRLF line ends would otherwise leave a carriage return in every path, and no
    // lookup would match.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (!line.empty()) table->add(line);
  }
  return table;
}

void ImageResources::add(const std::string& path) {
  if (!wellFormedPath(path)) {
    Log::error("images: the packaged list names a bad path: " + path);
    return;
  }
  std::string file = pictureRoot_ + path;
  // On a duplicate, emplace keeps the first entry.
  if (!images_.emplace(path, PackagedImage(path, std::move(file))).second)
    Log::warn("images: the packaged list names " + path + " twice");
}

// The pointer leads into the table, so the caller must keep the table alive while using it.
const PackagedImage* ImageResources::find(const std::string& path) const {
  auto it = images_.find(path);
  return it == images_.end() ? nullptr : &it->second;
}

std::vector<std::string> ImageResources::paths() const {
  std::vector<std::string> all;
  all.reserve(images_.size());
  for (const auto& [path, _] : images_) all.push_back(path);
  return all;
}

// A folder named by the environment variable is taken without checking for the list; load()
// reports it if missing.
std::filesystem::path ImageResources::findContentDirectory() {
  if (const char* dir = std::getenv("QUARVYN_CONTENT_DIR"); dir && *dir) return dir;
  auto root = InstallFiles::find(std::filesystem::path("content") / kListFile);
  return root.empty() ? root : root / "content";
}

std::shared_ptr<const ImageResources> ImageResources::assetMap() {
  auto& table = installed();
  if (!table) {
    auto dir = findContentDirectory();
    if (dir.empty()) Log::error("images: no content folder with the packaged pictures was found");
    // Loaded even when dir is empty: the empty table is then installed, so the search and its
    // error are not repeated on every call.
    table = load(dir);
  }
  return table;
}

// Libraries made earlier keep the table they were given. Setting null makes the next assetMap()
// load again.
void ImageResources::setAssetMap(std::shared_ptr<const ImageResources> table) {
  installed() = std::move(table);
}

void ImageResources::resetForTesting() {
  installed().reset();
}

}  // namespace qv
