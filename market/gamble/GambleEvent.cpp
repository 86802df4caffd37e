/*
 * Carries a cool-down as raw params together with the whole seconds read from them, so listeners
 * need not parse the reply themselves.
 */
#include "market/gamble/GambleEvent.h"

#include <cmath>
#include <limits>

namespace qv {

GambleEvent::GambleEvent(std::string type, Json params, bool bubbles, bool cancelable)
    : Event(std::move(type), bubbles, cancelable), params(std::move(params)) {
  // The member is named explicitly because the parameter of the same name has already been moved
  // from.
  remainSeconds = remainSecondsOf(this->params);
}

std::unique_ptr<Event> GambleEvent::clone() const {
  return std::make_unique<GambleEvent>(type(), params, bubbles(), cancelable());
}

int GambleEvent::remainSecondsOf(const Json& params) {
  if (!params.is_object() || !params.contains("remainSeconds")) return 0;
  const Json& value = params["remainSeconds"];
  // Only real numbers count: 90.7 gives 90, 5e9 gives the largest int, and the text "90" gives 0.
  if (!value.is_number()) return 0;
  const double seconds = std::trunc(value.get<double>());
  if (!std::isfinite(seconds)) return 0;
  constexpr double kMost = std::numeric_limits<int>::max();
  constexpr double kLeast = std::numeric_limits<int>::min();
  return static_cast<int>(std::clamp(seconds, kLeast, kMost));
}

}  // namespace qv
