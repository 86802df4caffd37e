#pragma once

#include <functional>

namespace qv {

class PhaseClock;
class WaitingForPlayer;

// What a lost connection stopped in a running battle (the phase clock, the wait timer, the
// waiting window), so that a renewal of the same sign-in starts it again: the clock where it
// stopped, the wait timer a full 3 s from the start.
class ConnectionPause {
 public:
  void lost(PhaseClock& clock, WaitingForPlayer& waiting);
  void renewed(PhaseClock& clock, const std::function<void()>& startWaitTimer);
  void clear() { phaseTimerPause_ = timeoutTimerPause_ = hideTimeoutWindow_ = false; }

 private:
  bool phaseTimerPause_ = false;
  bool timeoutTimerPause_ = false;
  bool hideTimeoutWindow_ = false;
};

}  // namespace qv
