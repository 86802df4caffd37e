/*
 * Sets up a tournament page that tests can open, feed with server answers and reach with pushes.
 * The constructor registers one finder with the app's managers, so the test and the code under
 * test see the same object. openTournament() plays the opening requests in order, push() wraps
 * data in a routed message, and notices() reads back the call windows still open.
 */
#pragma once

#include "../PlayHubTest.h"
#include "core/router/PushServices.h"
#include "core/router/Router.h"
#include "core/util/LocaleDateFormat.h"
#include "game/finder/TournamentFinder.h"
#include "play/tournament/TournamentCallWindow.h"
#include "play/tournament/TournamentPage.h"
#include "ui/window/WindowStack.h"

namespace qv::test {

// The play hub with the run's tournament finder, the pushes routed as the server sends them, and
// the tournament page opened on a hero whose tournament the test answers. Dates are written in
// English at UTC+1.
class TournamentTest : public PlayHubTest {
 protected:
  // Shared by the canned answers and pushes below, which is how they refer to the same hero and
  // tournament. A test makes another tournament with kTournament + 1, which is 71.
  static constexpr int kHero = 7;
  static constexpr int kTournament = 70;

  TournamentTest() {
    auto& managers = AppManager::managers();
    finder = std::make_shared<TournamentFinder>(managers.get<GameManager>(), managers.get<GameLoader>());
    managers.set<TournamentFinder>(finder);
    // 3600 seconds east of UTC. The zone is a static setting that outlives the fixture, so the
    // destructor puts the device's zone back.
    LocaleDateFormat::setZone(LocaleDateFormat::fixedZone(3600));
  }
  ~TournamentTest() override { LocaleDateFormat::setZone(LocaleDateFormat::deviceZone()); }

  // Without data the push carries an empty object.
  static void push(const std::string& handler, const Json& data = Json::object()) {
    Router(PushServices::registry())
        .route({{"type", "play.tournamentService"}, {"command", handler}, {"data", data}});
  }
  // Leaves out windows that the stack still lists although they are already closed, so a count
  // here means notices still open.
  static std::vector<std::shared_ptr<TournamentCallWindow>> notices() {
    std::vector<std::shared_ptr<TournamentCallWindow>> open;
    for (const auto& window : WindowStack::current().openWindowsOf<TournamentCallWindow>())
      if (!window->closed()) open.push_back(window);
    return open;
  }
  static Json call() {
    return {{"levelCategoryId", 2}, {"tournamentMatchId", 11}, {"opponentUserId", 3}, {"heroId", kHero}};
  }
  // Fields in extra replace the defaults of the same name and the others stay: record({{"joined",
  // 1}}) is the same cup, already joined.
  static Json record(Json extra = Json::object()) {
    Json row = {{"id", kTournament},  {"name", "Winter Cup"}, {"image", ""},
                {"valign", "center"}, {"joined", 0},          {"hero_id", 0},
                {"started_on", ""},   {"finish_date", ""},    {"startTime", 1798550709},
                {"finishTime", 0},    {"running", 0}};
    row.update(extra);
    return row;
  }
  // The page on the one hero, its tournament answered.
  std::shared_ptr<TournamentPage> openTournament(const Json& tournament = record()) {
    openInLobby(TournamentPage::kName);
    settle();
    // The hero list is answered before the tournament of the hero in it. When answer() returns
    // false the settle is skipped and the method carries on, so the caller has to check the
    // returned page.
    if (answer("profile:getHeroList", true, Json::array({hero(kHero)}))) settle();
    if (answer("play.tournament:getHeroTournament", true, {{"tournament", tournament}})) settle();
    return page();
  }
  // Null when the section shows a page of another type. It needs a section, which openInLobby()
  // provides.
  std::shared_ptr<TournamentPage> page() {
    return std::dynamic_pointer_cast<TournamentPage>(section()->page());
  }

  std::shared_ptr<TournamentFinder> finder;
};

}  // namespace qv::test
