/*
 * Draws random spots around a quest until one is on a province and clear of the pins, or the tries
 * run out.
 */
#include "play/campaign/map/TentSpot.h"

#include <cmath>
#include <random>

namespace qv {

Point TentSpot::find(Point quest, const std::vector<Point>& pins, const Random& random,
                     const std::function<bool(Point)>& onProvince) {
  auto draw = [&] {
    // Cut toward zero like the spot's other whole numbers.
    const double u = random ? random() : 0, v = random ? random() : 0;
    // With quest.x 500 and u 0.25, x is 500 + 75 - 150 = 425.
    return Point{std::trunc(quest.x + u * kSize - kSize / 2.0),
                 std::trunc(quest.y + v * kSize - kSize / 2.0)};
  };
  for (int rejected = 0;; ++rejected) {
    const Point spot = draw();
    // Without onProvince every draw is refused, so the last one decides.
    if (rejected >= kMostRejected) return spot;
    if (onProvince && onProvince(spot) && clearOf(spot, pins)) return spot;
  }
}

bool TentSpot::clearOf(Point spot, const std::vector<Point>& pins) {
  // Only a pin under 100 away on both axes blocks; exactly 100 is clear.
  const double half = kClearance / 2.0;
  for (const auto& pin : pins)
    if (std::abs(pin.x - spot.x) < half && std::abs(pin.y - spot.y) < half) return false;
  return true;
}

TentSpot::Random TentSpot::standard() {
  // Copies of the returned function share this engine, so they continue one sequence.
  auto engine = std::make_shared<std::mt19937>(std::random_device{}());
  return [engine] { return std::uniform_real_distribution<double>(0.0, 1.0)(*engine); };
}

}  // namespace qv
