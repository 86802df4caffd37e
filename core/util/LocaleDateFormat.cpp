/*
 * Writes an instant as a long date and time by adding the zone's offset to the UTC seconds and
 * splitting the sum into calendar fields. The zone is one setting shared by all callers, starting
 * as the device's and replaced through setZone. The language part of the locale then picks the
 * wording, and a label made from the same offset ends the text.
 */
#include "core/util/LocaleDateFormat.h"

#include <array>
#include <chrono>
#include <cstdio>
#include <ctime>

namespace qv {

namespace {
constexpr std::array<const char*, 12> kEnglishMonths = {"January",   "February", "March",    "April",
                                                        "May",       "June",     "July",     "August",
                                                        "September", "October",  "November", "December"};
constexpr std::array<const char*, 12> kGermanMonths = {"Januar",    "Februar", "März",     "April",
                                                       "Mai",       "Juni",    "Juli",     "August",
                                                       "September", "Oktober", "November", "Dezember"};

// Created on first use, so it does not depend on the order in which static objects are set up.
LocaleDateFormat::Zone& installed() {
  static LocaleDateFormat::Zone zone = LocaleDateFormat::deviceZone();
  return zone;
}

std::string zoneLabel(int offsetSeconds) {
  if (offsetSeconds == 0) return "UTC";
  // The sign is written separately, so the minutes are taken from the absolute value: 19800 gives
  // 330 and "UTC+5:30", -12600 gives 210 and "UTC-3:30".
  const int minutes = (offsetSeconds < 0 ? -offsetSeconds : offsetSeconds) / 60;
  char text[24];
  if (minutes % 60 == 0)
    std::snprintf(text, sizeof text, "UTC%c%d", offsetSeconds < 0 ? '-' : '+', minutes / 60);
  else
    std::snprintf(text, sizeof text, "UTC%c%d:%02d", offsetSeconds < 0 ? '-' : '+', minutes / 60,
                  minutes % 60);
  return text;
}
}  // namespace

LocaleDateFormat::Zone LocaleDateFormat::deviceZone() {
  return {[](std::int64_t unixSeconds) {
    std::time_t when = static_cast<std::time_t>(unixSeconds);
    std::tm local{};
    if (!localtime_r(&when, &local)) return 0;
    // The offset belongs to the given instant, so summer and winter dates can differ in the same
    // zone. A failed conversion counts as UTC.
    return static_cast<int>(local.tm_gmtoff);
  }};
}

LocaleDateFormat::Zone LocaleDateFormat::fixedZone(int offsetSeconds) {
  return {[offsetSeconds](std::int64_t) { return offsetSeconds; }};
}

void LocaleDateFormat::setZone(Zone zone) {
  // An empty function restores the device's zone, so the installed one can be called.
  installed() = zone.offsetSeconds ? std::move(zone) : deviceZone();
}

const LocaleDateFormat::Zone& LocaleDateFormat::zone() {
  return installed();
}

std::string LocaleDateFormat::longDateTime(std::int64_t unixSeconds, const std::string& locale) {
  using namespace std::chrono;
  const int offset = zone().offsetSeconds ? zone().offsetSeconds(unixSeconds) : 0;
  const std::int64_t local = unixSeconds + offset;
  // Rounds down, not towards zero, so times before 1970 work: -1 falls on the day before the epoch
  // with 23:59:59 left over, where truncation would leave a negative time.
  const auto day = floor<days>(sys_seconds{seconds{local}});
  const year_month_day date{day};
  const hh_mm_ss<seconds> time{seconds{local} - day.time_since_epoch()};
  const int y = static_cast<int>(date.year());
  const unsigned m = static_cast<unsigned>(date.month()), d = static_cast<unsigned>(date.day());
  const int h = static_cast<int>(time.hours().count()), min = static_cast<int>(time.minutes().count()),
            s = static_cast<int>(time.seconds().count());
  // "en_US" and "en-GB" both give "en"; without a separator the whole text is the language. The
  // comparison is case-sensitive.
  const std::string language = locale.substr(0, locale.find_first_of("_-"));
  char text[96];
  if (language == "en") {
    // Hours 0 and 12 both read 12, and 13 reads 1; AM or PM is told from the 24-hour value.
    const int h12 = h % 12 == 0 ? 12 : h % 12;
    std::snprintf(text, sizeof text, "%s %u, %d at %d:%02d:%02d %s ", kEnglishMonths[m - 1], d, y, h12, min,
                  s, h < 12 ? "AM" : "PM");
  } else if (language == "de") {
    std::snprintf(text, sizeof text, "%u. %s %d um %02d:%02d:%02d ", d, kGermanMonths[m - 1], y, h, min, s);
  } else {
    std::snprintf(text, sizeof text, "%04d-%02u-%02u %02d:%02d:%02d ", y, m, d, h, min, s);
  }
  return text + zoneLabel(offset);
}

}  // namespace qv
