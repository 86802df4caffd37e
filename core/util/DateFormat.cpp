/*
 * Writes clock times by splitting the pattern at its percent signs and replacing the first
 * character of each piece after one. The time is broken down into local fields once, so all codes
 * in a text show the same instant.
 */
#include "core/util/DateFormat.h"

#include <cstdio>
#include <ctime>

namespace qv {

std::string DateFormat::format(std::string_view pattern, Date date) {
  std::size_t percent = pattern.find('%');
  if (percent == std::string_view::npos) return std::string(pattern);
  std::time_t seconds = std::chrono::system_clock::to_time_t(date);
  std::tm local{};
  localtime_r(&seconds, &local);
  auto twoDigits = [](int value) {
    char text[8];
    std::snprintf(text, sizeof text, "%02d", value);
    return std::string(text);
  };
  std::string out(pattern.substr(0, percent));
  while (percent != std::string_view::npos) {
    std::size_t next = pattern.find('%', percent + 1);
    // "%H:%i" yields the pieces "H:" and "i"; the code is dropped and the rest of the piece is
    // copied.
    std::string_view piece = pattern.substr(
        percent + 1, next == std::string_view::npos ? std::string_view::npos : next - percent - 1);
    if (!piece.empty()) {
      switch (piece[0]) {
        case 'H':
          out += twoDigits(local.tm_hour);
          break;
        case 'i':
          out += twoDigits(local.tm_min);
          break;
        case 's':
        case 'S':
          out += twoDigits(local.tm_sec);
          break;
        default:
          break;
      }
      out += piece.substr(1);
    }
    percent = next;
  }
  return out;
}

DateFormat::Date DateFormat::unixTimestampUTCtoLocal(std::int32_t seconds) {
  // Unix seconds and the system clock share an epoch, so nothing is shifted here; the local offset
  // is applied in format.
  return Date(std::chrono::seconds(seconds));
}

}  // namespace qv
