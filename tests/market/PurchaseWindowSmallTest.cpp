/*
 * Walks the gold purchase from its price request to the finished sale, including the way out
 * through the warning and the credit conversion when gold is short. The window appears after its
 * price is answered; pressing OK then either asks for the purchase or opens the warning, depending
 * on the hero's gold. The last test enters through PurchaseHooks, as the rest of the client does,
 * instead of building the windows directly.
 */
#include "market/purchase/PurchaseWindowSmall.h"

#include <gtest/gtest.h>

#include "game/hero/PurchaseHooks.h"
#include "game/records/Hero.h"
#include "market/PurchaseTestFixture.h"
#include "market/purchase/PurchaseWindow.h"
#include "market/purchase/PurchaseWindowWarning.h"
#include "platform/display/MovieClip.h"
#include "ui/skin/SkinParts.h"

namespace qv {
namespace {

// The gold purchase over a recorder of its remote calls; each waits for the test's answer.
class PurchaseWindowSmallTest : public test::PurchaseTest {
 protected:
  // Returns with the price call still unanswered, so the window is not on screen yet. The default
  // purchase carries heroId 7, different from the paying hero's 1003, to show which of them is
  // sent.
  std::shared_ptr<PurchaseWindowSmall> open(int gold, Json purchase = {{"service", "bribe_enemy"},
                                                                       {"translationCode", "bribe_enemy"},
                                                                       {"code", "ogre_chief"},
                                                                       {"heroId", 7}}) {
    hero = std::make_shared<Hero>(Json{{"id", 1003}, {"name", "Ardan"}, {"gold", gold}});
    PurchaseWindowSmall::Config config;
    config.hero = hero;
    config.purchase = std::move(purchase);
    config.complete = [this](const Json& result) {
      // Records whether the window was still open when the result came, which a check made after
      // the purchase could no longer tell.
      completedWhileOpen.push_back(window && !window->closed());
      completed.push_back(result);
    };
    config.call = recorder();
    window = PurchaseWindowSmall::create(config);
    window->render();
    return window;
  }
  // Null when the top window is of another class, so callers assert before using it.
  template <class W>
  static std::shared_ptr<W> top() {
    return std::dynamic_pointer_cast<W>(WindowManager::topModalWindow());
  }

  std::shared_ptr<Hero> hero;
  std::shared_ptr<PurchaseWindowSmall> window;
  std::vector<Json> completed;
  std::vector<bool> completedWhileOpen;
};

TEST_F(PurchaseWindowSmallTest, ThePriceComesFirstAndTheWindowShowsOnlyThen) {
  open(40);
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].procedure, "market.getPrice");
  EXPECT_EQ(calls[0].params["heroId"], 1003) << "the paying hero's id replaces the caller's";
  EXPECT_FALSE(window->visual()->parent()) << "not shown before its price";
  answer("market.getPrice", true, {{"price", 150}});
  EXPECT_EQ(window->price(), 150);
  EXPECT_EQ(window->description(), "Bribe the enemy for 150 gold");
  EXPECT_EQ(window->goldShown(), "40");
  EXPECT_TRUE(window->visual()->parent());

  // A refused price destroys the window without showing it.
  open(40);
  answer("market.getPrice", false, Json::array({"x"}));
  EXPECT_TRUE(window->destroyed()) << "no price, no window";
}

TEST_F(PurchaseWindowSmallTest, GoldAtThePriceBuysAndOneShortOpensTheWarning) {
  struct Case {
    int gold;
    bool buys;
  };
  // The boundary lies at the price itself: 150 gold against 150 buys, while 149 leaves 150 - 149 =
  // 1 missing and sends no purchase.
  for (const Case& c : {Case{150, true}, Case{149, false}}) {
    SCOPED_TRACE(c.gold);
    calls.clear();
    completed.clear();
    open(c.gold);
    answer("market.getPrice", true, {{"price", 150}});
    window->pressOk();
    if (!c.buys) {
      auto warning = top<PurchaseWindowWarning>();
      ASSERT_TRUE(warning);
      EXPECT_EQ(warning->remain(), 1);
      EXPECT_EQ(warning->serviceCode(), "bribe_enemy") << "the missing-gold line's entry";
      // Two texts joined by a line break: the general error, then the service's third text filled
      // with the missing amount.
      EXPECT_EQ(warning->message(), "Too little gold\n1 gold short of the bribe");
      EXPECT_FALSE(asked("market.purchaseInGold"));
      warning->close();
      window->close();
      advanceMs(1000);
      continue;
    }
    ASSERT_TRUE(asked("market.purchaseInGold"));
    EXPECT_TRUE(window->buying());
    // The reply is a pair: the hero's new row, which updates the hero in place, and the result,
    // which is passed on to complete.
    answer("market.purchaseInGold", true,
           Json::array({{{"id", 1003}, {"gold", 0}}, {{"cards", Json::array()}}}));
    EXPECT_EQ(hero->gold, 0);
    EXPECT_EQ(completed, (std::vector<Json>{{{"cards", Json::array()}}}));
    EXPECT_EQ(completedWhileOpen, (std::vector<bool>{true})) << "complete runs before the close";
    EXPECT_TRUE(window->closed());
    advanceMs(1000);
  }
}

