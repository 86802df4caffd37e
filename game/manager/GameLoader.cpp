#include "game/manager/GameLoader.h"

#include "core/section/SectionManager.h"
#include "core/section/SectionNames.h"
#include "platform/loop/Timer.h"

namespace qv {

GameLoader::GameLoader(std::shared_ptr<GameManager> manager)
    : manager_(std::move(manager)), splashTimer_(std::make_unique<Timer>(kMinimumSplashMs, 1)) {
  // The timer is the loader's own, so the listener ends with it.
  splashDone_ = splashTimer_->on(TimerEvent::TIMER_COMPLETE, [this](TimerEvent&) { splashTimeUp(); });
}

GameLoader::~GameLoader() = default;

void GameLoader::ready() {
  playerReady_ = true;
  openSplashWhenBothReady();
}

void GameLoader::load() {
  serverReady_ = true;
  openSplashWhenBothReady();
}

void GameLoader::openSplashWhenBothReady() {
  if (!playerReady_ || !serverReady_) return;
  playerReady_ = serverReady_ = false;
  SectionManager::moveToSection("GameSplash");
}

void GameLoader::startGameLoading() {
  loading_ = true;
  ++loadingsStarted_;
  splashTimer_->reset();
  splashTimer_->start();
}

void GameLoader::splashTimeUp() {
  loading_ = false;
  SectionManager::moveToSection(SectionNames::kGameTable);
}

}  // namespace qv
