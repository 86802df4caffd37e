/*
 * Measures time from a stored origin; before start() the origin is 0, giving the loop's own time.
 */
#include "core/app/ProgramClock.h"

#include "platform/loop/Loop.h"

namespace qv {

std::int64_t& ProgramClock::originMs() {
  static std::int64_t origin = 0;
  return origin;
}

void ProgramClock::start() {
  originMs() = Loop::main().nowMs();
}

std::int64_t ProgramClock::nowMs() {
  return Loop::main().nowMs() - originMs();
}

}  // namespace qv