TEST_F(PurchaseWindowSmallTest, ARefusalShowsItsReasonAndCompletesNothing) {
  // With 500 gold against 150 the window does send the purchase, so the refusal comes from the
  // reply. Its code is looked up in the text table, and the window closes without calling
  // complete.
  open(500);
  answer("market.getPrice", true, {{"price", 150}});
  window->pressOk();
  answer("market.purchaseInGold", false, Json::array({"market_error_sold_out"}));
  EXPECT_EQ(topMessage(), "Sold out");
  EXPECT_TRUE(completed.empty());
  EXPECT_TRUE(window->closed());
}

// Too little gold, the warning, the conversion it leads into, and the gold shown afterwards.
TEST_F(PurchaseWindowSmallTest, TheWarningLeadsIntoTheConversionWhichRefreshesTheGoldShown) {
  signIn(userRow(101, 120));
  // The text table has no "train_skill" entry; the translation code is what leads to the bribe's
  // texts.
  open(100, {{"service", "train_skill"}, {"translationCode", "bribe_enemy"}, {"code", "fireball"}});
  answer("market.getPrice", true, {{"price", 150}});
  window->pressOk();
  auto warning = top<PurchaseWindowWarning>();
  ASSERT_TRUE(warning);
  clickOn(*SkinParts::findObject(warning->skin(), "getMore"));
  EXPECT_TRUE(warning->closed());
  answer("market.getCreditPackets", true, {{"packets", Json::array()}});
  answer("market.getCurrencies", true, Json::array());
  // The rate is credits per gold. The missing 150 - 100 = 50 gold cost 50 * 0.5 = 25 credits,
  // which is why the reply below leaves 95 of 120.
  answer("market.getConvertionRate", true, {{"rate", 0.5}});
  auto conversion = top<PurchaseWindow>();
  ASSERT_TRUE(conversion);
  EXPECT_TRUE(conversion->conversion());
  EXPECT_EQ(conversion->text("gold"), "50");
  EXPECT_EQ(conversion->text("description"), "50 gold short of the bribe\nSlide to convert");
  conversion->pressOk();
  answer("market.convertCredits", true,
         {{"hero", {{"id", 1003}, {"gold", 150}}}, {"user", {{"id", 101}, {"credits", 95}}}});
  // The purchase window stayed open under the warning and the conversion, and shows the hero's new
  // gold without being opened again.
  EXPECT_EQ(window->goldShown(), "150");
  window->pressOk();
  answer("market.purchaseInGold", true,
         Json::array({{{"id", 1003}, {"gold", 0}}, {{"cards", Json::array()}}}));
  EXPECT_EQ(hero->gold, 0) << "the bribe bought with the converted gold";
  EXPECT_EQ(completed.size(), 1u);
  signOut();
}

// What the client opens: the campaign's bribe the gold purchase, the lobby's get-gold button the
// conversion for the current hero and the credits mode without one.
TEST_F(PurchaseWindowSmallTest, TheBribeAndTheGetGoldButtonOpenTheseWindows) {
  signIn(userRow(101, 120));
  auto bribing = std::make_shared<Hero>(Json{{"id", 1003}, {"gold", 10}});
  std::vector<Json> results;
  // No translation code is given here, unlike in the other purchases of this test class.
  PurchaseHooks::hooks().buyInGold(bribing, {{"service", "bribe_enemy"}, {"code", "ogre"}},
                                   [&](const Json& result) { results.push_back(result); });
  answer("market.getPrice", true, {{"price", 5}});
  auto small = top<PurchaseWindowSmall>();
  ASSERT_TRUE(small) << "held by its price call until it shows";
  EXPECT_EQ(small->hero(), bribing);
  small->close();
  advanceMs(1000);
  for (auto chosen : {bribing, std::shared_ptr<Hero>()}) {
    auto opened = PurchaseHooks::hooks().purchaseWindow(chosen);
    answer("market.getCreditPackets", true, {{"packets", Json::array()}});
    answer("market.getCurrencies", true, Json::array());
    // The rate is requested for a hero and not in credits mode; answering a call that was not made
    // would fail the test.
    if (chosen) answer("market.getConvertionRate", true, {{"rate", 1}});
    auto credits = top<PurchaseWindow>();
    ASSERT_TRUE(credits);
    EXPECT_EQ(credits, opened);
    EXPECT_EQ(credits->conversion(), chosen != nullptr);
    credits->close();
    advanceMs(1000);
  }
  signOut();
}

}  // namespace
}  // namespace qv
