/*
 * Plays one purchase through PurchaseProvider, from asking for the payment parameters to the
 * opened page and the server's confirmation, with the test standing in for the remote calls, the
 * browser and the server's pushes. A purchase leaves a recorded call, answer() gives its reply,
 * and the result is read from the event list, the opened addresses and the windows on screen.
 * Confirmations and credit changes enter through the push router instead of a method of the
 * provider. Looped cases share one fixture, so a case must not count what an earlier one left
 * behind.
 */
#include <gtest/gtest.h>

#include "core/router/PushServices.h"
#include "core/router/Router.h"
#include "hud/result/RewardWindow.h"
#include "market/PurchaseTestFixture.h"
#include "market/provider/PopupBlockHelperWindow.h"
#include "market/provider/PurchaseEvent.h"
#include "market/purchase/PurchaseWindow.h"
#include "platform/display/MovieClip.h"
#include "ui/boxes/ProgressWindow.h"

namespace qv {
namespace {

// Listens on the fixture's provider for the three payment events. Keeping the types in order of
// arrival lets a test prove that an event was not sent as well as that it was.
class PurchaseProviderTest : public test::PurchaseTest {
 protected:
  PurchaseProviderTest() {
    for (auto type : {PurchaseEvent::ON_PAYMENT_ACCEPTED, PurchaseEvent::ON_PAYMENT_CONFIRMED,
                      PurchaseEvent::ON_PAYMENT_DECLINED})
      listening.push_back(provider->on(type, [this](PurchaseEvent& event) {
        events.push_back(event.type());
        // Overwritten by every event heard, so after an acceptance and a confirmation it holds the
        // confirmation's id.
        lastPaymentId = event.paymentId;
      }));
  }
  // Sends a server message the way the push channel does: "paymentConfirmed" becomes the action
  // "market:paymentConfirmed", looked up in the push registry. The call names no provider, so an
  // event seen afterwards shows that the handler found the one the fixture listens on.
  static void push(const std::string& handler, const Json& data) {
    Router(PushServices::registry()).route({{"action", "market:" + handler}, {"data", data}});
  }
  // The credits are the user's whole balance after the payment, not the amount bought: 120 held
  // plus the packet's 550 gives the 670 used below.
  static Json confirmation(double userId, double credits) {
    return {{"user", {{"id", userId}, {"credits", credits}}}, {"paymentId", "pay-7"}};
  }
  // Built once and shared by the tests. Dereferencing the result of from() relies on the row
  // having an id, since a row without one yields no packet.
  static const CreditPacket& packet() {
    static const CreditPacket made = *CreditPacket::from({{"id", 3}, {"credits", 550}, {"price", 9.99}});
    return made;
  }

