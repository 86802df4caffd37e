#pragma once

#include <memory>

#include "assets/images/ImageLibrary.h"

namespace qv {

class ImageResources;

// The image library of the shipped build: every path of the packaged table is served from the
// packaged pictures, decoded only when asked for, and never downloaded; other paths behave as in
// the plain library. getBitmapDataRef of a packaged path decodes it once and keeps it;
// getBitmapData gives a new picture each time, decoded anew unless a reference is kept already, so
// copies and textures alone never fill the cache. A packaged picture nothing else holds any more
// is let go when freed memory goes back to the system (after a screen change): it decodes again
// from the package when asked for.
class EmbeddedImageLibrary final : public ImageLibrary {
 public:
  // resources: default, the application's packaged table (ImageResources::assetMap()).
  static std::shared_ptr<EmbeddedImageLibrary> create(
      Config config = {}, std::shared_ptr<const ImageResources> resources = nullptr);

  BitmapDataPtr getBitmapData(const std::string& path) override;
  BitmapDataPtr getBitmapDataRef(const std::string& path) override;
  bool hasData(const std::string& path) const override;

  const ImageResources& resources() const { return *resources_; }

 private:
  EmbeddedImageLibrary(Config config, std::shared_ptr<const ImageResources> resources);
  bool decodesAgain(const std::string& path) const override;

  std::shared_ptr<const ImageResources> resources_;
};

}  // namespace qv
