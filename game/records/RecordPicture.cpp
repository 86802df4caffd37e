/*
 * Fetches bitmap data from the image library and wraps it in a smoothed Bitmap; a missing library
 * or empty path gives null.
 */
#include "game/records/RecordPicture.h"

#include "assets/images/ImageLibrary.h"
#include "core/app/AppManager.h"
#include "platform/display/Bitmap.h"

namespace qv {

std::shared_ptr<Bitmap> RecordPicture::of(const std::string& path) {
  auto library = AppManager::managers().get<ImageLibrary>();
  auto copy = library && !path.empty() ? library->getBitmapData(path) : nullptr;
  return copy ? Bitmap::create(copy, true) : nullptr;
}

}  // namespace qv
