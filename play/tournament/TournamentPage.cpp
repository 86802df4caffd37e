#include "play/tournament/TournamentPage.h"

#include "core/app/AppManager.h"
#include "core/events/GameEvent.h"
#include "core/section/LobbyPages.h"
#include "core/section/PageNames.h"
#include "game/finder/TournamentFinder.h"
#include "game/manager/GameManager.h"
#include "play/tournament/TournamentService.h"
#include "ui/button/Button.h"
#include "ui/content/WindowHeader.h"
#include "ui/effects/ComponentBlink.h"
#include "ui/skin/ClipUtil.h"

namespace qv {

TournamentPage::TournamentPage(const Config& config) : HeroActionPage(config) {
  TournamentService::subscribe();
  subscribed_ = true;
}

std::string TournamentPage::title() const {
  return ClipUtil::languageText("play_page_tournament_btn");
}

std::vector<std::shared_ptr<Button>> TournamentPage::buildButtons() {
  enter_ = button("tournamentEnterButton", "tournament_page_enter_btn",
                  [] { LobbyPages::open(PageNames::kTournamentGamePage); });
  enter_->setEffects({ComponentBlink::create()});
  auto back = button("tournamentBackButton", "tournament_page_back_btn",
                     [] { LobbyPages::open(PageNames::kPlayPage); });
  std::weak_ptr<BasePage> weak = weak_from_this();
  auto self = [weak] {
    auto page = std::static_pointer_cast<TournamentPage>(weak.lock());
    return page && !page->destroyed() ? page : nullptr;
  };
  if (auto finder = AppManager::managers().get<TournamentFinder>()) {
    for (auto type : {GameFinderEvent::ON_GAME_AVAILABLE, GameFinderEvent::ON_DISQUALIFY})
      keep(finder->on(type, [self](GameFinderEvent&) {
        if (auto page = self()) page->refreshEnter();
      }));
  }
  if (auto manager = battle())
    keep(manager->on(GameEvent::ON_UPDATE_TOURNAMENT_STATUS, [self](GameEvent& event) {
      auto page = self();
      if (!page || !page->pageHeader() || !event.params) return;
      page->pageHeader()->setDescription(
          ClipUtil::languageText("tournament_page_players_count", 0, {event.params->getInt("playersCount")}));
    }));
  refreshEnter();
  return {enter_, back};
}

void TournamentPage::refreshEnter() {
  auto finder = AppManager::managers().get<TournamentFinder>();
  const bool called = finder && finder->matchAvailable();
  if (!enter_) return;
  enter_->setDisabled(!called);
  if (called)
    enter_->startEffect(0);
  else
    enter_->stopEffect(0);
}

void TournamentPage::destroy() {
  if (std::exchange(subscribed_, false)) TournamentService::unsubscribe();
  enter_.reset();
  HeroActionPage::destroy();
}

}  // namespace qv
