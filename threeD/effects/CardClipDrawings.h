#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/display/MovieClip.h"

namespace qv {

// The drawn clips of the six clip effects, on a full face of 330 x 450 (the effect sizes them to
// the card): short, 20 frames, one shape posed from frame to frame.
class CardClipDrawings {
 public:
  struct Entry {
    const char* className;
    std::function<std::shared_ptr<MovieClip>()> make;
  };
  static const std::vector<Entry>& all();
};

}  // namespace qv
