#pragma once

#include <memory>

#include "platform/display/Point.h"
#include "platform/value/Json.h"

namespace qv {

class DisplayObjectContainer;
class MovieClip;

// The provinces of the current quests over the map picture: one drawn shape per landmark code,
// shown only for the codes the map names, green for a set flag and red otherwise, faint.
class MapProvinces {
 public:
  static constexpr const char* kSkin = "MapProvinces";

  explicit MapProvinces(const Json& questLandmarkCodes);

  const std::shared_ptr<MovieClip>& overlay() const { return overlay_; }
  std::shared_ptr<MovieClip> renderTo(const std::shared_ptr<DisplayObjectContainer>& container);
  // Whether the point, in the container's units, lies on a drawn province.
  bool containsSpot(const std::shared_ptr<DisplayObjectContainer>& container, Point spot) const;
  void destroy();

 private:
  std::shared_ptr<MovieClip> overlay_;
};

}  // namespace qv
