/*
 * Checks how a message from the server finds its handler. The router turns the message into a
 * class name and a handler name, looks both up in a registry with a fixed set of classes, and
 * passes the handler the data part. The fixture puts recording handlers in the registry, so the
 * list of calls shows what was reached and in what order.
 */
#include "core/router/Router.h"

#include <gtest/gtest.h>

#include "core/build/Controllers.h"
#include "platform/log/FailureBoundary.h"

namespace qv {
namespace {

using Strings = std::vector<std::string>;
constexpr const char* kPlay = "quarvyn.service.Play";

class RouterTest : public ::testing::Test {
 protected:
  RouterTest() {
    // Builds a handler that logs its name and data; the name is copied into it because the handler
    // outlives the constructor.
    auto record = [this](std::string name) {
      return [this, name](const Json& data) { calls.push_back(name + " " + data.dump()); };
    };
    registry->define(Controllers::kPlay, {{"startGame", record("Play.startGame")},
                                          {"fail", [](const Json&) { throw std::runtime_error("x"); }}});
    registry->define(Controllers::kTournamentService,
                     {{"updateStats", record("TournamentService.updateStats")}});
  }
  std::shared_ptr<ServiceRegistry> registry = Controllers::createRegistry();
  Router router{registry};
  Strings calls;
};

TEST_F(RouterTest, RoutingNamesToClassesAndHandlers) {
  struct Case {
    Json body;
    std::string fullName, handler;
  };
  // The last part of the class path gets a capital, so play.tournamentService becomes
  // play.TournamentService. Text after a second colon is dropped, and a usable action wins over
  // type and command. A type alone gives a class without a handler, and a command alone gives
  // neither.
  const Case cases[] = {
      {{{"type", "auth"}, {"command", "receiveUserData"}}, "quarvyn.service.Auth", "receiveUserData"},
      {{{"action", "play.tournamentService:find"}}, "quarvyn.service.play.TournamentService", "find"},
      {{{"action", "play:startGame:extra"}}, "quarvyn.service.Play", "startGame"},
      {{{"action", "chat:receive"}, {"type", "auth"}, {"command", "x"}}, "quarvyn.service.Chat", "receive"},
      {{{"action", ""}, {"type", "market"}, {"command", "paymentConfirmed"}},
       "quarvyn.service.Market",
       "paymentConfirmed"},
      {{{"type", "auth"}}, "quarvyn.service.Auth", ""},
      {{{"command", "x"}}, "", ""},
      {{{"action", "nocolon"}}, "", ""},
  };
  for (const auto& c : cases) {
    auto [fullName, handler] = Router::target(c.body);
    EXPECT_EQ(fullName, c.fullName) << c.body;
    EXPECT_EQ(handler, c.handler) << c.body;
  }
}

TEST_F(RouterTest, ListsAreRoutedInOrderPastWhatReachesNothing) {
  Strings reported;
  FailureBoundary::setReporter([&reported](const std::string& where, const std::string& what) {
    reported.push_back(where + ": " + what);
  });
  // Entries that reach no handler are passed over without a report. The one that throws is
  // reported, and the two after it still run. A missing data key reaches the handler as null.
  router.route(Json::array({
      {{"action", "play:startGame"}, {"data", {{"n", 1}}}},
      {{"action", "play:noSuchHandler"}},
      "not an object",
      {{"action", "play:fail"}},
      {{"action", "play.tournamentService:updateStats"}, {"data", 2}},
      {{"action", "play:startGame"}},
  }));
  EXPECT_EQ(calls,
            (Strings{R"(Play.startGame {"n":1})", "TournamentService.updateStats 2", "Play.startGame null"}));
  FailureBoundary::setReporter(nullptr);
  EXPECT_EQ(reported, Strings{"push quarvyn.service.Play.fail: x"}) << "a handler that throws is reported";
}

TEST_F(RouterTest, OnlyTheSevenControllersCanBeReached) {
  EXPECT_EQ(Controllers::names(),
            (Strings{"quarvyn.service.Auth", "quarvyn.service.Chat", "quarvyn.service.Play",
                     "quarvyn.service.Market", "quarvyn.service.Gift",
                     "quarvyn.service.play.SlayTheBeastService", "quarvyn.service.play.TournamentService"}));
  // define() refuses a class outside the fixed set, so its handler can't be reached by a message
  // that names it.
  EXPECT_FALSE(registry->define("quarvyn.service.Admin",
                                {{"wipe", [this](const Json&) { calls.push_back("wipe"); }}}));
  router.route({{"type", "admin"}, {"command", "wipe"}});
  // A null message is ignored like one with an unknown class.
  router.route(nullptr);
  EXPECT_TRUE(calls.empty());
}

}  // namespace
}  // namespace qv