  std::vector<std::string> events;
  Json lastPaymentId;
  // Declared last and therefore destroyed first, while the lists its callbacks write to still
  // exist.
  std::vector<Subscription> listening;
};

// The road of one payment: the wait box while the parameters are asked, the reply, the payment
// page, and the server's confirmation, which lands whatever became of the window and the user.
TEST_F(PurchaseProviderTest, ThePaymentRoadFromTheParametersToTheConfirmation) {
  // What happens between the opening of the payment page and the arrival of the confirmation.
  enum class When { WindowOpen, WindowClosed, OtherUser, SignedOut, SignedInAgain };
  struct Case {
    When when;
    bool credited;
    double creditsAfter;  // of whoever is signed in at the end; -1: nobody
  };
  // A confirmation counts when it names whoever is signed in at that moment. With 101 signed in,
  // one for 101 sets 670 whether the window is open or closed; one for 202 leaves 120. After 202
  // signs in with 5 credits, a late one for 101 leaves those 5 alone.
  for (const Case& c : {Case{When::WindowOpen, true, 670}, Case{When::WindowClosed, true, 670},
                        Case{When::OtherUser, false, 120}, Case{When::SignedOut, false, -1},
                        Case{When::SignedInAgain, false, 5}}) {
    SCOPED_TRACE(static_cast<int>(c.when));
    events.clear();
    opened.clear();
    calls.clear();
    signIn(test::PurchaseTest::userRow(101, 120));
    // The window shares the test's provider, so the wait it shows during a payment can be checked
    // along with the provider's own state.
    PurchaseWindow::Config config;
    config.call = recorder();
    config.provider = provider;
    auto window = PurchaseWindow::create(config);
    window->render();
    answer("market.getCreditPackets", true,
           {{"packets", Json::array({{{"id", 3}, {"credits", 550}, {"price", 9.99}}})}});
    answer("market.getCurrencies", true, Json::array({{{"code", "USD"}, {"symbol", "$"}, {"rate", 1}}}));
    ASSERT_TRUE(window->shownUp());

    // The currency is left empty on purpose: the request below must still carry "USD".
    provider->purchase(packet(), "", false);
    ASSERT_TRUE(provider->progress());
    EXPECT_FALSE(provider->progress()->closed());
    // Both opening calls were answered, and answering removes them from the list, so the one left
    // is the request for the payment parameters.
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].procedure, PurchaseProvider::kPaymentParams);
    EXPECT_EQ(calls[0].params, (Json{{"creditPacketId", 3}, {"currencyCode", "USD"}, {"ePayBgMode", false}}));
    advanceMs(500);
    answer(PurchaseProvider::kPaymentParams, true, {{"url", "https://pay.example.test/p/7"}});
    // The reply takes the wait box away, announces the acceptance and opens the page, in the same
    // step and without waiting for a timer.
    EXPECT_FALSE(provider->progress());
    EXPECT_EQ(events, (std::vector<std::string>{"onPaymentAccepted"}));
    EXPECT_EQ(opened, (std::vector<std::string>{"https://pay.example.test/p/7"}));
    EXPECT_TRUE(window->waitingForPayment());

    switch (c.when) {
      case When::WindowOpen:
        break;
      case When::WindowClosed:
        window->close();
        break;
      // Nothing changes on the client here; this case differs in the confirmation pushed below,
      // which names user 202 while 101 stays signed in.
      case When::OtherUser:
        break;
      case When::SignedOut:
        window->close();
        signOut();
        break;
      case When::SignedInAgain:
        window->close();
        signOut();
        signIn(test::PurchaseTest::userRow(202, 5));
        break;
    }
    advanceMs(1000);
    push("paymentConfirmed", confirmation(c.when == When::OtherUser ? 202 : 101, 670));
    // The acceptance is already in the list, so a confirmation that counts makes two events and an
    // ignored one leaves one.
    EXPECT_EQ(events.size(), c.credited ? 2u : 1u);
    if (c.credited) {
      EXPECT_EQ(lastPaymentId, "pay-7");
    }
    if (c.creditsAfter < 0) {
      EXPECT_FALSE(user());
    } else {
      EXPECT_DOUBLE_EQ(user()->credits, c.creditsAfter);
    }
    if (c.when == When::WindowOpen) {
      EXPECT_FALSE(window->waitingForPayment()) << "the confirmation hides the wait";
      EXPECT_EQ(window->text("credits"), "670");
    }
    // The open-window and other-user cases get here with the window still up; it has to go before
    // the next case opens its own.
    if (!window->closed()) window->close();
    advanceMs(1000);
    signOut();
  }
}

TEST_F(PurchaseProviderTest, AFailedReplyOrAnAddressThatIsNoWebPageOpensNothing) {
  struct Case {
    bool success;
    Json reply;
    bool accepted;
    bool warned;
  };
  // A refused request sends no acceptance and no page warning. A successful reply with an unusable
  // address still counts as accepted, but shows the warning in place of a page; this covers other
  // schemes, a missing host, a space, a number and a missing url.
  for (const Case& c : {Case{false, Json::array({"market_error"}), false, false},
                        Case{true, {{"url", "file:///etc/passwd"}}, true, true},
                        Case{true, {{"url", "javascript:alert(1)"}}, true, true},
                        Case{true, {{"url", "https://"}}, true, true},
                        Case{true, {{"url", "https://pay.test/x y"}}, true, true},
                        Case{true, {{"url", 7}}, true, true}, Case{true, Json::object(), true, true}}) {
    SCOPED_TRACE(c.reply.dump());
    events.clear();
    opened.clear();
    provider->purchase(packet(), "EUR", true);
    EXPECT_EQ(calls.back().params["currencyCode"], "EUR");
    EXPECT_EQ(calls.back().params["ePayBgMode"], true);
    answer(PurchaseProvider::kPaymentParams, c.success, c.reply);
    EXPECT_FALSE(provider->progress());
    EXPECT_EQ(events.size(), c.accepted ? 1u : 0u);
    EXPECT_TRUE(opened.empty());
    EXPECT_EQ(topMessage() == "No payment page", c.warned);
    // Removes the warning, which topMessage() would otherwise still find when the next case reads
    // it.
    MsgManager::resetForTesting();
    advanceMs(1000);
  }
}

