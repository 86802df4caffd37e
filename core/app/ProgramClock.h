#pragma once

#include <cstdint>

namespace qv {

// Milliseconds since the program started, on the main loop's clock (the virtual clock in tests
// and scripted runs counts from its own start). 64-bit: no wrap in a long session.
class ProgramClock {
 public:
  ProgramClock() = delete;
  // Marks the start; the client calls it once its loop is chosen.
  static void start();
  static std::int64_t nowMs();

 private:
  static std::int64_t& originMs();
};

}  // namespace qv
