#pragma once

#include <string>

#include "assets/loader/ContentTransfer.h"
#include "platform/display/BitmapData.h"

namespace qv {

// One of the image pool's reusable loaders: fetches a picture and decodes what arrived.
class ImageLoader final : public ContentTransfer {
 public:
  using ContentTransfer::ContentTransfer;

  // The downloaded content as a picture; null, with the reason in *error, when it is no PNG or
  // JPEG or is too large.
  BitmapDataPtr decodeContent(std::string* error) const;
  // Empties the loader for its next transfer.
  void unload() { stop(); }
};

}  // namespace qv