TEST_F(PurchaseProviderTest, OnlyAbsoluteWebAddressesWithAHostAreOpenable) {
  for (auto [url, openable] : std::vector<std::pair<std::string, bool>>{{"https://pay.test/p?a=1", true},
                                                                        {"HTTP://pay.test:8080", true},
                                                                        {"http://user@pay.test/", true},
                                                                        {"http://[::1]:80/", true},
                                                                        {"http:///path", false},
                                                                        {"http://:80/", false},
                                                                        {"ftp://pay.test/", false},
                                                                        {"mailto:a@b.test", false},
                                                                        {"//pay.test/", false},
                                                                        {"/payment/7", false},
                                                                        {"https://pay.test/\n", false},
                                                                        {"", false}})
    EXPECT_EQ(PurchaseProvider::openableAddress(url), openable) << url;
}

TEST_F(PurchaseProviderTest, PacketsInitAndEventCopies) {
  int initialised = 0, called = 0;
  // Counts how often init() reaches the overridable hook; the second init() must not run it again.
  struct Counting : PurchaseProvider {
    int* count;
    explicit Counting(int* c) : count(c) {}
    void initProvider() override { ++*count; }
  } counting(&initialised);
  counting.init();
  counting.init();
  EXPECT_EQ(initialised, 1);
  // The row without an id is dropped and the others stay, so three rows give two packets, and the
  // callback still runs once.
  counting.loadPackets({{"packets", Json::array({{{"id", 1}}, {{"code", "no id"}}, {{"id", 2}}})}},
                       [&] { ++called; });
  EXPECT_EQ(called, 1);
  EXPECT_EQ(counting.packets().size(), 2u);
  EXPECT_FALSE(counting.starterPack());
  counting.loadPackets({{"packets", Json::array()}, {"starter_pack", {{"id", 50}, {"price", 1.99}}}},
                       [&] { ++called; });
  ASSERT_TRUE(counting.starterPack());
  EXPECT_EQ(counting.starterPack()->id, 50);

  // The clone must keep the derived type, not just the base event, or the cast below yields null.
  // The paymentId member is filled from the parameters, here the number 9.
  PurchaseEvent event(PurchaseEvent::ON_PAYMENT_CONFIRMED.name(), {{"paymentId", 9}}, true, false);
  auto copy = event.clone();
  auto* typed = dynamic_cast<PurchaseEvent*>(copy.get());
  ASSERT_TRUE(typed);
  EXPECT_EQ(typed->type(), "onPaymentConfirmed");
  EXPECT_EQ(typed->params, (Json{{"paymentId", 9}}));
  EXPECT_EQ(typed->paymentId, 9);
  EXPECT_TRUE(typed->bubbles());
}

