#include "core/app/ProgramClock.h"

#include "platform/loop/Loop.h"

namespace qv {

namespace {
std::int64_t startedMs = 0;
}  // namespace

void ProgramClock::start() {
  startedMs = Loop::main().nowMs();
}

std::int64_t ProgramClock::nowMs() {
  return Loop::main().nowMs() - startedMs;
}

}  // namespace qv
