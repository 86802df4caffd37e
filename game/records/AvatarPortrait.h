#pragma once

#include <memory>
#include <string>

namespace qv {

class BitmapData;

// A drawn portrait in the colours of the race a character code names ("male_orc_warrior"): what
// a tile shows for an avatar that has no picture layers.
class AvatarPortrait {
 public:
  static std::shared_ptr<BitmapData> draw(const std::string& code, int width, int height);
};

}  // namespace qv