TEST_F(PurchaseProviderTest, CreditsAddedReachOnlyTheSignedInUserTheyName) {
  // The pushes go from no user, through a wrong id and an id of the wrong type, to the matching
  // one, so that the unchanged 120 is proved before the balance moves.
  push("updateCreditAmount", {{"user", {{"id", 101}, {"credits", 999}}}, {"amount", 100}});
  EXPECT_FALSE(WindowManager::topModalWindow()) << "nobody signed in: nothing shows, nothing breaks";
  signIn(userRow(101, 120));
  push("updateCreditAmount", {{"user", {{"id", 202}, {"credits", 999}}}, {"amount", 100}});
  EXPECT_DOUBLE_EQ(user()->credits, 120);
  push("updateCreditAmount", {{"user", {{"id", "101"}, {"credits", 999}}}, {"amount", 100}});
  EXPECT_DOUBLE_EQ(user()->credits, 120) << "an id that is not a number names nobody";
  PurchaseWindow::Config config;
  config.call = recorder();
  config.provider = provider;
  auto window = PurchaseWindow::create(config);
  window->render();
  answer("market.getCreditPackets", true, {{"packets", Json::array()}});
  answer("market.getCurrencies", true, Json::array({{{"code", "USD"}, {"symbol", "$"}, {"rate", 1}}}));
  EXPECT_EQ(window->text("credits"), "120");
  push("updateCreditAmount", {{"user", {{"id", 101}, {"credits", 220}}}, {"amount", 100}});
  EXPECT_DOUBLE_EQ(user()->credits, 220);
  EXPECT_TRUE(std::dynamic_pointer_cast<RewardWindow>(WindowManager::topModalWindow()))
      << "the credits notice";
  EXPECT_EQ(window->text("credits"), "220") << "the open credits window shows the new balance";
  window->close();
  signOut();
}

TEST_F(PurchaseProviderTest, AWebPageBuildHandsThePageToItsHostAndShowsThePopupHint) {
  // A desktop device with the platform code "web" selects the page bridge over the opener, which
  // is why the opened list must stay empty. The fixture's constructor sets both values back for
  // the next test.
  AppManager::device().setDesktop(true);
  AppManager::switches().platformCode = "web";
  std::vector<std::string> bridged;
  provider->setPageBridge([&](const std::string& url, const Json&) {
    bridged.push_back(url);
    return std::string();
  });
  provider->purchase(packet(), "USD", false);
  answer(PurchaseProvider::kPaymentParams, true, {{"url", "https://pay.test/1"}});
  EXPECT_EQ(bridged, (std::vector<std::string>{"https://pay.test/1"}));
  EXPECT_TRUE(opened.empty());
  auto hint = std::dynamic_pointer_cast<PopupBlockHelperWindow>(WindowManager::topModalWindow());
  ASSERT_TRUE(hint);
  EXPECT_EQ(hint->skin()->currentFrame(), 1);
  // The agent text picks the frame of the hint. MSIE is matched ahead of Chrome, so an agent
  // naming both gets frame 3, and an unknown or empty agent falls back to frame 1.
  for (auto [agent, frame] : std::vector<std::pair<std::string, int>>{
           {"", 1}, {"Mozilla MSIE Chrome", 3}, {"Chrome/99", 4}, {"Firefox/1", 2}, {"Other", 1}})
    EXPECT_EQ(PopupBlockHelperWindow::frameFor(agent), frame) << agent;
  clickOn(*hint->skin());
  EXPECT_TRUE(hint->closed());
}

// On the phone the hint follows only a system browser that could not start, under the warning
// that gives the platform's reason.
TEST_F(PurchaseProviderTest, ABrowserThatCannotStartWarnsAndShowsThePopupHint) {
  for (const std::string failure : {"", "No browser is available."}) {
    SCOPED_TRACE(failure);
    // The opener answers with the reason for a failure, and an empty text means the browser
    // started. It refers to the loop's own variable, so each turn installs a new one.
    provider->setOpener([&](const std::string& url) {
      opened.push_back(url);
      return failure;
    });
    provider->purchase(packet(), "USD", false);
    answer(PurchaseProvider::kPaymentParams, true, {{"url", "https://pay.test/1"}});
    EXPECT_EQ(opened.back(), "https://pay.test/1");
    std::shared_ptr<PopupBlockHelperWindow> hint;
    // The warning lies above the hint, so the hint has to be looked for among all windows and not
    // just at the top.
    for (const auto& window : WindowManager::windows())
      if (auto shown = std::dynamic_pointer_cast<PopupBlockHelperWindow>(window)) hint = shown;
    EXPECT_EQ(static_cast<bool>(hint), !failure.empty());
    if (!hint) continue;
    EXPECT_EQ(topMessage(), failure) << "the reason shows first";
    // With the warning closed, the hint beneath it must become the top window.
    WindowManager::topModalWindow()->close();
    EXPECT_EQ(WindowManager::topModalWindow(), hint);
    clickOn(*hint->skin());
    EXPECT_TRUE(hint->closed());
  }
}

}  // namespace
}  // namespace qv
