/*
 * Writes times given in seconds since 1970 as text. Both formats go through civilOf, which works
 * in UTC; localDay first shifts the time by the offset from offsetAt, which asks the installed
 * zone or, if there is none, the system.
 */
#include "shell/news/NewsDate.h"

#include <array>
#include <ctime>

namespace qv {

namespace {

NewsDate::Zone& zone() {
  static NewsDate::Zone installed;
  return installed;
}

struct Civil {
  std::int64_t year;
  int month;    // 1 to 12
  int day;      // 1 to 31
  int weekday;  // 0 is Sunday
  int hour, minute, second;
};

// The civil date of a count of seconds since 1970, without the C library's range limits.
Civil civilOf(std::int64_t seconds) {
  // Rounds down for times before 1970 too, so the rest stays within 0 to 86399: -1 gives day -1
  // and rest 86399, which is 23:59:59 on 31 December 1969.
  std::int64_t days = seconds >= 0 ? seconds / 86400 : -((-seconds + 86399) / 86400);
  std::int64_t rest = seconds - days * 86400;
  Civil civil{};
  civil.hour = static_cast<int>(rest / 3600);
  civil.minute = static_cast<int>(rest % 3600 / 60);
  civil.second = static_cast<int>(rest % 60);
  // Day 0 gives 4, Thursday. The 11 is 4 plus 7, which keeps the sum positive when days % 7 is
  // negative.
  civil.weekday = static_cast<int>(((days % 7) + 11) % 7);  // 1970-01-01 was a Thursday
  // Days are now counted from 1 March of year 0, so a leap day falls at the end of its year. An
  // era is 400 years, or 146097 days. Day 0 gives z 719468, era 4, doe 135080, yoe 369, doy 306
  // and mp 10, hence 1 January.
  std::int64_t z = days + 719468;
  std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  std::int64_t doe = z - era * 146097;
  std::int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  std::int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  std::int64_t mp = (5 * doy + 2) / 153;
  civil.day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  civil.month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  // January and February belong to the March-based year before, so they add one: 369 + 1600 + 1 is
  // 1970.
  civil.year = yoe + era * 400 + (civil.month <= 2);
  return civil;
}

constexpr std::array<const char*, 7> kWeekdays = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
constexpr std::array<const char*, 12> kMonths = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                 "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

std::string twoDigits(int value) {
  return (value < 10 ? "0" : "") + std::to_string(value);
}

std::string dayText(const Civil& c) {
  return std::string(kWeekdays[static_cast<std::size_t>(c.weekday)]) + " " +
         kMonths[static_cast<std::size_t>(c.month - 1)] + " " + std::to_string(c.day);
}

}  // namespace

void NewsDate::setZone(Zone offset) {
  zone() = std::move(offset);
}

std::int64_t NewsDate::offsetAt(std::int64_t secondsUtc) {
  if (zone()) return zone()(secondsUtc);
  std::time_t time = static_cast<std::time_t>(secondsUtc);
  std::tm local{};
  if (!localtime_r(&time, &local)) return 0;
  return local.tm_gmtoff;
}

std::string NewsDate::utc(std::int64_t secondsUtc) {
  Civil c = civilOf(secondsUtc);
  return dayText(c) + " " + twoDigits(c.hour) + ":" + twoDigits(c.minute) + ":" + twoDigits(c.second) + " " +
         std::to_string(c.year) + " UTC";
}

std::string NewsDate::localDay(std::int64_t secondsUtc) {
  // With an offset of 7200, 82800 (23:00 on 1 January 1970 UTC) becomes 90000 and reads "Fri Jan 2
  // 1970".
  Civil c = civilOf(secondsUtc + offsetAt(secondsUtc));
  return dayText(c) + " " + std::to_string(c.year);
}

}  // namespace qv
