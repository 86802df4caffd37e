#pragma once

#include <chrono>
#include <cstdint>
#include <string>
#include <string_view>

namespace qv {

// Clock times written with codes: %H hours, %i minutes, %s and %S seconds, all of local time
// and two digits. Any other code, and a lone or doubled percent sign, yields nothing.
class DateFormat {
 public:
  using Date = std::chrono::system_clock::time_point;

  static std::string format(std::string_view pattern, Date date = std::chrono::system_clock::now());
  static Date unixTimestampUTCtoLocal(std::int32_t seconds);
};

}  // namespace qv
