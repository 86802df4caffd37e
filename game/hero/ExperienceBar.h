#pragma once

#include <memory>
#include <string>

namespace qv {

class DisplayObject;

// The experience bar of hero tiles: a skin group with a "track" and a "fill" of the same width;
// the fill grows from the track's left edge and never passes its right edge.
class ExperienceBar {
 public:
  // progress 0 to 1 (clamped); nothing happens when the group lacks either part.
  static void show(const std::shared_ptr<DisplayObject>& root, const std::string& path, double progress);
};

}  // namespace qv
