/*
 * Reads loosely typed JSON values as numbers, with NaN as the internal mark for unreadable. Both
 * whole-number readers build on serverNumberOf and differ in what they make of that mark.
 */
#include "core/records/ServerNumber.h"

#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>

namespace qv {

double serverNumberOf(const Json& value) {
  if (value.is_number()) return value.get<double>();
  if (value.is_boolean()) return value.get<bool>() ? 1 : 0;
  if (value.is_string()) {
    const std::string& text = value.get_ref<const std::string&>();
    const char* begin = text.c_str();
    while (*begin == ' ' || *begin == '\t' || *begin == '\n' || *begin == '\r') ++begin;
    // Blank text would otherwise leave strtod with nothing to parse and come out as 0.
    if (!*begin) return std::numeric_limits<double>::quiet_NaN();
    char* end = nullptr;
    double number = std::strtod(begin, &end);
    while (end && (*end == ' ' || *end == '\t' || *end == '\n' || *end == '\r')) ++end;
    // Text left after the number makes the whole value unreadable: "12 " gives 12, "12px" gives
    // NaN.
    return end && *end == '\0' ? number : std::numeric_limits<double>::quiet_NaN();
  }
  return std::numeric_limits<double>::quiet_NaN();
}

std::optional<int> wholeNumberOf(const Json& value) {
  double number = serverNumberOf(value);
  if (!std::isfinite(number)) return 0;
  // Truncating before the range check lets 2147483647.5 pass as 2147483647; -3.7 becomes -3.
  number = std::trunc(number);
  if (number < std::numeric_limits<int>::min() || number > std::numeric_limits<int>::max())
    return std::nullopt;
  return static_cast<int>(number);
}

std::optional<int> readWholeNumber(const Json& value) {
  // Tested first because wholeNumberOf turns NaN into 0: "abc" is none here but 0 there.
  if (!std::isfinite(serverNumberOf(value))) return std::nullopt;
  return wholeNumberOf(value);
}

}  // namespace qv
