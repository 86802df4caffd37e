/*
 * Puts the packaged table in front of the plain library's cache: a path already in library_ goes
 * to the base class, a packaged one is decoded from its PackagedImage, and the rest falls through.
 * Because hasData answers true for packaged paths, the base class's request() leaves them out of
 * its downloads.
 */
#include "assets/images/EmbeddedImageLibrary.h"

#include "assets/images/ImageResources.h"

namespace qv {

std::shared_ptr<EmbeddedImageLibrary> EmbeddedImageLibrary::create(
    Config config, std::shared_ptr<const ImageResources> resources) {
  if (!resources) resources = ImageResources::assetMap();
  auto library = std::shared_ptr<EmbeddedImageLibrary>(
      new EmbeddedImageLibrary(std::move(config), std::move(resources)));
  // Only after the shared_ptr owns the library, since start() hooks its listeners through
  // weak_from_this().
  library->start();
  return library;
}

EmbeddedImageLibrary::EmbeddedImageLibrary(Config config, std::shared_ptr<const ImageResources> resources)
    : ImageLibrary(std::move(config)), resources_(std::move(resources)) {}

// Packaged pictures have no entry in files_, so without this letGoOfUnheld would keep them.
bool EmbeddedImageLibrary::decodesAgain(const std::string& path) const {
  return resources_->has(path) || ImageLibrary::decodesAgain(path);
}

bool EmbeddedImageLibrary::hasData(const std::string& path) const {
  return resources_->has(path) || ImageLibrary::hasData(path);
}

BitmapDataPtr EmbeddedImageLibrary::getBitmapData(const std::string& path) {
  // Once decoded for a reference, a copy of it is the same picture and far cheaper than a decode.
  if (library_.count(path)) return ImageLibrary::getBitmapData(path);
  if (const PackagedImage* image = resources_->find(path)) return image->instantiate();
  return ImageLibrary::getBitmapData(path);
}

BitmapDataPtr EmbeddedImageLibrary::getBitmapDataRef(const std::string& path) {
  const PackagedImage* image = resources_->find(path);
  if (!image || library_.count(path)) return ImageLibrary::getBitmapDataRef(path);
  auto bitmap = image->instantiate();
  if (bitmap && bitmap->width() > 0) {
    library_[path] = bitmap;
    // keepWithinBudget finds its candidates through lastUse_, so a picture stored without touch()
    // could not be dropped by it.
    touch(path);
  }
  return bitmap;
}

}  // namespace qv
