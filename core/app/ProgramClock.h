#pragma once

#include <cstdint>

namespace qv {

// Milliseconds since the program started, on the main loop's clock. Kept in 64 bits: a 32-bit
// count wraps after 24.8 days of running, and throttles that compare readings would stall.
class ProgramClock {
 public:
  // Notes the start; the client calls it once its loop is chosen (0 until then).
  static void start();
  static std::int64_t nowMs();
};

}  // namespace qv
