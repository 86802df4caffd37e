#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/app/AppManager.h"
#include "core/net/Connection.h"
#include "core/net/ConnectionEvent.h"
#include "core/net/ServerLink.h"
#include "core/router/Auth.h"
#include "core/router/PushServices.h"
#include "core/router/Router.h"
#include "game/GameRegistration.h"
#include "game/finder/GameFinder.h"
#include "game/log/LogManager.h"
#include "game/manager/GameManager.h"
#include "game/service/Play.h"
#include "platform/display/Sprite.h"
#include "platform/tween/TweenEngine.h"
#include "support/net/LiveServerLoop.h"
#include "support/net/TestServerProcess.h"
#include "ui/base/StandaloneUiContext.h"
#include "ui/skin/UiSkins.h"

namespace qv::test {

// The training game's search: the server's AI, easy.
class TrainingFinder : public GameFinder {
 public:
  using GameFinder::GameFinder;
  void find(const Params& params = {}) override {
    GameFinder::find(params);
    Play::command("findAiGame", {{"heroId", 0}, {"difficulty", "easy"}, {"characterId", 0}});
  }
};

// A battle against the test server's AI: the server started, the battle manager on a real
// connection, signed in, and the training game searched for. The driver a test makes listens to
// the manager before the search starts.
class AiBattleTest : public ::testing::Test {
 protected:
  AiBattleTest() {
    startRealLoopForServer();
    auto& ui = UiContext::resetForTesting();
    ui.setUiLayer(Sprite::create());
    TweenEngine::resetForTesting();
    UiSkins::installDirectory(std::string(QUARVYN_SOURCE_DIR) + "/data/skins");
    AppManager::resetForTesting();
    GameRegistration::install();
  }
  ~AiBattleTest() override {
    if (manager) manager->cleanUp();
    AppManager::resetForTesting();
    if (connection) connection->destroy();
    ServerLink::resetForTesting();
    LogManager::clear();
  }
  bool waitFor(const std::function<bool()>& done, std::chrono::milliseconds bound) {
    return Loop::main().runUntil(done, bound);
  }

  // Starts the server and the manager; false when either fails.
  void connect() {
    using namespace std::chrono_literals;
    server =
        std::make_unique<TestServerProcess>(std::vector<std::string>{"--phase-scale", "0.05", "--seed", "7"});
    ASSERT_TRUE(server->ready()) << "the test server did not start";
    connection = Connection::create(
        {.ports = server->gamePorts(), .router = std::make_shared<Router>(PushServices::registry())});
    ServerLink::setConnection(connection);
    manager = GameManager::create();
    AppManager::managers().set<GameManager>(manager);
    manager->init();
  }
  void signInAndFind() {
    using namespace std::chrono_literals;
    int versions = 0;
    auto announced =
        connection->on(ConnectionEvent::ON_CONTENT_VERSION, [&](ConnectionEvent&) { ++versions; });
    connection->connect();
    ASSERT_TRUE(waitFor([&] { return versions > 0; }, 30s));
    Auth::login("alice", "alice-pass-1");
    ASSERT_TRUE(waitFor([&] { return connection->signedIn(); }, 30s));
    auto finder = std::make_shared<TrainingFinder>(manager, nullptr);
    manager->setFinder(finder);
    finder->find();
  }
  // The server's record of the one finished battle: a real finish, every move legal, every
  // donePhase naming the server's zones.
  void expectCleanFinish() {
    Json state = server->control("/control/state");
    EXPECT_EQ(state.value("anomalyCount", -1), 0) << state["anomalies"].dump(1);
    Json finished = state["play"]["finished"];
    ASSERT_EQ(finished.size(), 1u) << state["play"].dump(1);
    EXPECT_EQ(finished[0]["result"], "finish");
    EXPECT_EQ(finished[0]["refused"], 0)
        << "every reported move was legal, with its mirrored names and turn: "
        << finished[0]["lastRefusals"].dump();
    EXPECT_EQ(finished[0]["mismatches"], 0) << "every donePhase named the server's zones";
  }

  std::unique_ptr<TestServerProcess> server;
  std::shared_ptr<Connection> connection;
  std::shared_ptr<GameManager> manager;
};

}  // namespace qv::test
