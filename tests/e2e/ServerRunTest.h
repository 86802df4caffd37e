#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <future>
#include <iterator>
#include <memory>

#include "ClientRun.h"
#include "platform/display/BitmapData.h"
#include "support/net/TestServerProcess.h"

namespace qv::test {

inline BitmapDataPtr load(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), {});
  return BitmapData::decode(bytes);
}

inline constexpr const char* kAlice = "alice";
inline constexpr const char* kAlicePass = "alice-pass-1";

// Steps shared by the scripts: the launcher has gone and the lobby (its top bar) is showing.
inline constexpr const char* kUntilLauncherGone = "gone launcher 10000\n";
inline constexpr const char* kUntilLobby = "wait logout 20000\npause 1000\n";
// From the lobby through the play page, single play and the training dialog to the table, past
// the software driver's notice (llvmpipe is one, which the table reports once it has a view).
inline constexpr const char* kToTrainingTable =
    "tap playButton\nwait singlePlayButton\npause 1500\n"
    "tap singlePlayButton\nwait trainingButton\npause 1500\n"
    "tap heroAvatar1001\npause 1000\ntap trainingButton\n"
    "wait ok\npause 500\ntap ok\n"
    "wait renderLayerView 20000\n"
    "wait ok\ntap ok\nwait proceed\npause 2000\nshot table\nmark table\n";

// After a battle's reward: the collecting page offers the cards played, left unchanged by Done. Its
// first-visit tips come once the closed-tips list answers and may cover Done: closed first.
inline constexpr const char* kPastCollecting =
    "wait organizerDone 60000\npause 1000\ndo close-tips\ntap organizerDone\n";
// The lobby's first-visit tips: its bars' and the play hub's pages'.
inline constexpr const char* kLobbyTips =
    "welcome,feedback_button,logout_menu_button,profile_menu_button,ranklist_menu_button,market_menu_button,"
    "play_menu_button,settings_menu_button,catalog_menu_button,help_menu_button,invite_friends_button,"
    "contact_list_button,music_control_button,hourglass_button,play_page_ranking,play_page_slay_the_beast,"
    "play_page_online_list,play_page_challenge_opponent,play_page_tutorial,play_page_campaign";
// In a battle: the bottom bar's surrender once the collision display has closed, and its question
// answered.
inline constexpr const char* kSurrender =
    "gone collisionDisplay 60000\ntap surrender\n"
    "expect message Do you really want to give up this battle?\nshot surrender-question\ntap ok\n";

// The client against the protocol test server, driven by scripts as a player would drive it;
// the screenshots of every stop stay in build/screens/e2e/<name>/. The clients run on virtual
// clocks and report them, and the referee's limits pass on the slowest client's time: a loaded
// machine slows client and referee alike.
class ServerRunTest : public ::testing::Test {
 protected:
  // The server expects a run's clock from before the run starts until after it ends.
  class ExpectedClock {
   public:
    ExpectedClock(TestServerProcess& server, const std::string& name) : server_(server), name_(name) {
      EXPECT_TRUE(server_.control("/control/clock?expect=" + name_).contains("expected")) << name_;
    }
    ~ExpectedClock() { server_.control("/control/clock?done=" + name_); }
    ExpectedClock(const ExpectedClock&) = delete;
    ExpectedClock& operator=(const ExpectedClock&) = delete;

   private:
    TestServerProcess& server_;
    std::string name_;
  };

