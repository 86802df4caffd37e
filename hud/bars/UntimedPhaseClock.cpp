#include "hud/bars/UntimedPhaseClock.h"

#include "core/app/AppManager.h"
#include "core/events/GameEvent.h"
#include "game/manager/GameManager.h"
#include "platform/loop/Loop.h"

namespace qv {

UntimedPhaseClock::UntimedPhaseClock(Handlers handlers) : handlers_(std::move(handlers)) {
  auto manager = AppManager::managers().get<GameManager>();
  if (!manager) return;
  std::weak_ptr<GameManager> weak = manager;
  listeners_.push_back(manager->on(GameEvent::ON_PHASE_START, [this, weak](GameEvent& e) {
    auto battle = weak.lock();
    stop();
    // A battle with the phase clock has its own ticks; the opponent's phases are not the player's to hurry.
    if (battle && !battle->turnTimerEnabled && e.yourTurn) start();
  }));
  listeners_.push_back(manager->on(GameEvent::ON_PHASE_END, [this](GameEvent&) { stop(); }));
}

void UntimedPhaseClock::start() {
  elapsedMs_ = 0;
  next();
}

void UntimedPhaseClock::stop() {
  step_.cancel();
}

void UntimedPhaseClock::next() {
  constexpr int kDuration = kLimitSeconds * kTicksPerSecond;
  if (handlers_.tick) handlers_.tick(elapsedMs_ * kTicksPerSecond / 1000, kDuration);
  if (elapsedMs_ == (kLimitSeconds - kWarnSeconds) * 1000 && handlers_.warn) handlers_.warn();
  if (elapsedMs_ >= kLimitSeconds * 1000) return;  // the server ends the phase now
  step_ = Loop::main().after(kStepMs, [this] {
    elapsedMs_ += kStepMs;
    next();
  });
}

}  // namespace qv
