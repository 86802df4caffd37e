#include "shell/login/ServerSelectWindow.h"

#include <gtest/gtest.h>

#include "core/build/Servers.h"
#include "core/net/ServerLink.h"
#include "core/net/UiHooks.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/MovieClip.h"
#include "platform/text/TextField.h"
#include "shell/ShellTestFixture.h"
#include "shell/login/ServerStatusRow.h"
#include "support/net/FakeHttpClient.h"

namespace qv {
namespace {

class ServerSelectWindowTest : public test::ShellTest {
 protected:
  ServerSelectWindowTest() {
    http = std::make_shared<test::FakeHttpClient>();
    ServerLink::setHttp(http);
    Servers::configure({.gameServers = {"play1.test", "play2.test"},
                        .coordinatorHost = "coordinator.test",
                        .coordinatorPort = 10180});
    UiHooks::install({.openWaitBox =
                          [this](const std::string& heading) {
                            waitBoxes.push_back(heading);
                            return std::function<void()>([this] { ++waitBoxesClosed; });
                          },
                      .warn = [this](const std::string& text) { warnings.push_back(text); }});
  }
  ~ServerSelectWindowTest() override {
    ServerLink::resetForTesting();
    Servers::resetForTesting();
    UiHooks::resetForTesting();
  }
  std::shared_ptr<ServerSelectWindow> openWith(const Json& servers) {
    return ServerSelectWindow::open({.onSelect = [this](const std::string& host) { chosen.push_back(host); }},
                                    ServerSelectWindow::usableServers(servers));
  }
  static std::string status(const std::string& host) { return "http://" + host + "/status"; }
  void click(ServerStatusRow& row) {
    MouseEvent event(MouseEvent::kClick, true);
    row.graphic()->dispatchEvent(event);
  }

  std::shared_ptr<test::FakeHttpClient> http;
  std::vector<std::string> waitBoxes, warnings, chosen;
  int waitBoxesClosed = 0;
};

TEST_F(ServerSelectWindowTest, AFailedListFallsBackToTheBuiltInServersWithoutAMessage) {
  http->failWith("http://coordinator.test:10180/servers.json", "connection refused");
  ServerSelectWindow::select({.header = "Connect to server"});
  advanceMs(20);
  EXPECT_EQ(waitBoxes, std::vector<std::string>{"Connect to server"});
  EXPECT_EQ(waitBoxesClosed, 1);
  EXPECT_TRUE(warnings.empty());
  auto& requested = http->requested();
  EXPECT_NE(std::find(requested.begin(), requested.end(), status("play1.test")), requested.end());
  EXPECT_NE(std::find(requested.begin(), requested.end(), status("play2.test")), requested.end());
}

TEST_F(ServerSelectWindowTest, OnlyPlainHostNamesOfTheListAreShown) {
  Json fetched = Json::array({{{"host", "good.test"}, {"name", "Good"}},
                              {{"host", "evil.test/path?x"}},
                              {{"host", "a b"}},
                              {{"host", 42}},
                              "text",
                              {{"host", "port.test:8080"}}});
  Json usable = ServerSelectWindow::usableServers(fetched);
  ASSERT_EQ(usable.size(), 2u);
  EXPECT_EQ(usable[0], (Json{{"host", "good.test"}, {"name", "Good"}}));
  EXPECT_EQ(usable[1], (Json{{"host", "port.test:8080"}}));
  EXPECT_EQ(ServerSelectWindow::usableServers(Json::array({{{"host", "bad host"}}})), Servers::servers());
}

TEST_F(ServerSelectWindowTest, TheFastestAnsweringServerIsPreselectedFirstInListOrder) {
  auto window = openWith(Json::array({{{"host", "a.test"}}, {{"host", "b.test"}}, {{"host", "c.test"}}}));
  EXPECT_FALSE(window->okEnabled());
  advanceMs(40);
  http->answer(status("b.test"), R"({"status": "up", "players": 12})");
  http->answer(status("c.test"), R"({"status": "up"})");
  advanceMs(50);
  http->answer(status("a.test"), R"({"status": "up", "players": 3})");
  EXPECT_TRUE(window->okEnabled());
  EXPECT_EQ(window->selectedHost(), "b.test");
  auto& rows = window->rows();
  EXPECT_TRUE(rows[1]->selected());
  EXPECT_EQ(SkinParts::find<TextField>(rows[2]->graphic(), "players")->text(), "0");
  EXPECT_EQ(SkinParts::find<TextField>(rows[0]->graphic(), "serverName")->text(), "a.test")
      << "no name: the host";
  window->confirm();
  EXPECT_EQ(chosen, std::vector<std::string>{"b.test"});
  EXPECT_TRUE(window->closed());
}

TEST_F(ServerSelectWindowTest, AChoiceByHandStandsAndDownServersCannotBeChosen) {
  auto window =
      openWith(Json::array({{{"host", "slow.test"}}, {{"host", "fast.test"}}, {{"host", "down.test"}}}));
  advanceMs(300);
  http->answer(status("slow.test"), R"({"status": "up"})");
  click(*window->rows()[0]);
  http->answer(status("down.test"), "", 503);
  click(*window->rows()[2]);
  advanceMs(10);
  http->answer(status("fast.test"), R"({"status": "up"})");
  EXPECT_EQ(window->selectedHost(), "slow.test");
  EXPECT_FALSE(window->rows()[2]->up());
  auto downStatus = SkinParts::find<MovieClip>(window->rows()[2]->graphic(), "status");
  EXPECT_EQ(downStatus->currentFrame(), 1);
  EXPECT_EQ(window->rows()[0]->latency(), 300);
}

TEST_F(ServerSelectWindowTest, NoServerUpStillEnablesOkWhichHandsOnNoHost) {
  auto window = openWith(Json::array({{{"host", "x.test"}}}));
  http->answer(status("x.test"), "not json");
  EXPECT_TRUE(window->okEnabled());
  EXPECT_TRUE(window->selectedHost().empty());
  window->confirm();
  EXPECT_EQ(chosen, std::vector<std::string>{""});
}

TEST(ServerStatusRowTest, TheLatencyBarHasAStepPer150Milliseconds) {
  struct Case {
    int ms, frame;
  };
  for (const Case& c : {Case{0, 1}, Case{150, 1}, Case{151, 2}, Case{600, 4}, Case{601, 5}, Case{5000, 5}})
    EXPECT_EQ(ServerStatusRow::latencyFrame(c.ms), c.frame) << c.ms;
}

}  // namespace
}  // namespace qv
