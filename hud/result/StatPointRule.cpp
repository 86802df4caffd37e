/*
 * Does the arithmetic of stat points without touching any control: spent() totals the rows, left()
 * takes that from the points, and lock() turns the remainder into button states.
 */
#include "hud/result/StatPointRule.h"

#include <cmath>
#include <limits>

namespace qv {

std::int32_t StatPointRule::cut(double value) {
  // Without this check fmax would drop the NaN and yield the lowest 32-bit value.
  if (std::isnan(value)) return 0;
  constexpr double low = std::numeric_limits<std::int32_t>::min();
  constexpr double high = std::numeric_limits<std::int32_t>::max();
  // The clamp comes before the cast, as casting a double outside the range is undefined.
  return static_cast<std::int32_t>(std::trunc(std::fmin(std::fmax(value, low), high)));
}

bool StatPointRule::valid(const Row& row) {
  return cut(row.upgrade) >= 1;
}

std::int32_t StatPointRule::spent(const std::vector<Row>& rows) {
  std::int32_t total = 0;
  for (const auto& row : rows) {
    if (!valid(row)) continue;
    // From 10 to 16 at cost 2 and upgrade 3: 6 * 2 / 3 = 4 points.
    total = cut(total + (cut(row.value) - row.current) * cut(row.cost) / cut(row.upgrade));
  }
  return total;
}

std::int32_t StatPointRule::left(double points, const std::vector<Row>& rows) {
  return cut(points - spent(rows));
}

StatPointRule::Lock StatPointRule::lock(const Row& row, std::int32_t left) {
  if (!valid(row)) return {};
  return {.minus = row.value <= row.current, .plus = left < row.cost};
}

}  // namespace qv
