#pragma once

#include <memory>
#include <string>

namespace qv {

class Bitmap;

// The pictures records hand out: a smoothed bitmap over a copy of a picture the application's
// image library holds, owned by the caller; null while the library does not hold it.
class RecordPicture {
 public:
  static std::shared_ptr<Bitmap> of(const std::string& path);
};

}  // namespace qv
