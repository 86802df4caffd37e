/*
 * Stops the phase clock, the wait timer and the waiting window of a battle and remembers which of
 * them it stopped, so that a renewal starts nothing else.
 */
#include "game/manager/ConnectionPause.h"

#include "game/manager/PhaseClock.h"
#include "game/manager/WaitingForPlayer.h"

namespace qv {

void ConnectionPause::lost(PhaseClock& clock, WaitingForPlayer& waiting) {
  if (clock.running() && !phaseTimerPause_) {
    clock.stop();
    phaseTimerPause_ = true;
  }
  if (waiting.timerRunning() && !timeoutTimerPause_) {
    waiting.resetTimer();
    timeoutTimerPause_ = true;
  }
  if (waiting.windowOpen() && !hideTimeoutWindow_) {
    hideTimeoutWindow_ = true;
    waiting.close();
  }
}

void ConnectionPause::renewed(PhaseClock& clock, const std::function<void()>& startWaitTimer) {
  if (phaseTimerPause_) {
    clock.start();
    phaseTimerPause_ = false;
  }
  // The closed window is not reopened here; the wait timer starts in its place, once even with
  // both flags set.
  if (timeoutTimerPause_ || hideTimeoutWindow_) {
    startWaitTimer();
    timeoutTimerPause_ = hideTimeoutWindow_ = false;
  }
}

}  // namespace qv
