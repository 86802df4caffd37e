/*
 * Plays the market through scripted client runs and then checks the result from both sides: the
 * screenshots the client took and the calls and sales the server counted. Each test signs in under
 * a name made from its screen, builds one script string, runs it and keeps the server's log before
 * the first assertion can end the test. The server must be started before its state is read or
 * steered, and the client's sign-in must be stored before the run. Script steps go in order, so a
 * purchase's notice is closed before the organizer is waited for.
 */
#include "ServerRunTest.h"

namespace qv::test {
namespace {

// The market against the protocol test server, as a player uses it, on three screens: every tab
// and window seen, a card pack bought in gold and its cards placed on the organizer, a gamble
// won (cards) with the hourglass restarted at six hours, and an outfit bought in credits.
class MarketE2e : public ServerRunTest, public ::testing::WithParamInterface<const char*> {
 protected:
  std::string device() const { return GetParam(); }
  std::string runName(const std::string& what) const {
    // The part from '@' on is dropped, so "market-pack" on "800x480@240" gives
    // "market-pack-800x480". Two screens of the same size but different density would share a
    // name.
    return what + "-" + device().substr(0, device().find('@'));
  }
  // std::stoi stops at the first character that is no digit, so "1280x720@320" gives 1280. The
  // width must therefore stay first in the parameter.
  int width() const { return std::stoi(device()); }
  // The phone and the small tablet are narrower than the gamble's wide layout.
  bool narrow() const { return width() < 2000; }
  // The name must be the one later given to run(), since the sign-in is stored under it. Calls to
  // hero() or server->control() belong after this.
  void signIn(const std::string& name) {
    startServer();
    ClientRun::storeBefore(name, {{"host", "127.0.0.1"}, {"user", kAlice}, {"pass", kAlicePass}});
  }
};

TEST_P(MarketE2e, APackBoughtInGoldIsPlacedOnTheOrganizerAndEveryTabIsSeen) {
  const std::string name = runName("market-pack");
  signIn(name);
  // Read before the run spends any, so the check below compares against the starting amount,
  // whatever it is.
  const int gold = hero(1001).value("gold", 0);
  const std::string script =
      std::string(kUntilLauncherGone) + kUntilLobby +
      "tap market\nwait heroAvatar1001 20000\nwait cardPack1 20000\npause 1500\nshot market-packs\n"
      "scroll packsGrid gamblePromo\ntap gamblePromo\nwait buy\npause 800\nshot market-gamble-promo\n"
      "tap closeTip\npause 800\n"
      "tap heroAvatar1001\npause 1000\ntap cardPack1\nwait buy\npause 800\nshot market-pack-popup\n"
      "tap buy\nwait ok 20000\npause 800\nshot market-pack-purchase\ntap ok\n"
      "wait organizerDone 20000\nwait closeTip\npause 1500\nshot market-pack-organizer\ntap closeTip\npause "
      "800\n"
      "swipe keptCard1 -300 0\npause 800\nswipe offeredCard1 300 0\npause 1500\ntap organizerDone\nwait "
      "cardPack1 20000\npause 1500\nshot market-back-on-packs\n"
      // The other tabs, each with its selector.
      "tap cardsTab\nwait heroAvatar1001 20000\npause 1000\ntap heroAvatar1001\nwait marketCard322 "
      "20000\npause 2000\n"
      "shot market-cards\ntap marketCard322\nwait buy\npause 800\nshot market-card-popup\ntap "
      "closeTip\npause 600\n"
      "tap other_cardsTab\npause 2000\nshot market-other-cards\n"
      "tap trainingTab\nwait trainingPack1 20000\npause 1500\nshot market-training\n"
      "tap outfitTab\nwait heroAvatar1001 20000\npause 1000\ntap heroAvatar1001\nwait premiumSet11 "
      "20000\npause 1500\n"
      "shot market-outfits\n"
      // The promotion's button leads to the gamble.
      "tap packsTab\nscroll packsGrid gamblePromo\npause 800\ntap gamblePromo\nwait buy\ntap buy\n"
      "wait gambleDeck 20000\npause 2000\nshot market-gamble-tab\n";
  auto result = run(name, script, {}, device());
  keepServerLog(result);
  ASSERT_EQ(result.exitCode, 0) << result.output;
  expectShots(result,
              {"market-packs", "market-pack-popup", "market-pack-purchase", "market-pack-organizer",
               "market-back-on-packs", "market-cards", "market-card-popup", "market-other-cards",
               "market-training", "market-gamble-promo", "market-outfits", "market-gamble-tab"},
              width());
  EXPECT_EQ(hero(1001).value("gold", 0), gold - 100) << "the common pack's price";
  // The script taps buy twice: the first buys the pack, the second sits in the promotion's window
  // and only leads to the gamble tab.
  EXPECT_EQ(callCount("market:purchaseInGold"), 1);
  // One card is swiped out and one in, yet Done saves both changes in a single call.
  EXPECT_EQ(callCount("market:saveCardCollection"), 1) << "the new cards placed";
  EXPECT_EQ(callCount("market:getCardPacks"), 2) << "once per visit";
  expectNoAnomalies();
}

TEST_P(MarketE2e, TheHourglassOpensTheGambleWhoseCardsArePlacedAndTheHourglassShowsSixHours) {
  const std::string name = runName("market-gamble");
  signIn(name);
  // Set before the client starts, because the script goes on to the organizer, which needs a
  // gamble that wins cards.
  server->control("/control/gamble?hero=1001&outcome=cards");
  std::string script =
      std::string(kUntilLauncherGone) + kUntilLobby +
      // The deck's tip first, then the hero.
      "tap clock\nwait gambleDeck 20000\nwait heroAvatar1001 20000\nwait closeTip\npause 1500\n"
      "shot market-gamble-tip\ntap closeTip\npause 800\ntap heroAvatar1001\npause 2000\nshot market-gamble\n"
      "tap gamble\n";
  // At widths 800 and 1280 a window with its own buy button comes between the gamble and the
  // purchase notice; at 2560 the script goes straight on to the notice.
  if (narrow()) script += "wait buy\npause 800\nshot market-gamble-popup\ntap buy\n";
  script +=
      "wait ok 20000\npause 800\nshot market-gamble-purchase\ntap ok\n"
      "expect clockTime 06:00\n"
      "wait organizerDone 20000\nwait closeTip\npause 1500\nshot market-gamble-organizer\ntap "
      "closeTip\npause 800\n"
      "swipe keptCard1 -300 0\npause 800\nswipe offeredCard1 300 0\npause 1500\ntap organizerDone\n"
      "wait gambleDeck 20000\npause 2000\nshot market-gamble-after\n";
  auto result = run(name, script, {}, device());
  keepServerLog(result);
  ASSERT_EQ(result.exitCode, 0) << result.output;
  // The popup's screenshot is left out of this list, as only the narrow screens take it.
  expectShots(result,
              {"market-gamble", "market-gamble-purchase", "market-gamble-organizer", "market-gamble-after"},
              width());
  EXPECT_EQ(callCount("market:purchaseInGold"), 1);
  EXPECT_EQ(callCount("market:saveCardCollection"), 1);
  const Json shop = server->control("/control/gamble?hero=1001");
  // Six hours are 21600 seconds, and the run goes on after the gamble, so anything above 21480
  // passes. A missing field counts as 0 and fails.
  EXPECT_GT(shop.value("coolDown", 0), 6 * 3600 - 120) << "the server counts the six hours too";
  expectNoAnomalies();
}

TEST_P(MarketE2e, AnOutfitIsBoughtInCredits) {
  const std::string name = runName("market-outfit");
  signIn(name);
  const std::string script =
      std::string(kUntilLauncherGone) + kUntilLobby +
      "tap market\nwait heroAvatar1001 20000\npause 1000\ntap outfitTab\nwait heroAvatar1001 20000\npause "
      "1000\ntap heroAvatar1001\n"
      "wait premiumSet11 20000\npause 1500\ntap premiumSet11\nwait ok 20000\npause 1500\nshot "
      "market-outfit-purchase\n"
      // Bought, the set leads to the appearance editor where that page is in the client.
      "tap ok\ngone purchaseLabel 20000\npause 2000\nshot market-outfit-after\n";
  auto result = run(name, script, {}, device());
  keepServerLog(result);
  ASSERT_EQ(result.exitCode, 0) << result.output;
  expectShots(result, {"market-outfit-purchase", "market-outfit-after"}, width());
  EXPECT_EQ(callCount("market:purchaseInCredits"), 1);
  const Json shop = server->control("/control/gamble?hero=1001");
  // An assertion that ends the test, because the next line reads element 0, which has to exist.
  ASSERT_EQ(shop["sales"].size(), 1u);
  EXPECT_EQ(shop["sales"][0].value("code", ""), "elf_elder");
  expectNoAnomalies();
}

INSTANTIATE_TEST_SUITE_P(Screens, MarketE2e,
                         ::testing::Values("800x480@240", "1280x720@320", "2560x1600@320"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                           // Test names may hold only letters, digits and underscores, so '@' and
                           // the density go: "800x480@240" becomes "s800x480". The names must also
                           // differ from each other.
                           std::string size = info.param;
                           return "s" + size.substr(0, size.find('@'));
                         });

}  // namespace
}  // namespace qv::test
