#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace qv {

// How the news dates are written: the changelog's in UTC ("Thu Jan 1 00:00:00 1970 UTC"), the
// feed's as the day in the player's own zone ("Wed Oct 2 2002"). The zone is a seam: the offset
// east of UTC, in seconds, at a given time; tests put a fixed one in.
class NewsDate {
 public:
  using Zone = std::function<std::int64_t(std::int64_t secondsUtc)>;

  static std::string utc(std::int64_t secondsUtc);
  static std::string localDay(std::int64_t secondsUtc);

  static void setZone(Zone zone);  // none: the system's zone
  static std::int64_t offsetAt(std::int64_t secondsUtc);
};

}  // namespace qv
