// A found game brought onto the table over loopback: the real finders, the loader's batch of
// battle calls over the connection and the pictures from the test server's content host. The
// splash and table sections belong to the shell; here the section requests are watched, and the
// splash window's start of the loading is made when the splash is asked for.
#include <gtest/gtest.h>

#include <chrono>
#include <iostream>

#include "assets/images/ImageLibrary.h"
#include "core/app/AppManager.h"
#include "core/net/Connection.h"
#include "core/net/ConnectionEvent.h"
#include "core/net/ServerLink.h"
#include "core/router/Auth.h"
#include "core/router/PushServices.h"
#include "core/router/Router.h"
#include "core/section/SectionManager.h"
#include "game/GameRegistration.h"
#include "game/card/HeroCard.h"
#include "game/deck/RandomDeck.h"
#include "game/finder/ChallengeFinder.h"
#include "game/finder/GameFinderEvent.h"
#include "game/finder/GameStarts.h"
#include "game/finder/QuickGame.h"
#include "game/log/LogManager.h"
#include "game/manager/EnvironmentData.h"
#include "game/manager/GameLoader.h"
#include "game/manager/GameManager.h"
#include "game/records/Hero.h"
#include "platform/display/Sprite.h"
#include "platform/net/CurlHttpClient.h"
#include "platform/tween/TweenEngine.h"
#include "support/net/LiveServerLoop.h"
#include "support/net/TestServerProcess.h"
#include "ui/base/StandaloneUiContext.h"
#include "ui/skin/UiSkins.h"

namespace qv {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

class LoaderLoopbackTest : public ::testing::Test {
 protected:
  LoaderLoopbackTest() {
    test::startRealLoopForServer();
    auto& ui = UiContext::resetForTesting();
    ui.setUiLayer(Sprite::create());
    TweenEngine::resetForTesting();
    UiSkins::installDirectory(std::string(QUARVYN_SOURCE_DIR) + "/data/skins");
    AppManager::resetForTesting();
    SectionManager::resetForTesting();
    GameRegistration::install();
    // The generated pictures, as the content host serves them to the running client.
    const std::string content = std::string(QUARVYN_BINARY_DIR) + "/content";
    server = std::make_unique<test::TestServerProcess>(
        std::vector<std::string>{"--seed", "7", "--content-dir", content + "/world", "--content-dir",
                                 content + "/host", "--content-dir", content + "/packaged"});
  }
  ~LoaderLoopbackTest() override {
    if (manager) manager->cleanUp();
    AppManager::resetForTesting();
    SectionManager::resetForTesting();
    for (const auto& link : {connection, second})
      if (link) link->destroy();
    ServerLink::resetForTesting();
    LogManager::clear();
  }
  bool waitFor(const std::function<bool()>& done, std::chrono::milliseconds bound) {
    return Loop::main().runUntil(done, bound);
  }
  // A connection signed in as the account; the first one is the client's, the others talk only.
  std::shared_ptr<Connection> signIn(const std::string& name, const std::string& pass, bool client) {
    auto registry = client ? std::shared_ptr<const ServiceRegistry>(PushServices::registry())
                           : std::make_shared<ServiceRegistry>(std::vector<std::string>{});
    auto link =
        Connection::create({.ports = server->gamePorts(), .router = std::make_shared<Router>(registry)});
    int versions = 0;
    auto announced = link->on(ConnectionEvent::ON_CONTENT_VERSION, [&](ConnectionEvent&) { ++versions; });
    ServerLink::setConnection(link);
    link->connect();
    EXPECT_TRUE(waitFor([&] { return versions > 0; }, 30s));
    Auth::login(name, pass);
    EXPECT_TRUE(waitFor([&] { return link->signedIn(); }, 30s)) << name;
    return link;
  }
  void startClient() {
    ASSERT_TRUE(server->ready()) << "the test server did not start";
    connection = signIn("alice", "alice-pass-1", true);
    manager = AppManager::managers().create<GameManager>();
    manager->init();
    loader = AppManager::managers().create<GameLoader>();
    AppManager::managers().create<QuickGame>();
    library = ImageLibrary::create(
        {.pool = {.http = std::make_shared<CurlHttpClient>(), .host = server->httpBase()},
         .reloadDelayMs = 100,
         .maxReloadRounds = 1});
    AppManager::managers().set<ImageLibrary>(library);
  }
  // From the found game to the table's request; the splash is started as its window would.
  void followToTable(GameFinder& finder) {
    auto heard =
        finder.on(GameFinderEvent::ON_GAME_FOUND, [this](GameFinderEvent&) { foundAt = Clock::now(); });
    ASSERT_TRUE(waitFor([] { return SectionManager::sectionName() == "GameSplash"; }, 60s));
    splashAt = Clock::now();
    loader->startGameLoading();
    ASSERT_TRUE(waitFor([this] { return !loader->batchRunning(); }, 60s));
    callsDoneAt = Clock::now();
    ASSERT_TRUE(waitFor([] { return SectionManager::sectionName() == "GameTable"; }, 60s))
        << "batch " << loader->batchRunning() << " done " << loader->doneLoading();
    tableAt = Clock::now();
  }
  static double ms(Clock::time_point from, Clock::time_point to) {
    return std::chrono::duration<double, std::milli>(to - from).count();
  }
  // The figure: from the found game to the table's request, less the splash minimum and the
  // countdown, with where the time went.
  void report(const std::string& kind, double countdownMs) const {
    std::cout << "[ figure ] " << kind << ": found to table less the splash and countdown "
              << ms(foundAt, tableAt) - GameLoader::kMinimumSplashMs - countdownMs << " ms (found to splash "
              << ms(foundAt, splashAt) << ", battle calls " << ms(splashAt, callsDoneAt)
              << ", then to the table " << ms(callsDoneAt, tableAt) << ")\n";
  }
  void expectBattleLoaded() {
    const auto& decks = manager->decks();
    ASSERT_TRUE(decks.randomDeck && decks.heroCollectorDeck && decks.heroCard && decks.opponentCard);
    EXPECT_GT(decks.randomDeck->cardsHeld(), 0);
    ASSERT_TRUE(manager->enviorment);
    EXPECT_FALSE(manager->enviorment->background.empty());
    EXPECT_TRUE(library->hasData(decks.heroCard->image)) << decks.heroCard->image;
    EXPECT_TRUE(manager->gameRunning());
  }

