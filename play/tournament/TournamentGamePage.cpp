#include "play/tournament/TournamentGamePage.h"

#include "core/app/AppManager.h"
#include "core/section/LobbyPages.h"
#include "core/section/PageNames.h"
#include "game/finder/TournamentFinder.h"
#include "game/manager/GameManager.h"
#include "ui/button/Button.h"
#include "ui/skin/ClipUtil.h"

namespace qv {

std::shared_ptr<TournamentFinder> TournamentGamePage::finder() {
  return AppManager::managers().get<TournamentFinder>();
}

std::string TournamentGamePage::title() const {
  return ClipUtil::languageText("play_page_tournament_btn");
}

std::vector<std::shared_ptr<Button>> TournamentGamePage::buildButtons() {
  stop_ = button("tournamentStopButton", "tournament_game_page_stop_btn", [] {
    // The finder's stop goes back to the tournament.
    if (auto tournament = finder(); tournament && (tournament->searching || tournament->found))
      tournament->stop();
    else
      LobbyPages::open(PageNames::kTournamentPage);
  });
  if (auto tournament = finder()) {
    std::weak_ptr<BasePage> weak = weak_from_this();
    keep(tournament->on(GameFinderEvent::ON_DISQUALIFY, [weak](GameFinderEvent&) {
      if (auto page = weak.lock(); page && !page->destroyed()) LobbyPages::open(PageNames::kTournamentPage);
    }));
    keep(tournament->on(GameFinderEvent::ON_GAME_FOUND, [weak](GameFinderEvent&) {
      auto page = std::static_pointer_cast<TournamentGamePage>(weak.lock());
      if (page && !page->destroyed() && page->stop_) page->stop_->setDisabled(true);
    }));
  }
  return {stop_};
}

void TournamentGamePage::opened() {
  HeroActionPage::opened();
  auto tournament = finder();
  auto manager = battle();
  if (!tournament || !manager || !tournament->matchAvailable() || tournament->searching) return;
  manager->setFinder(tournament);
  tournament->find();
}

void TournamentGamePage::destroy() {
  stop_.reset();
  HeroActionPage::destroy();
}

}  // namespace qv
