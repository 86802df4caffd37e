#include <filesystem>
#include <fstream>

#include "PlayerScripts.h"

namespace qv::test {
namespace {

// The purchases against the protocol test server: the lobby's get-gold button, a packet bought on
// the payment page the server serves (the browser's stand-in fetches the address, which registers
// the payment), the server's confirmation arriving while the window waits, and the conversion of
// credits into the chosen hero's gold, all pressed while the window's tips are showing.
class PurchasesE2e : public ServerRunTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(PurchasesE2e, GetGoldBuysAPacketOnThePaymentPageAndConvertsCreditsIntoGold) {
  const std::string device = GetParam();
  const std::string name = "purchases-" + device.substr(0, device.find('@'));
  startServer();
  ASSERT_FALSE(server->control(kPaymentHold).is_null());
  ClientRun::storeBefore(name, {{"host", "127.0.0.1"}, {"user", kAlice}, {"pass", kAlicePass}});
  auto record = std::filesystem::path(QUARVYN_BINARY_DIR) / "screens" / "e2e" / (name + "-opened.txt");
  auto opener = fetchingOpener(name, record);
  const std::string script =
      std::string(kUntilLauncherGone) + kUntilLobby +
      // The credits window without a hero, the starter pack first; a packet bought and confirmed.
      kPacketBought +
      "tap cancel\npause 1000\n"
      // With a hero chosen on the play page the button converts credits into its gold.
      "tap playButton\nwait rankedButton\npause 1500\ntap heroAvatar1001\npause 1000\n"
      // Its tips, one after the other, each beside what it explains; the slider is used with the
      // last still shown, then closed by its mark.
      "tap getGold\nwait increment 20000\nwait closeTip 20000\npause 1000\nshot conversion-window\n"
      "tap nextTip\npause 800\nshot conversion-tip-packets\ntap nextTip\npause 800\nshot "
      "conversion-tip-card\n"
      "tap increment\ntap increment\ntap increment\npause 600\nshot conversion-chosen\n"
      "tap closeTip\ngone closeTip 5000\n"
      "tap ok\ngone increment 20000\npause 1000\nshot converted\n";
  auto result = run(name, script, {}, device, {"--url-opener=" + opener.string()});
  keepServerLog(result);
  ASSERT_EQ(result.exitCode, 0) << result.output;
  expectShots(result,
              {"credits-window", "payment-wait", "payment-confirmed", "conversion-window",
               "conversion-tip-packets", "conversion-tip-card", "conversion-chosen", "converted"},
              std::stoi(device));
  EXPECT_EQ(callCount("market:getPaymentParams"), 1);
  EXPECT_EQ(callCount("market:convertCredits"), 1);
  EXPECT_EQ(callCount("tip:hideTip"), 1);
  auto market = state()["market"];
  ASSERT_EQ(market["payments"].size(), 1u);
  EXPECT_TRUE(market["payments"].begin().value()["confirmed"].get<bool>());
  // Three steps of the slider: three credits, six gold for the hero at 0.5 credits a gold.
  ASSERT_EQ(market["conversions"].size(), 1u);
  EXPECT_EQ(market["conversions"][0]["heroId"], 1001);
  EXPECT_EQ(market["conversions"][0]["gold"], 6);
  EXPECT_EQ(market["conversions"][0]["credits"], 3);
  std::ifstream opened(record);
  std::string address;
  std::getline(opened, address);
  EXPECT_EQ(address.rfind("http://" + server->httpBase() + "/payment/", 0), 0u) << address;
  expectNoAnomalies();
}

INSTANTIATE_TEST_SUITE_P(Screens, PurchasesE2e,
                         ::testing::Values("800x480@240", "1280x720@320", "2560x1600@320"));

}  // namespace
}  // namespace qv::test
