#include "game/manager/WaitingForPlayer.h"

#include "platform/loop/Timer.h"
#include "ui/boxes/ProgressWindow.h"
#include "ui/skin/ClipUtil.h"

namespace qv {

WaitingForPlayer::WaitingForPlayer(std::function<void()> countdownOver)
    : countdownOver_(std::move(countdownOver)), timer_(std::make_unique<Timer>(kWaitMs, 1)) {
  timerDone_ = timer_->on(TimerEvent::TIMER_COMPLETE, [this](TimerEvent&) { open(); });
}

WaitingForPlayer::~WaitingForPlayer() {
  if (window_) window_->close();
}

void WaitingForPlayer::startTimer() {
  timer_->reset();
  timer_->start();
}

void WaitingForPlayer::resetTimer() {
  timer_->reset();
}

bool WaitingForPlayer::timerRunning() const {
  return timer_->running();
}

void WaitingForPlayer::open() {
  if (window_ || denied_) return;
  ProgressWindow::Config config;
  config.heading = ClipUtil::languageText(kHeading);
  // The countdown measures progress, which would otherwise switch to the download heading.
  config.loaderHeading = config.heading;
  config.timeout = kCountdownSteps;
  config.progress = 0;
  // The countdown may end the battle, which closes this window from inside its own callback.
  config.callbacks["timeout"] = {Callback([this, alive = lifetime_.watch()] {
    if (alive && countdownOver_) countdownOver_();
  })};
  window_ = ProgressWindow::create(config);
  window_->render();
}

void WaitingForPlayer::close() {
  if (auto window = std::move(window_)) window->close();
  window_.reset();
  resetTimer();
}

}  // namespace qv
