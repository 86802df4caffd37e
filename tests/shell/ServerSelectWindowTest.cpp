/*
 * Tests the server picker from the fetched list to the confirmed host, with a fake HTTP client and
 * a test clock in place of the network. A list is filtered to usable hosts, or replaced by the
 * built-in ones, and becomes one row per server; each row asks its host's status address, and the
 * time until the answer is its latency. The rows' answers then decide the preselection and when OK
 * is enabled. Answers are given by hand, so the clock has to be advanced before an answer for the
 * row to measure a delay.
 */
#include "shell/login/ServerSelectWindow.h"

#include <gtest/gtest.h>

#include "core/build/Servers.h"
#include "core/net/ServerLink.h"
#include "core/net/UiHooks.h"
#include "platform/display/KeyboardEvent.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/MovieClip.h"
#include "platform/text/TextField.h"
#include "shell/ShellTestFixture.h"
#include "shell/login/ServerStatusPanel.h"
#include "support/net/FakeHttpClient.h"
#include "ui/window/WindowManager.h"

namespace qv {
namespace {

// Puts fakes behind three global services (HTTP link, server configuration, UI hooks) and records
// what the picker does through them. The hooks and the selection callback hold this fixture's
// address, so they must not be called after it is gone.
class ServerSelectWindowTest : public test::ShellTest {
 protected:
  ServerSelectWindowTest() {
    http = std::make_shared<test::FakeHttpClient>();
    // Shared with the link: the tests script replies through the same object the picker sends its
    // requests to.
    ServerLink::setHttp(http);
    Servers::configure({.gameServers = {"play1.test", "play2.test"},
                        .coordinatorHost = "coordinator.test",
                        .coordinatorPort = 10180});
    UiHooks::install({.openWaitBox =
                          [this](const std::string& heading) {
                            waitBoxes.push_back(heading);
                            // The hook returns the function that closes the box, so openings and
                            // closings are recorded separately and a box left open shows as a
                            // difference.
                            return std::function<void()>([this] { ++waitBoxesClosed; });
                          },
                      .warn = [this](const std::string& text) { warnings.push_back(text); }});
  }
  // The services outlive a single test, so each is reset here; otherwise the next test would meet
  // hooks that point to a destroyed fixture.
  ~ServerSelectWindowTest() override {
    ServerLink::resetForTesting();
    Servers::resetForTesting();
    UiHooks::resetForTesting();
  }
  // Runs the list through the same filter as a fetched one, so a list without a usable host would
  // open with the built-in servers instead.
  std::shared_ptr<ServerSelectWindow> openWith(const Json& servers) {
    return ServerSelectWindow::open({.onSelect = [this](const std::string& host) { chosen.push_back(host); }},
                                    ServerSelectWindow::usableServers(servers));
  }
  // The address a row probes. It must match the requested one exactly, as the fake client finds
  // the request by it.
  static std::string status(const std::string& host) { return "http://" + host + "/status"; }
  static std::string text(ServerStatusPanel& row, const char* part) {
    return SkinParts::find<TextField>(row.graphic(), part)->text();
  }
  static std::shared_ptr<MovieClip> clip(ServerStatusPanel& row, const char* part) {
    return SkinParts::find<MovieClip>(row.graphic(), part);
  }
  static double okAlpha(ServerSelectWindow& window) { return window.part("ok")->alpha(); }
  // Sends a real click event to the row's graphic instead of selecting the row directly, so a row
  // that takes no clicks can ignore it.
  void click(ServerStatusPanel& row) {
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
  // Time for the failed request to come back and for the rows of the fallback list to send their
  // probes.
  advanceMs(20);
  EXPECT_EQ(waitBoxes, std::vector<std::string>{"Connect to server"});
  // The box must be closed on failure too, or it would stay over the picker.
  EXPECT_EQ(waitBoxesClosed, 1);
  EXPECT_TRUE(warnings.empty());
  auto& requested = http->requested();
  // The probes show that the built-in servers really became rows. Searching the list leaves their
  // order open and allows for the list request itself.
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
  // A usable entry is kept whole, with its name; one without a name gets none added here, as the
  // row falls back to the host when it is shown.
  EXPECT_EQ(usable[0], (Json{{"host", "good.test"}, {"name", "Good"}}));
  EXPECT_EQ(usable[1], (Json{{"host", "port.test:8080"}}));
  EXPECT_EQ(ServerSelectWindow::usableServers(Json::array({{{"host", "bad host"}}})), Servers::servers());
}

TEST_F(ServerSelectWindowTest, TheFastestAnsweringServerIsPreselectedFirstInListOrder) {
  auto window = openWith(Json::array({{{"host", "a.test"}}, {{"host", "b.test"}}, {{"host", "c.test"}}}));
  EXPECT_FALSE(window->okEnabled());
  // b and c answer after 40 ms and a after 90 ms, so b and c tie and the earlier one in the list
  // wins, though a stands before both.
  advanceMs(40);
  http->answer(status("b.test"), R"({"status": "up", "players": 12})");
  http->answer(status("c.test"), R"({"status": "up"})");
  advanceMs(50);
  http->answer(status("a.test"), R"({"status": "up", "players": 3})");
  EXPECT_TRUE(window->okEnabled());
  EXPECT_EQ(window->selectedHost(), "b.test");
  auto& rows = window->rows();
  EXPECT_TRUE(rows[1]->selected());
  // The answer of c.test carries no player count, which is shown as 0 and doesn't keep the server
  // from being up.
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
  // Chosen by hand while the other two rows are still waiting; the answers that follow must leave
  // this choice alone.
  click(*window->rows()[0]);
  // An error status makes the row answered but not up, so the click on it changes nothing.
  http->answer(status("down.test"), "", 503);
  click(*window->rows()[2]);
  advanceMs(10);
  http->answer(status("fast.test"), R"({"status": "up"})");
  EXPECT_EQ(window->selectedHost(), "slow.test");
  EXPECT_FALSE(window->rows()[2]->up());
  auto downStatus = SkinParts::find<MovieClip>(window->rows()[2]->graphic(), "status");
  EXPECT_EQ(downStatus->currentFrame(), 1);
  // The time from opening to this row's own answer; the 10 ms that pass later don't count.
  EXPECT_EQ(window->rows()[0]->latency(), 300);
}

TEST_F(ServerSelectWindowTest, NoServerUpStillEnablesOkWhichHandsOnNoHost) {
  auto window = openWith(Json::array({{{"host", "x.test"}}}));
  // A body that can't be parsed counts as an answer from a server that is not up. With no row left
  // waiting, OK is enabled although nothing is selected, and confirming passes on an empty host.
  http->answer(status("x.test"), "not json");
  EXPECT_TRUE(window->okEnabled());
  EXPECT_TRUE(window->selectedHost().empty());
  window->confirm();
  EXPECT_EQ(chosen, std::vector<std::string>{""});
}

TEST(ServerStatusPanelTest, TheLatencyBarHasAStepPer150Milliseconds) {
  struct Case {
    int ms, frame;
  };
  // The expected frame is the latency divided by 150 and rounded up, kept between 1 and the 5
  // frames: 150 gives 1, 151 gives 2, 601 gives 5. 0 is raised to 1, and 5000, which would give
  // 34, is held at 5.
  for (const Case& c : {Case{0, 1}, Case{150, 1}, Case{151, 2}, Case{600, 4}, Case{601, 5}, Case{5000, 5}})
    EXPECT_EQ(ServerStatusPanel::latencyFrame(c.ms, 5), c.frame) << c.ms;
}

TEST_F(ServerSelectWindowTest, EveryUnusableListFallsBackToTheBuiltInServersAndANamelessEntryShowsItsHost) {
  const std::string list = "http://coordinator.test:10180/servers.json";
  struct Case {
    const char* what;
    std::function<void(test::FakeHttpClient&)> reply;
    std::vector<std::string> hosts;
  };
  const std::vector<std::string> builtIn = {"play1.test", "play2.test"};
  const std::vector<Case> cases = {
      {"an error", [&](auto& h) { h.failWith(list, "connection refused"); }, builtIn},
      {"an error status", [&](auto& h) { h.respond(list, R"([{"host": "x.test"}])", 500); }, builtIn},
      {"not JSON", [&](auto& h) { h.respond(list, "<html>busy</html>"); }, builtIn},
      {"a non-array", [&](auto& h) { h.respond(list, R"({"host": "x.test"})"); }, builtIn},
      {"an empty array", [&](auto& h) { h.respond(list, "[]"); }, builtIn},
      {"an entry without a name",
       [&](auto& h) { h.respond(list, R"([{"host": "solo.test", "x": 1}])"); },
       {"solo.test"}},
  };
  for (const Case& c : cases) {
    // A new client for each case, so replies and probes of the previous one can't satisfy this
    // one. It must be handed to the link before select sends its request.
    http = std::make_shared<test::FakeHttpClient>();
    ServerLink::setHttp(http);
    c.reply(*http);
    ServerSelectWindow::select({.header = "Connect to server"});
    advanceMs(20);
    auto window = std::dynamic_pointer_cast<ServerSelectWindow>(WindowManager::topModalWindow());
    // Stops the test if no picker opened, since the rows are read through this pointer next.
    ASSERT_NE(window, nullptr) << c.what;
    std::vector<std::string> hosts, names;
    for (const auto& row : window->rows()) {
      hosts.push_back(text(*row, "serverHost"));
      names.push_back(text(*row, "serverName"));
      EXPECT_TRUE(http->answer(status(row->host()), R"({"status": "up"})")) << c.what << ": probed";
    }
    EXPECT_EQ(hosts, c.hosts) << c.what;
    EXPECT_EQ(names, c.hosts) << c.what << ": no name shows the host";
    // The clock stands still between the answers, so the rows tie and the first in the list is
    // preselected.
    EXPECT_EQ(window->selectedHost(), c.hosts[0]) << c.what;
    // The picker must be gone before the next case, which finds its own window as the topmost
    // modal one.
    window->close();
    advanceMs(1000);
  }
  EXPECT_TRUE(warnings.empty());
  // The count runs over all cases, so a single failure path that left its wait box open would show
  // here.
  EXPECT_EQ(waitBoxesClosed, static_cast<int>(cases.size()));
}

// The status answers on the virtual clock: each row answers "up" after its latency (or never is up).
TEST_F(ServerSelectWindowTest, LatenciesSetTheBarAndTheFastestIsPreselected) {
  // Marks a row that answers "down". Being below any real latency, it also sorts first, so such
  // rows answer before the clock moves.
  constexpr int kDown = -1;
  struct Case {
    std::vector<int> latencies;
    std::vector<int> frames;  // 0: no bar shown; -1: the bar's last frame
    std::string preselected;
  };
  // Ties, both sides of a 150 ms step, a latency beyond the bar's end, and rows that are down. For
  // 700 ms the step is 700 / 150 rounded up, which is 5; with both rows down nothing is
  // preselected.
  const std::vector<Case> cases = {
      {{90, 40, 40}, {1, 1, 1}, "s1.test"},
      {{150, 151}, {1, 2}, "s0.test"},
      {{300, 301, 9000}, {2, 3, -1}, "s0.test"},
      {{kDown, 700}, {0, 5}, "s1.test"},
      {{kDown, kDown}, {0, 0}, ""},
  };
  for (const Case& c : cases) {
    Json servers = Json::array();
    for (std::size_t i = 0; i < c.latencies.size(); ++i)
      servers.push_back({{"host", "s" + std::to_string(i) + ".test"}});
    auto window = openWith(servers);
    std::vector<std::size_t> order(c.latencies.size());
    for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
    // Answers must be given in order of time, as the clock can only go forward. A stable sort
    // keeps equal latencies in list order.
    std::stable_sort(order.begin(), order.end(),
                     [&](std::size_t a, std::size_t b) { return c.latencies[a] < c.latencies[b]; });
    int now = 0;
    for (std::size_t i : order) {
      const std::string host = "s" + std::to_string(i) + ".test";
      if (c.latencies[i] == kDown) {
        http->answer(status(host), R"({"status": "down", "players": 7})");
        continue;
      }
      // Advances by the difference to the previous answer. For latencies 90, 40, 40 the order is
      // rows 1, 2, 0 and the steps are 40, 0 and 50 ms.
      advanceMs(c.latencies[i] - now);
      now = c.latencies[i];
      // Checked just before the answer, when at least this row is outstanding, so OK must still be
      // dimmed.
      EXPECT_DOUBLE_EQ(okAlpha(*window), ServerSelectWindow::kDimmedOkAlpha) << "OK waits for every row";
      http->answer(status(host), R"({"status": "up", "players": 12})");
    }
    for (std::size_t i = 0; i < c.latencies.size(); ++i) {
      auto& row = *window->rows()[i];
      auto bar = clip(row, "latency");
      const bool up = c.latencies[i] != kDown;
      EXPECT_EQ(row.up(), up);
      EXPECT_EQ(bar->visible(), up);
      EXPECT_EQ(clip(row, "status")->currentFrame(), up ? 2 : 1);
      // A server that is down still shows the player count it sent, here 7, although its row is
      // dimmed and its bar hidden.
      EXPECT_EQ(text(row, "players"), up ? "12" : "7");
      EXPECT_DOUBLE_EQ(row.graphic()->alpha(), up ? 1 : ServerStatusPanel::kDisabledAlpha);
      if (!up) continue;
      EXPECT_EQ(row.latency(), c.latencies[i]);
      EXPECT_EQ(bar->currentFrame(), c.frames[i] == -1 ? bar->totalFrames() : c.frames[i]) << c.latencies[i];
    }
    EXPECT_EQ(window->selectedHost(), c.preselected);
    EXPECT_TRUE(window->okEnabled());
    EXPECT_DOUBLE_EQ(okAlpha(*window), 1);
    // Closes the picker and gives it time to go before the next case opens its own with the same
    // host names.
    window->close();
    advanceMs(1000);
  }
}

TEST_F(ServerSelectWindowTest, RowsTakeNoClicksUntilUpAndTheBackKeyLeavesThePickerOpen) {
  auto window = openWith(Json::array({{{"host", "a.test"}}, {{"host", "b.test"}}}));
  auto& first = *window->rows()[0];
  EXPECT_FALSE(first.enabled());
  EXPECT_DOUBLE_EQ(first.graphic()->alpha(), ServerStatusPanel::kDisabledAlpha);
  // The row has no answer yet, so this click must leave the selection empty; the same click after
  // the answer selects it.
  click(first);
  EXPECT_TRUE(window->selectedHost().empty());
  // The first row becomes clickable on its own answer, without waiting for b.test, which gives
  // none here.
  http->answer(status("a.test"), R"({"status": "up"})");
  EXPECT_TRUE(first.enabled());
  KeyboardEvent back(KeyboardEvent::kKeyDown, KeyCode::kBack);
  AppManager::instance().dispatchEvent(back);
  // Long enough for a closing started by the key to show; the picker must still be open and on
  // top.
  advanceMs(500);
  EXPECT_FALSE(window->closed());
  EXPECT_EQ(WindowManager::topModalWindow(), window);
  click(first);
  EXPECT_EQ(window->selectedHost(), "a.test");
}

TEST_F(ServerSelectWindowTest, AnswersAfterThePickerClosedAreNotDelivered) {
  auto window = openWith(Json::array({{{"host", "late.test"}}}));
  // Keeps the row alive after its window has closed, so its state can be read once the late answer
  // has come.
  auto row = window->rows()[0];
  window->close();
  advanceMs(1000);
  http->answer(status("late.test"), R"({"status": "up"})");
  advanceMs(20);
  EXPECT_FALSE(row->loaded());
  EXPECT_FALSE(row->up());
  // Closing without confirming hands on no host, not even an empty one.
  EXPECT_TRUE(chosen.empty());
}

}  // namespace
}  // namespace qv
