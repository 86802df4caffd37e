/*
 * Decodes a downloaded body and, only after a failure, probes the picture's size to tell a damaged
 * or oversized picture from content of another kind.
 */
#include "assets/loader/ImageLoader.h"

#include "platform/display/ImageDecoder.h"

namespace qv {

BitmapDataPtr ImageLoader::decodeContent(std::string* error) const {
  auto content = bytes();
  if (auto bitmap = BitmapData::decode(content)) return bitmap;
  if (error) {
    *error = ImageDecoder::peekSize(content) ? "the picture is damaged or larger than allowed"
                                             : "the content is not a PNG or JPEG picture";
  }
  return nullptr;
}

}  // namespace qv
