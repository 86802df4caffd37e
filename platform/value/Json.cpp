/*
 * Reduces a JSON value to a yes or no and to display text, choosing by the stored type, so the
 * text "0" is truthy while the number 0 is not.
 */
#include "platform/value/Json.h"

#include <cmath>
#include <cstdio>

namespace qv {

bool isTruthy(const Json& value) {
  switch (value.type()) {
    case Json::value_t::null:
    case Json::value_t::discarded:
      return false;
    case Json::value_t::boolean:
      return value.get<bool>();
    case Json::value_t::number_integer:
      return value.get<std::int64_t>() != 0;
    case Json::value_t::number_unsigned:
      return value.get<std::uint64_t>() != 0;
    case Json::value_t::number_float: {
      double d = value.get<double>();
      // NaN compares unequal to 0, so it needs its own test to count as false.
      return d != 0.0 && !std::isnan(d);
    }
    case Json::value_t::string:
      return !value.get_ref<const std::string&>().empty();
    default:
      return true;  // objects, arrays and binary values are truthy even when empty
  }
}

std::string toPlainText(const Json& value) {
  switch (value.type()) {
    case Json::value_t::null:
    case Json::value_t::discarded:
      return {};
    case Json::value_t::string:
      return value.get<std::string>();
    case Json::value_t::boolean:
      return value.get<bool>() ? "true" : "false";
    case Json::value_t::number_integer:
      return std::to_string(value.get<std::int64_t>());
    case Json::value_t::number_unsigned:
      return std::to_string(value.get<std::uint64_t>());
    case Json::value_t::number_float: {
      double d = value.get<double>();
      if (std::isnan(d)) return "NaN";
      if (std::isinf(d)) return d > 0 ? "Infinity" : "-Infinity";
      // Whole floats print like integers: 3.0 gives "3". The bound keeps the cast well inside 64
      // bits; from 1e15 on, the %.15g form below takes over.
      if (d == std::trunc(d) && std::fabs(d) < 1e15) return std::to_string(static_cast<std::int64_t>(d));
      // Fifteen significant digits hide binary rounding, so 0.1 + 0.2 prints as 0.3. Sign, digits,
      // point and exponent fit easily in 32 characters.
      char buffer[32];
      std::snprintf(buffer, sizeof buffer, "%.15g", d);
      return buffer;
    }
    default:
      return value.dump();
  }
}

}  // namespace qv
