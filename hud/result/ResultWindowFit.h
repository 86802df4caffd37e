#pragma once

#include <memory>

namespace qv {

class DisplayObject;
class DisplayObjectContainer;

// A result window's skin fitted to what it shows: the statistics region shortened to the rows its
// table holds, whatever stands below it moved up by as much, OK brought up under the last of the
// content, and the frame (the skin's first child) ending as far below all of it as it did before.
// The skin's own spacing is kept; nothing ever grows.
class ResultWindowFit {
 public:
  ResultWindowFit() = delete;

  static constexpr double kGapAboveOk = 16;

  // neededRegionHeight: the table's height inside the region; 0 leaves the region as it is.
  static void fit(DisplayObjectContainer& skin, const std::shared_ptr<DisplayObject>& region,
                  const std::shared_ptr<DisplayObject>& ok, double neededRegionHeight);
};

}  // namespace qv