  void startServer(std::vector<std::string> extra = {}) {
    std::string content = std::string(QUARVYN_BINARY_DIR) + "/content";
    std::vector<std::string> arguments = {"--content-dir",         content + "/world", "--content-dir",
                                          content + "/host",       "--content-dir",    content + "/packaged",
                                          "--follow-client-clocks"};
    arguments.insert(arguments.end(), extra.begin(), extra.end());
    server = std::make_unique<TestServerProcess>(arguments);
    ASSERT_TRUE(server->ready()) << server->failure();
    if (!lobbyTipsShown) closeTips("", kLobbyTips);
  }
  // Tips closed before the run, as if the player had closed them; with no user, every player's,
  // including those who register during the run.
  void closeTips(const std::string& user, const std::string& codes) {
    ASSERT_FALSE(
        server
            ->control("/control/close-tips?" + (user.empty() ? "" : "user=" + user + "&") + "codes=" + codes)
            .is_null());
  }
  // The collecting page's first-visit tips, closed before the run: shown after a battle's reward,
  // they may come up over Done, which the scripts press to leave the page.
  void closeCollectingTips(const std::string& user = kAlice) {
    closeTips(user, "tutorial_card_collecting_process,tutorial_card_collecting_collector_deck");
  }
  // A run that looks at the lobby's first-visit tips sets this before starting the server; the
  // others meet the lobby's pages bare.
  bool lobbyTipsShown = false;
  // Every battle started from now on gives each side at most hp hit points, under the same
  // rules: a run that plays a battle to its real end needs only a few turns of it.
  void startingHealth(int hp) {
    ASSERT_EQ(server->control("/control/battle-health?hp=" + std::to_string(hp)).value("startingHp", 0), hp);
  }
  // Every seat the computer plays from now on lays no card: a scripted player whose draws differ
  // from run to run still wins the quest battle it must win.
  void idleComputer() { ASSERT_TRUE(server->control("/control/battle-ai?idle=1").value("idleAi", false)); }
  std::string portList() const {
    std::string ports;
    for (int port : server->gamePorts()) ports += (ports.empty() ? "" : ",") + std::to_string(port);
    return ports;
  }
  std::vector<std::string> clientArguments(const std::string& name, const std::string& ports,
                                           const std::string& device,
                                           const std::vector<std::string>& extra) const {
    std::vector<std::string> arguments = {
        "--ports=" + (ports.empty() ? portList() : ports),
        "--httpPort=" + std::to_string(server->httpPort()),
        "--coordinator=127.0.0.1:" + std::to_string(server->coordinatorPort()),
        "--contentHost=" + server->httpBase(),
        "--device",
        device,
        "--exit-after=120000",
        "--clock-name=" + name};
    arguments.insert(arguments.end(), extra.begin(), extra.end());
    return arguments;
  }
  ClientRun run(const std::string& name, const std::string& script, const std::string& ports = {},
                const std::string& device = "1280x720@320", const std::vector<std::string>& extra = {}) {
    // Expected before its process starts: a client already signed in waits for this one to report
    // its time instead of racing through a wait for something this one is to do.
    ExpectedClock expected(*server, name);
    return ClientRun::start(name, clientArguments(name, ports, device, extra), /*keepData=*/true,
                            script + "exit\n");
  }
  // A run on a thread of its own beside the test's (two clients at once). The server is steered
  // from the test's thread only: the run is expected from here until its result is taken.
  class AsideRun {
   public:
    AsideRun(TestServerProcess& server, const std::string& name, std::function<ClientRun()> start)
        : clock_(std::make_unique<ExpectedClock>(server, name)),
          run_(std::async(std::launch::async, std::move(start))) {}
    ClientRun get() {
      ClientRun result = run_.get();
      clock_.reset();
      return result;
    }

   private:
    std::unique_ptr<ExpectedClock> clock_;
    std::future<ClientRun> run_;  // after the clock: an unfinished run is waited for before its clock goes
  };
  AsideRun runAside(const std::string& name, const std::string& script,
                    const std::string& device = "1280x720@320", const std::vector<std::string>& extra = {}) {
    return AsideRun(*server, name, [name, script, arguments = clientArguments(name, {}, device, extra)] {
      return ClientRun::start(name, arguments, /*keepData=*/true, script + "exit\n");
    });
  }
  static void expectShots(const ClientRun& result, std::initializer_list<const char*> names,
                          int width = 1280) {
    for (const char* name : names) {
      auto shot = load(result.shot(name));
      ASSERT_TRUE(shot) << name << " missing\n" << result.output;
      EXPECT_EQ(shot->width(), width);
    }
  }
  Json state() const { return server->control("/control/state"); }
  int commandCount(const std::string& command) const { return state()["commandCounts"].value(command, 0); }
  int callCount(const std::string& action) const { return state()["rpcCounts"].value(action, 0); }
  // The server's conversation log beside the run's screenshots, to read after a failure.
  void keepServerLog(const ClientRun& result) const {
    std::error_code ignored;
    std::filesystem::copy_file(server->logPath(),
                               result.shot("server-conversation").replace_extension(".jsonl"),
                               std::filesystem::copy_options::overwrite_existing, ignored);
  }
  // A hero's row as the server holds it.
  Json hero(int id) const { return server->control("/control/hero?id=" + std::to_string(id)); }
  // A gold choice saved after a battle added the gold chosen and the experience the result window
  // announced as gained, by the server's own rules.
  void expectGoldChoiceAdded(const Json& before, bool won) const {
    const Json rules = state()["play"]["rules"];
    const Json after = hero(before.value("id", 0));
    const std::string side = won ? "win" : "loss";
    EXPECT_EQ(after.value("gold", 0) - before.value("gold", 0), rules.value(side + "_gold", -1))
        << before.value("name", "") << (won ? " won" : " lost");
    EXPECT_EQ(after.value("exp", 0) - before.value("exp", 0), rules.value("default_exp_" + side, -1))
        << before.value("name", "") << (won ? " won" : " lost");
  }
  void expectNoAnomalies() const {
    Json served = state();
    EXPECT_EQ(served.value("anomalyCount", -1), 0) << served["anomalies"].dump(1);
  }

  std::unique_ptr<TestServerProcess> server;
};

}  // namespace qv::test
