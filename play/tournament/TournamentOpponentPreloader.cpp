#include "play/tournament/TournamentOpponentPreloader.h"

#include <cstdio>

#include "core/app/AppManager.h"
#include "core/store/RpcStore.h"
#include "core/store/StoreEvent.h"
#include "game/records/Hero.h"
#include "game/tutorial/TutorialManager.h"
#include "platform/display/MovieClip.h"
#include "platform/loop/Timer.h"
#include "platform/text/TextField.h"
#include "ui/component/Make.h"
#include "ui/skin/ClipUtil.h"
#include "ui/skin/SkinParts.h"
#include "ui/skin/UiSkins.h"

namespace qv {

std::shared_ptr<TournamentOpponentPreloader> TournamentOpponentPreloader::create(const Config& config) {
  return make<TournamentOpponentPreloader>(config);
}

TournamentOpponentPreloader::~TournamentOpponentPreloader() = default;

std::string TournamentOpponentPreloader::elapsedText(int seconds) {
  const int minutes = seconds / 60, rest = seconds - 60 * minutes;
  char text[32];
  std::snprintf(text, sizeof text, "%02d:%02d", minutes, rest);
  return text;
}

std::string TournamentOpponentPreloader::statusText(const Json& reply) {
  if (!reply.is_object() || !isTruthy(reply.value("online", Json(false))))
    return ClipUtil::languageText("tournament_game_page_opponent_offline");
  const Json type = reply.value("gameType", Json(""));
  const std::string status =
      ClipUtil::languageText("hero_option_list_statuses", type.is_string() ? type : Json(""));
  return status.empty() ? ClipUtil::languageText("tournament_game_page_opponent_default_status") : status;
}

void TournamentOpponentPreloader::configure(const Config& config) {
  skin_ = UiSkins::clip(kSkin);
  setGraphic(skin_);
  Panel::configure(config);
  opponent_ = config.opponent;
  timer_ = SkinParts::find<TextField>(skin_, "timerText");
  status_ = SkinParts::find<TextField>(skin_, "statusText");
  if (status_) ClipUtil::applyText(*status_, "-", {.center = true, .multiline = true, .wordWrap = true});
  ticker_ = std::make_unique<Timer>(kTickMs);
  std::weak_ptr<TournamentOpponentPreloader> weak = selfAs<TournamentOpponentPreloader>();
  subscriptions_.push_back(ticker_->on(TimerEvent::TIMER, [weak](TimerEvent&) {
    if (auto self = weak.lock(); self && !self->destroyed()) self->tick();
  }));
  RpcStore::Config store;
  store.action = "chat:playerInfo";
  store.params = {{"userId", opponent_ ? opponent_->user_id : 0}};
  store.interval = kStatusPollSeconds;
  store_ = std::make_shared<RpcStore>(store);
  subscriptions_.push_back(store_->on(StoreEvent::ON_DATA_RECEIVE, [weak](StoreEvent&) {
    auto self = weak.lock();
    if (!self || self->destroyed() || !self->status_ || !self->store_) return;
    ClipUtil::applyText(*self->status_, statusText(self->store_->getData()), {.center = true});
  }));
}

std::string TournamentOpponentPreloader::timerText() const {
  return timer_ ? timer_->text() : std::string();
}

std::string TournamentOpponentPreloader::statusShown() const {
  return status_ ? status_->text() : std::string();
}

void TournamentOpponentPreloader::tick() {
  ++elapsedSeconds_;
  if (timer_) timer_->setText(elapsedText(elapsedSeconds_));
  if (elapsedSeconds_ == 2)
    if (auto tips = AppManager::managers().get<TutorialManager>(); tips && timer_)
      tips->tip("tournament_game_page_timer_button", timer_);
}

void TournamentOpponentPreloader::doSize() {
  Panel::doSize();
  if (!skin_) return;
  const double w = width();
  for (const auto& field : {timer_, status_})
    if (field) {
      field->setX(0);
      field->setWidth(w);
    }
  // The drawing stands in the middle of the area's height.
  skin_->setY(height() / 2 - kDrawnHeight / 2);
}

void TournamentOpponentPreloader::render() {
  Panel::render();
  if (std::exchange(started_, true)) return;
  ticker_->start();
  store_->load();
}

void TournamentOpponentPreloader::teardown() {
  subscriptions_.clear();
  if (ticker_) ticker_->stop();
  ticker_.reset();
  if (auto store = std::exchange(store_, nullptr)) store->destroy();
  timer_.reset();
  status_.reset();
  skin_.reset();
  opponent_.reset();
  Panel::teardown();
}

}  // namespace qv
