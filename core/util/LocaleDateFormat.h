#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace qv {

// Long date-and-time texts for a locale ("en_US", "de_DE": the language part picks the form) in a
// time zone the application injects: the device's own by default, a fixed one in tests, so a text
// never depends on where the machine running them stands.
class LocaleDateFormat {
 public:
  struct Zone {
    // Seconds east of UTC at that instant.
    std::function<int(std::int64_t unixSeconds)> offsetSeconds;
  };

  static Zone deviceZone();
  static Zone fixedZone(int offsetSeconds);
  // The zone every text is written in from now on.
  static void setZone(Zone zone);
  static const Zone& zone();

  // "December 30, 2026 at 2:05:09 PM UTC+1" in English, "30. Dezember 2026 um 14:05:09 UTC+1" in
  // German, "2026-12-30 14:05:09 UTC+1" for a language without its own form.
  static std::string longDateTime(std::int64_t unixSeconds, const std::string& locale);
};

}  // namespace qv
