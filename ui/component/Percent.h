#pragma once

#include <limits>
#include <optional>
#include <string_view>

namespace qv {

// A percentage size text such as "50%", read as a fraction.
class Percent {
 public:
  Percent() = default;
  // A non-empty text sets value by stringToNumber; a refused text is reported and leaves it unset.
  explicit Percent(std::string_view text);

  // Only a whole text of digits and dots followed by "%" is accepted: "50%" gives 0.5, "12.5%"
  // 0.125, and "1.2.5%" (not a number) gives NaN. Any other text is refused (nullopt).
  static std::optional<double> stringToNumber(std::string_view text);

  double value = std::numeric_limits<double>::quiet_NaN();
};

}  // namespace qv
