/*
 * Reads the standard steady clock, cut down to whole microseconds.
 */
#include "platform/loop/Clock.h"

namespace qv {

std::int64_t SteadyClock::nowMicros() const {
  using namespace std::chrono;
  return duration_cast<microseconds>(steady_clock::now().time_since_epoch()).count();
}

}  // namespace qv
