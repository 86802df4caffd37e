#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "platform/display/DisplayObject.h"

namespace qv {

// What the rasteriser's caches hold in a tree: pictures and bytes by the holder's class and the
// cache's kind (its own content or its whole subtree), apart for those drawn only inside another
// cached picture. For measuring; the largest first.
class RenderCacheCensus {
 public:
  struct Line {
    std::string holder;
    bool group = false;
    bool nested = false;
    int pictures = 0;
    std::size_t bytes = 0;
  };

  static std::vector<Line> of(const DisplayObject& root);
  // One line a row, at most rows of them, with the sums first.
  static std::string describe(const DisplayObject& root, int rows);
};

}  // namespace qv
