/*
 * Reads a percentage text as a fraction, keeping refused texts apart from malformed numbers.
 */
#include "ui/component/Percent.h"

#include <cstdlib>
#include <string>

#include "platform/log/Log.h"

namespace qv {

Percent::Percent(std::string_view text) {
  if (text.empty()) return;
  // NaN counts as a result here, so "1.2.5%" is not logged.
  if (auto number = stringToNumber(text))
    value = *number;
  else
    Log::error("Percent: not a percentage text: " + std::string(text));
}

std::optional<double> Percent::stringToNumber(std::string_view text) {
  if (text.size() < 2 || text.back() != '%') return std::nullopt;
  std::string_view number = text.substr(0, text.size() - 1);
  for (char c : number)
    if ((c < '0' || c > '9') && c != '.') return std::nullopt;
  // strtod needs a terminated string, which a view does not promise.
  std::string copy(number);
  char* end = nullptr;
  double parsed = std::strtod(copy.c_str(), &end);
  // In "1.2.5" strtod stops at the second dot.
  if (end != copy.c_str() + copy.size()) return std::numeric_limits<double>::quiet_NaN();
  return parsed / 100;
}

}  // namespace qv
