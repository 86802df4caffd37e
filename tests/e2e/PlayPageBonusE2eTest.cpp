#include "ServerRunTest.h"

namespace qv::test {
namespace {

// The play page's daily bonus tile against the test server, which gives ten gold a level: it asks
// for a hero while none is chosen (several heroes, none current), then shows each chosen hero's.
class PlayPageBonusE2e : public ServerRunTest {};

TEST_F(PlayPageBonusE2e, TheTileShowsTheChosenHerosBonus) {
  startServer();
  ClientRun::storeBefore("play-bonus", {{"host", "127.0.0.1"}, {"user", kAlice}, {"pass", kAlicePass}});
  const std::string script = std::string(kUntilLauncherGone) + kUntilLobby +
                             "tap playButton\nwait rankedButton\nwait heroAvatar1001 20000\npause 1500\n"
                             "expect receiveGold Pick a hero\nshot bonus-no-hero\n"
                             "tap heroAvatar1001\nexpect receiveGold 70\nshot bonus-level-7\n"
                             "tap heroAvatar1002\nexpect receiveGold 50\n";
  auto result = run("play-bonus", script);
  ASSERT_EQ(result.exitCode, 0) << result.output;
  expectShots(result, {"bonus-no-hero", "bonus-level-7"});
  EXPECT_EQ(callCount("gift:getDailyBonusForHero"), 2);
  expectNoAnomalies();
}

}  // namespace
}  // namespace qv::test
