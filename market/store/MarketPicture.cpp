/*
 * Looks up pictures in the image library by path and wraps the held data in a new Bitmap at each
 * request.
 */
#include "market/store/MarketPicture.h"

#include "assets/images/ImageLibrary.h"
#include "core/app/AppManager.h"
#include "platform/display/Bitmap.h"

namespace qv {

std::shared_ptr<Bitmap> MarketPicture::held(const std::string& path) {
  auto library = AppManager::managers().get<ImageLibrary>();
  auto data = library && !path.empty() ? library->getBitmapData(path) : nullptr;
  return data ? Bitmap::create(data, true) : nullptr;
}

void MarketPicture::load(const std::string& path, std::function<bool()> alive, Ready ready) {
  auto library = AppManager::managers().get<ImageLibrary>();
  if (!library || path.empty()) return;
  library->loadImage(path, [path, alive = std::move(alive), ready = std::move(ready)] {
    // An empty alive counts as a tile that has gone.
    if (!alive || !alive()) return;
    // Looked up again by path, so ready is not called without a picture.
    if (auto picture = held(path)) ready(picture);
  });
}

}  // namespace qv