  std::unique_ptr<test::TestServerProcess> server;
  std::shared_ptr<Connection> connection, second;
  std::shared_ptr<GameManager> manager;
  std::shared_ptr<GameLoader> loader;
  std::shared_ptr<ImageLibrary> library;
  Clock::time_point foundAt, splashAt, callsDoneAt, tableAt;
};

TEST_F(LoaderLoopbackTest, ATrainingGameReachesTheTable) {
  startClient();
  auto finder = GameStarts::training({.characterId = 5, .difficulty = "easy"});
  followToTable(*finder);
  expectBattleLoaded();
  report("training", 0);
}

TEST_F(LoaderLoopbackTest, AQuickGameBetweenTwoPlayersReachesTheTable) {
  startClient();
  second = signIn("bob", "bob-pass-2", false);
  ServerLink::setConnection(connection);
  // Heroes two levels apart: the first search pairs them.
  auto quick = GameStarts::quickGame(manager->setHero(Json{{"id", 1003}, {"name", "Grukk"}, {"level", 3}}));
  second->say({{"type", "play"}, {"command", "startQuickGameSearch"}, {"data", {{"heroId", 1005}}}});
  auto created = quick->on(GameFinderEvent::ON_GAME_FOUND, [this](GameFinderEvent&) {
    second->say({{"type", "play"}, {"command", "createRankingGame"}});
  });
  followToTable(*quick);
  expectBattleLoaded();
  EXPECT_TRUE(manager->turnTimerEnabled);
  EXPECT_FALSE(quick->isSearching);
  report("quick game", 4000);
}

// The client challenges bob (id 102), who accepts on a bare connection; each side's hero reaches
// the other, both declare ready and the game is created after the countdown.
TEST_F(LoaderLoopbackTest, AChallengeBetweenTwoPlayersReachesTheTable) {
  startClient();
  second = signIn("bob", "bob-pass-2", false);
  ServerLink::setConnection(connection);
  manager->setBattleHero(manager->setHero(Json{{"id", 1003}, {"name", "Grukk"}, {"level", 3}}));
  auto finder = std::make_shared<ChallengeFinder>(
      ChallengeFinder::Config{.opponentUserId = 102, .opponentUserName = "bob", .initiating = true});
  manager->setFinder(finder);
  finder->find();
  auto play = [this](const std::string& command, const Json& data = Json()) {
    Json body = {{"type", "play"}, {"command", command}};
    if (!data.is_null()) body["data"] = data;
    second->say(body);
  };
  play("acceptChallenge", {{"opponentUserId", 101}});
  play("reportHeroChange", {{"heroId", 1005}});
  ASSERT_TRUE(waitFor([&] { return finder->opponent != nullptr; }, 30s));
  EXPECT_EQ(finder->opponent->id, 1005);
  finder->ready(*manager->hero());
  play("acceptChallengeGame", {{"opponentUserId", 101}, {"heroId", 1005}});
  auto found = finder->on(GameFinderEvent::ON_GAME_FOUND, [&](GameFinderEvent&) {
    play("createChallengeGame");
    finder->readyToLoad();
  });
  followToTable(*finder);
  expectBattleLoaded();
  EXPECT_EQ(manager->opponent()->id, 1005);
  report("challenge", 4000);
}

}  // namespace
}  // namespace qv
