/*
 * Expands a written margin or padding into its four sides.
 */
#include "ui/component/Insets.h"

#include <cmath>

namespace qv {

std::optional<Insets> InsetsSpec::resolve() const {
  // A plain 0 resolves to four zeros, though given() is false for it.
  if (isNumber_) return Insets{number_, number_, number_, number_};
  if (!isList_ || list_.empty()) return std::nullopt;
  const auto& l = list_;
  switch (l.size()) {
    case 1:
      return Insets{l[0], l[0], l[0], l[0]};
    case 2:
      return Insets{l[0], l[1], l[0], l[1]};
    case 3:
      return Insets{l[0], l[1], l[2], 0};
    default:
      // Only the fourth value is checked for NaN.
      return Insets{l[0], l[1], l[2], std::isnan(l[3]) ? 0 : l[3]};
  }
}

}  // namespace qv
