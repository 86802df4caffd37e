#pragma once

#include <functional>
#include <vector>

#include "platform/display/Point.h"

namespace qv {

// Where the training camp's tent stands: a spot drawn at random in the square of kSize centred on
// the first quest enemy, on a province and clear of the other pins. After kMostRejected refused
// draws the next one is taken untested, so the search ends after at most kMostRejected + 1 draws.
class TentSpot {
 public:
  static constexpr int kSize = 300;
  static constexpr int kClearance = 200;  // half of it each way from another pin
  static constexpr int kMostRejected = 101;

  // random: uniform in [0, 1); onProvince: whether the spot lies on the overlay.
  using Random = std::function<double()>;
  static Point find(Point quest, const std::vector<Point>& pins, const Random& random,
                    const std::function<bool(Point)>& onProvince);
  // The random source of a running client.
  static Random standard();

 private:
  static bool clearOf(Point spot, const std::vector<Point>& pins);
};

}  // namespace qv
