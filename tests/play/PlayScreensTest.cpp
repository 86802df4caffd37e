/*
 * Draws the challenge, deck selection, beast and tournament call screens at three stage sizes. The
 * one test opens each page in the lobby, answers its hero request, feeds in the server messages
 * that fill the screen, and writes a picture. Order matters: a reply needs its request to have
 * been sent, and the deck window is closed before the next page is drawn.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "PlayHubTest.h"
#include "core/net/ServerLink.h"
#include "core/router/PushServices.h"
#include "core/router/Router.h"
#include "game/finder/TournamentFinder.h"
#include "game/service/Play.h"
#include "game/service/PlayMessage.h"
#include "game/tutorial/TutorialManager.h"
#include "heroes/decks/DeckSelectWindow.h"
#include "heroes/options/HeroOptionList.h"
#include "heroes/options/PlayerOptionHero.h"
#include "play/lobby/PlayPage.h"
#include "shell/WorldTexts.h"
#include "support/render/RenderToPng.h"
#include "ui/window/WindowStack.h"

namespace qv::test {
namespace {

struct Stage {
  const char* name;
  double width, height;
};

// The pages of the challenge, the decks, the beast and the tournament on three stages, written
// to build/screens/play/ to be looked at.
class PlayScreensTest : public PlayHubTest, public ::testing::WithParamInterface<Stage> {
 protected:
  // Adds a tournament finder to the managers the base fixture installed; it is built from the game
  // manager and loader already registered there.
  PlayScreensTest() {
    http = std::make_shared<FakeHttpClient>();
    ServerLink::setHttp(http);
    useWorldTexts(context(), http, [this] { advanceMs(50); });
    context().setStage(GetParam().width, GetParam().height);
    auto& managers = AppManager::managers();
    // No tips over the screens.
    managers.set<TutorialManager>(nullptr);
    managers.set<TournamentFinder>(
        std::make_shared<TournamentFinder>(managers.get<GameManager>(), managers.get<GameLoader>()));
  }
  // Checks only that the file was written, not how it looks. The stage name in the path, as in
  // play/beast-800x480.png, keeps the three runs from overwriting each other.
  void write(const std::string& name) {
    advanceMs(1500);
    auto path = renderToScreens(*uiLayer(), "play/" + name + "-" + GetParam().name + ".png",
                                {.width = int(context().stageWidth()),
                                 .height = int(context().stageHeight()),
                                 .background = 0xFF101010});
    EXPECT_TRUE(std::filesystem::exists(path)) << path;
  }
  void heroes() {
    answer("profile:getHeroList", true,
           Json::array({hero(1001, 7, {{"name", "Aldric"}, {"hero_deck_id", 51}}),
                        hero(1002, 4, {{"name", "Brakka"}})}));
    settle();
  }

  std::shared_ptr<FakeHttpClient> http;
};

TEST_P(PlayScreensTest, TheChallengeThePlayersDecksTheBeastAndTheTournament) {
  openInLobby("ChallengeGamePage", Params{{"opponentUserId", 102}, {"opponentUserName", "bob"}});
  heroes();
  // Plays the server's message that the opponent picked a hero. Its user id 102 is the opponent
  // the page was opened with.
  Play::dispatch(
      *play::decode("opponentHeroChange",
                    {{"hero", hero(1005, 5, {{"name", "Ilsevel"}, {"user_id", 102}})}, {"userId", 102}}));
  write("challenge");

  openInLobby(PlayPage::kName);
  heroes();
  auto page = std::dynamic_pointer_cast<PlayPage>(section()->page());
  auto list = std::dynamic_pointer_cast<HeroOptionList>(page->heroChooser());
  ASSERT_TRUE(list && !list->rows().empty());
  // Choosing a deck sends the request answered next, so the row must exist first. The second deck
  // has an empty name, which puts an unnamed deck in the picture too.
  list->rows()[0]->chooseDeck();
  answer("hero:getHeroCollectorDecks", true,
         Json::array({{{"id", 51}, {"hero_id", 1001}, {"num", 1}, {"name", "Fire"}, {"card_count", 20}},
                      {{"id", 52}, {"hero_id", 1001}, {"num", 2}, {"name", ""}, {"card_count", 12}}}));
  write("deck-select");
  for (const auto& window : WindowStack::current().openWindowsOf<DeckSelectWindow>()) window->close();

  openInLobby("SlayTheBeastPage");
  heroes();
  write("beast");

  openInLobby("TournamentPage");
  heroes();
  // The tournament call arrives as a routed server push, not through a click. It names hero 1001,
  // one of the two just loaded.
  Router(PushServices::registry())
      .route(
          {{"action", "play.tournamentService:requestToJoinGame"},
           {"data",
            {{"levelCategoryId", 1}, {"tournamentMatchId", 4}, {"opponentUserId", 102}, {"heroId", 1001}}}});
  write("tournament-call");
}

// One run for each stage, named after it.
INSTANTIATE_TEST_SUITE_P(Stages, PlayScreensTest,
                         ::testing::Values(Stage{"800x480", 800, 480}, Stage{"1280x720", 1280, 720},
                                           Stage{"1920x1080", 1920, 1080}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace qv::test
