#include "ServerRunTest.h"

namespace qv::test {
namespace {

// After a training battle the collecting page shows the cards played in it beside the collector
// deck: three deck cards are swiped out, two played cards in, Done saves them and the battle's
// return page opens, where the hero's deck window shows the deck's new count.
class OrganizerE2e : public ServerRunTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(OrganizerE2e, PlayedCardsAreSwipedIntoTheDeckAfterABattle) {
  std::string device = GetParam();
  std::string name = "organizer-" + device.substr(0, device.find('@'));
  startServer();
  ClientRun::storeBefore(name, {{"host", "127.0.0.1"}, {"user", kAlice}, {"pass", kAlicePass}});
  std::string script = std::string(kUntilLauncherGone) + kUntilLobby + kToTrainingTable +
                       "do battle-turn 120000\n" + kSurrender +
                       "wait chooseGold 60000\npause 1000\ntap chooseGold\n"
                       "wait offeredCard1 60000\npause 2000\nshot collect\n"
                       // The page's tip on the played cards.
                       "tap closeTip\npause 1000\n"
                       "swipe keptCard1 -300 0\npause 800\nswipe keptCard1 -300 0\npause 800\n"
                       "swipe keptCard1 -300 0\npause 800\n"
                       "swipe offeredCard1 300 0\npause 800\nswipe offeredCard1 300 0\npause 1500\n"
                       "shot collect-swiped\ntap organizerDone\n"
                       "wait trainingButton 60000\npause 1500\nshot back-on-single-play\n"
                       "tap heroDecks1001\nwait cancel\npause 1500\nshot deck-count\n";
  auto result = run(name, script, {}, device, {"--exit-after=1800000"});
  keepServerLog(result);
  ASSERT_EQ(result.exitCode, 0) << result.output;
  expectShots(result, {"collect", "collect-swiped", "deck-count"}, std::stoi(device));
  EXPECT_EQ(callCount("play:getPlayedCards"), 1);
  EXPECT_EQ(callCount("play:saveCardCollection"), 1);
  expectNoAnomalies();
}

INSTANTIATE_TEST_SUITE_P(Screens, OrganizerE2e,
                         ::testing::Values("800x480@240", "1280x720@320", "2560x1600@320"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                           std::string size = info.param;
                           return "s" + size.substr(0, size.find('@'));
                         });

}  // namespace
}  // namespace qv::test
