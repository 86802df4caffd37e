/*
 * Covers the credits window in its three uses: buying packets for money, converting credits into a
 * hero's gold, and paying for a service in credits. The layout and price helpers are tested on
 * their own first, then the window over recorded calls. Opening sends two to four requests
 * depending on the configuration, and the window shows once they are answered, so a test normally
 * calls open(), then answerOpening(), then acts on the controls. Buying goes through the provider,
 * while vouchers, conversions and service purchases are calls whose replies update the user or the
 * hero.
 */
#include "market/purchase/PurchaseWindow.h"

#include <gtest/gtest.h>

#include "core/storage/StorageManager.h"
#include "game/records/Hero.h"
#include "game/tutorial/TutorialManager.h"
#include "game/tutorial/TutorialPopup.h"
#include "market/PurchaseTestFixture.h"
#include "market/purchase/PacketButton.h"
#include "market/purchase/PacketLayout.h"
#include "market/purchase/PacketPrice.h"
#include "platform/display/MovieClip.h"
#include "ui/base/UiContext.h"
#include "ui/controls/CheckField.h"
#include "ui/controls/ComboField.h"
#include "ui/controls/SliderField.h"
#include "ui/controls/TypeFieldWithButton.h"
#include "ui/skin/SkinParts.h"

namespace qv {
namespace {

// Slots fill row by row from the corner (25, 252), with a gap of 5: for a button of 210 by 56 the
// columns are 215 apart and the rows 61, so the fourth packet sits at (25, 313). A seventh packet
// gets no slot.
TEST(PacketLayoutTest, SixAtMostInRowsOfThreeAndTheStarterPackInTheSamePriceSlot) {
  struct Case {
    std::vector<double> prices;
    std::optional<double> starterPrice;
    std::vector<std::pair<double, double>> corners;
    std::vector<int> ids;  // 50: the starter pack
  };
  const double w = 210, h = 56;
  // The starter pack takes the place of the packet with the same price: at 1.99 it replaces packet
  // 1, giving ids 50 and 2. At 3.0 no packet matches, so it is left out instead of being added.
  const std::vector<Case> cases = {
      {{}, std::nullopt, {}, {}},
      {{1, 2, 3, 4}, std::nullopt, {{25, 252}, {240, 252}, {455, 252}, {25, 313}}, {1, 2, 3, 4}},
      {{1, 2, 3, 4, 5, 6, 7},
       std::nullopt,
       {{25, 252}, {240, 252}, {455, 252}, {25, 313}, {240, 313}, {455, 313}},
       {1, 2, 3, 4, 5, 6}},
      {{1.99, 4.99}, 1.99, {{25, 252}, {240, 252}}, {50, 2}},
      {{1.99, 4.99}, 3.0, {{25, 252}, {240, 252}}, {1, 2}},
  };
  for (const Case& c : cases) {
    std::vector<CreditPacket> packets;
    int id = 1;
    // Ids count up from 1 in the order of the prices, so an expected id also names the position in
    // the input.
    for (double price : c.prices) packets.push_back({.id = id++, .price = price});
    std::optional<CreditPacket> starter;
    if (c.starterPrice) starter = CreditPacket{.id = 50, .price = *c.starterPrice};
    auto slots = PacketLayout::place(packets, starter, w, h);
    ASSERT_EQ(slots.size(), c.corners.size());
    for (std::size_t i = 0; i < slots.size(); ++i) {
      EXPECT_DOUBLE_EQ(slots[i].x, c.corners[i].first) << i;
      EXPECT_DOUBLE_EQ(slots[i].y, c.corners[i].second) << i;
      EXPECT_EQ(slots[i].packet.id, c.ids[i]) << i;
      EXPECT_EQ(slots[i].starterLook, c.ids[i] == 50) << i;
    }
  }
}

// The symbol's length is counted in characters, not bytes: the euro sign takes three bytes in
// UTF-8 and still goes in front, while "lv." goes behind. Amounts are rounded to two decimals, so
// 4.99 * 0.92 = 4.5908 shows as 4.59, and thousands get no separator.
TEST(PacketPriceTest, TwoDecimalsAndTheSymbolBeforeOnlyWhenItIsOneCharacter) {
  struct Case {
    double amount;
    std::string symbol, before, shown, after;
  };
  for (const Case& c : {Case{4.99, "$", "$", "4.99", ""}, Case{4.99 * 0.92, "\u20ac", "\u20ac", "4.59", ""},
                        Case{4.99 * 1.8, "lv.", "", "8.98", "lv."}, Case{10, "", "", "10.00", ""},
                        Case{0.005, "$", "$", "0.01", ""}, Case{1234.5, "BGN", "", "1234.50", "BGN"}}) {
    auto price = PacketPrice::of(c.amount, c.symbol);
    EXPECT_EQ(price.before, c.before) << c.symbol;
    EXPECT_EQ(price.amount, c.shown) << c.amount;
    EXPECT_EQ(price.after, c.after) << c.symbol;
  }
}

class PurchaseWindowTest : public test::PurchaseTest {
 protected:
  // Packet n has id n and 100 * n credits, and the second is the one-time packet. The starter pack
  // costs 1.99 and holds 300 credits, so a list that also has a packet at 1.99 shows the starter
  // in its place.
  static Json packetsReply(std::initializer_list<double> prices, bool starter = false, bool sms = false) {
    Json packets = Json::array();
    int id = 1;
    // The comma makes the push and the increment one statement, with the push finished first, so
    // the row is built from the old id.
    for (double price : prices)
      packets.push_back({{"id", id},
                         {"code", "p" + std::to_string(id)},
                         {"credits", 100 * id},
                         {"price", price},
                         {"promo", "+5%"},
                         {"one_time", id == 2 ? 1 : 0}}),
          ++id;
    Json data = {{"packets", packets}};
    if (starter) data["starter_pack"] = {{"id", 50}, {"code", "starter"}, {"credits", 300}, {"price", 1.99}};
    if (sms) data["big_sms"] = {{"credits", 50}, {"price", 2.4}};
    return data;
  }
  // The order matters: the window stores the chosen currency as its index in this list, so "1" is
  // EUR and "2" is BGN.
  static Json currencies() {
    return Json::array({{{"code", "USD"}, {"symbol", "$"}, {"rate", 1}},
                        {{"code", "EUR"}, {"symbol", "\u20ac"}, {"rate", 0.92}},
                        {{"code", "BGN"}, {"symbol", "lv."}, {"rate", 1.8}}});
  }
  // A hero puts the window into conversion mode and none into credits mode. Without params there
  // is no service and no price request. The service code supplies the text for the missing gold
  // when remain is above zero.
  std::shared_ptr<PurchaseWindow> open(std::shared_ptr<Hero> hero = nullptr, int remain = 0,
                                       std::optional<Json> params = std::nullopt) {
    PurchaseWindow::Config config;
    config.hero = std::move(hero);
    config.remain = remain;
    config.serviceCode = "bribe_enemy";
    config.params = std::move(params);
    config.call = recorder();
    config.provider = provider;
    config.convert = [this] { ++converted; };
    config.complete = [this](const Json& result) { completed.push_back(result); };
    auto window = PurchaseWindow::create(config);
    window->render();
    return window;
  }
  // The packets and currencies must have been requested, or answer() fails the test; the rate and
  // the price are answered just when the configuration made the window ask for them.
  void answerOpening(const Json& packets, double rate = 0.5) {
    answer("market.getCreditPackets", true, packets);
    answer("market.getCurrencies", true, currencies());
    if (asked("market.getConvertionRate")) answer("market.getConvertionRate", true, {{"rate", rate}});
    if (asked("market.getPrice")) answer("market.getPrice", true, {{"price", 200}});
  }
  // The label text ends with a place for a symbol behind the amount. When the symbol stands in
  // front, that place stays empty and the label ends in a space, as in "300 credits: $1.99 ".
  static std::vector<std::string> labels(const PurchaseWindow& window) {
    std::vector<std::string> shown;
    for (const auto& button : window.packets()) shown.push_back(button->text("label"));
    return shown;
  }
  static std::shared_ptr<StorageManager> storage() { return AppManager::managers().get<StorageManager>(); }

  int converted = 0;
  std::vector<Json> completed;
};

TEST_F(PurchaseWindowTest, TheCreditsModeListsThePacketsItMayAndShowsOnlyWhenAllCallsAnswered) {
  struct Case {
    const char* name;
    bool iap;
    bool strict;
    std::string country;
    std::vector<std::string> labels;
    bool sms;
    bool choices;
  };
  // The first label is the starter pack with its 300 credits in place of packet 1, which costs the
  // same 1.99. A user without in-app purchases sees no packets and no SMS offer but keeps the
  // currency and voucher fields; strict mode keeps the packets and hides the rest.
  for (const Case& c : {
           Case{"iap",
                true,
                false,
                "",
                {"300 credits: $1.99 ", "200 credits: $4.99 ", "300 credits: $9.99 "},
                true,
                true},
           Case{"no iap", false, false, "", {}, false, true},
           Case{"strict",
                true,
                true,
                "",
                {"300 credits: $1.99 ", "200 credits: $4.99 ", "300 credits: $9.99 "},
                false,
                false},
       }) {
    SCOPED_TRACE(c.name);
    calls.clear();
    signIn(userRow(101, 120, c.iap));
    // Set before opening, and put back at the end of the case because all cases share the
    // provider.
    provider->isStrict = c.strict;
    auto window = open();
    EXPECT_FALSE(window->shownUp());
    EXPECT_FALSE(asked("market.getPrice")) << "no service, no price";
    answer("market.getCreditPackets", true, packetsReply({1.99, 4.99, 9.99}, true, true));
    // One of the two replies is still missing, so the window must not show yet.
    EXPECT_FALSE(window->shownUp());
    answer("market.getCurrencies", true, currencies());
    ASSERT_TRUE(window->shownUp());
    EXPECT_EQ(labels(*window), c.labels);
    if (!c.labels.empty()) {
      EXPECT_TRUE(window->packets()[0]->starterLook());
    }
    EXPECT_EQ(window->smsBanner() != nullptr, c.sms);
    EXPECT_EQ(!window->currencies()->hidden(), c.choices);
    EXPECT_EQ(!window->voucher()->hidden(), c.choices);
    EXPECT_EQ(window->text("credits"), "120");
    EXPECT_FALSE(window->partVisible("ok")) << "nothing to buy in credits";
    EXPECT_FALSE(window->partVisible("description"));
    window->close();
    advanceMs(1000);
    provider->isStrict = false;
  }
}

TEST_F(PurchaseWindowTest, AFailedOpeningCallDisposesTheWindowUnseen) {
  signIn(userRow(101, 120));
  auto window = open();
  answer("market.getCreditPackets", false, Json::array({"x"}));
  // The second reply arrives after the failure and must neither bring the window back nor show it.
  answer("market.getCurrencies", true, currencies());
  EXPECT_FALSE(window->shownUp());
  EXPECT_TRUE(window->destroyed());
}

TEST_F(PurchaseWindowTest, TheCurrencyAndTheCardPaymentAreRestoredAndStored) {
  signIn(userRow(101, 120));
  // The stored index 1 selects EUR, so the packet's 4.99 is shown as 4.99 * 0.92, rounded to 4.59.
  storage()->setVar(PurchaseWindow::kCurrencyKey, "1");
  auto window = open();
  answerOpening(packetsReply({4.99}));
  EXPECT_EQ(window->currencies()->optionLabel(), "EUR");
  EXPECT_EQ(labels(*window), (std::vector<std::string>{"100 credits: \u20ac4.59 "}));
  EXPECT_FALSE(window->cardPayment()->checked());
  window->cardPayment()->setChecked(true);
  // Card payment switches the currency to BGN, locks the choice and stores both settings; the
  // price becomes 4.99 * 1.8 = 8.982, shown as 8.98.
  window->toggleCardPayment();
  EXPECT_EQ(window->currencies()->optionLabel(), "BGN");
  EXPECT_TRUE(window->currencies()->disabled());
  EXPECT_EQ(labels(*window), (std::vector<std::string>{"100 credits: 8.98 lv."}));
  EXPECT_EQ(storage()->getVar(PurchaseWindow::kEpayKey), Json(true));
  EXPECT_EQ(storage()->getVar(PurchaseWindow::kCurrencyKey), Json("2"));
  window->cardPayment()->setChecked(false);
  window->toggleCardPayment();
  EXPECT_FALSE(window->currencies()->disabled());
  // Unchecking unlocks the choice but does not bring EUR back, so the purchase below is made in
  // BGN with the card mode off.
  EXPECT_EQ(window->currencies()->optionLabel(), "BGN");
  window->buyPacket(*window->packets()[0]);
  EXPECT_EQ(calls.back().params,
            (Json{{"creditPacketId", 1}, {"currencyCode", "BGN"}, {"ePayBgMode", false}}));
}

TEST_F(PurchaseWindowTest, AOneTimePacketSellsOncePerWindow) {
  signIn(userRow(101, 120));
  auto window = open();
  answerOpening(packetsReply({1, 2}));
  // The helper marks the packet with id 2 as one-time, and that is index 1.
  auto& once = *window->packets()[1];
  ASSERT_TRUE(once.packet().oneTime);
  once.press();
  // The second press comes before the first request is answered, so the packet must count as spent
  // from the press itself and not from the reply.
  once.press();
  EXPECT_EQ(
      std::count_if(calls.begin(), calls.end(),
                    [](const auto& call) { return call.procedure == PurchaseProvider::kPaymentParams; }),
      1);
  EXPECT_DOUBLE_EQ(once.clip()->alpha(), PacketButton::kSpentAlpha);
}

TEST_F(PurchaseWindowTest, TheVoucherIsSentOnlyWhenSomethingWasTyped) {
  signIn(userRow(101, 120));
  auto window = open();
  answerOpening(packetsReply({1}));
  EXPECT_EQ(window->voucher()->value(), "Enter a code");
  // The hint text is the field's actual value, so it has to be told apart from a typed code;
  // otherwise "Enter a code" would be sent as one.
  EXPECT_FALSE(window->voucherReady()) << "the placeholder";
  window->redeemVoucher();
  window->voucher()->setValue("");
  EXPECT_FALSE(window->voucherReady());
  window->redeemVoucher();
  EXPECT_FALSE(asked("market.enterVoucher"));
  window->voucher()->setValue("VALID-100");
  EXPECT_TRUE(window->voucherReady());
  window->redeemVoucher();
  ASSERT_TRUE(asked("market.enterVoucher"));
  EXPECT_EQ(calls.back().params, (Json{{"code", "VALID-100"}}));
  answer("market.enterVoucher", true, {{"user", {{"id", 101}, {"credits", 220}}}});
  EXPECT_EQ(window->text("credits"), "220");
  // A redeemed code is cleared from the field, while the refused one below stays there for the
  // user to correct.
  EXPECT_EQ(window->voucher()->value(), "");
  window->voucher()->setValue("USED-1");
  window->redeemVoucher();
  answer("market.enterVoucher", false, Json::array({"market_error_sold_out"}));
  EXPECT_EQ(topMessage(), "Sold out");
  EXPECT_EQ(window->voucher()->value(), "USED-1");
}

// The slider turns whole credits into gold: a value asked in gold takes the fewest credits that
// cover it, at most the user's, and the gold they are worth; without a rate no gold shows.
TEST_F(PurchaseWindowTest, TheSliderRoundsToWholeCreditsAndHidesGoldWithoutARate) {
  // In credit the window shows what is left after the conversion, not what is spent.
  struct Case {
    double rate;
    double credits;
    int remain;
    std::string credit, gold;  // shown; gold empty: hidden
    std::string description;
  };
  // The rate is credits per gold. At 0.5, 31 gold need 15.5 credits, rounded up to 16: 104 of 120
  // remain and 16 / 0.5 = 32 gold are shown. With just 10 credits all are used, giving 0 left and
  // 20 gold. A rate of zero or below counts as no rate and leaves the credits untouched.
  for (const Case& c : {Case{0.5, 120, 0, "120", "0", "Slide to convert"},
                        Case{0.5, 120, 31, "104", "32", "31 gold short of the bribe\nSlide to convert"},
                        Case{3, 120, 10, "90", "10", "10 gold short of the bribe\nSlide to convert"},
                        Case{3, 120, 11, "87", "11", "11 gold short of the bribe\nSlide to convert"},
                        Case{0.5, 10, 31, "0", "20", "31 gold short of the bribe\nSlide to convert"},
                        Case{0, 120, 31, "120", "", "31 gold short of the bribe\nSlide to convert"},
                        Case{-2, 120, 31, "120", "", "31 gold short of the bribe\nSlide to convert"}}) {
    SCOPED_TRACE(std::to_string(c.rate) + " " + std::to_string(c.remain));
    calls.clear();
    // The ratio belongs to the class and outlives a window, so it is cleared here to keep one
    // case's rate out of the next.
    PurchaseWindow::setCreditToGoldRatio(0);
    signIn(userRow(101, c.credits));
    auto hero = std::make_shared<Hero>(Json{{"id", 1001}, {"name", "Ardan"}, {"gold", 5}});
    auto window = open(hero, c.remain);
    answerOpening(packetsReply({1.99}), c.rate);
    ASSERT_TRUE(window->shownUp());
    EXPECT_EQ(window->text("credit"), c.credit);
    EXPECT_EQ(window->partVisible("gold"), !c.gold.empty());
    if (!c.gold.empty()) {
      EXPECT_EQ(window->text("gold"), c.gold);
    }
    EXPECT_EQ(window->text("description"), c.description);
    // The packet buttons have a gold line of their own, which must disappear together with the
    // window's.
    auto goldLine = SkinParts::findObject(window->packets()[0]->clip(), "gold");
    ASSERT_TRUE(goldLine);
    EXPECT_EQ(goldLine->visible(), !c.gold.empty());
    window->close();
    advanceMs(1000);
  }
}

TEST_F(PurchaseWindowTest, ConvertingUpdatesTheHeroAndTheUserAndAFailureKeepsTheWindow) {
  signIn(userRow(101, 120));
  auto hero = std::make_shared<Hero>(Json{{"id", 1001}, {"name", "Ardan"}, {"gold", 5}});
  auto window = open(hero, 31);
  answerOpening(packetsReply({1.99}), 0.5);
  window->pressOk();
  ASSERT_TRUE(asked("market.convertCredits"));
  // The 31 missing gold were already rounded to 32 by the slider. The amount is sent as text,
  // while the hero's id is a number.
  EXPECT_EQ(calls.back().params, (Json{{"heroId", 1001}, {"gold", "32"}}));
  answer("market.convertCredits", false, Json::array({"x"}));
  // The general conversion text is shown, whatever reason the reply carries.
  EXPECT_EQ(topMessage(), "No conversion");
  EXPECT_FALSE(window->closed());
  MsgManager::resetForTesting();
  window->pressOk();
  // The figures follow from the slider: 5 + 32 = 37 gold for the hero and 120 - 16 = 104 credits
  // for the user.
  answer("market.convertCredits", true,
         {{"hero", {{"id", 1001}, {"gold", 37}}}, {"user", {{"id", 101}, {"credits", 104}}}});
  EXPECT_EQ(hero->gold, 37);
  EXPECT_DOUBLE_EQ(user()->credits, 104);
  EXPECT_EQ(converted, 1);
  EXPECT_TRUE(window->closed());
}

TEST_F(PurchaseWindowTest, AServiceInCreditsIsPricedAndBoughtOnlyWithEnoughCredits) {
  signIn(userRow(101, 120));
  // Params without a hero make this a service purchase; answerOpening() sets its price to 200.
  auto window = open(nullptr, 0, Json{{"service", "hero_slot"}, {"code", "hero_slot"}});
  answerOpening(packetsReply({1.99}));
  EXPECT_EQ(window->text("description"), "A hero slot for 200 credits");
  window->pressOk();
  EXPECT_EQ(topMessage(), "Too few credits");
  EXPECT_FALSE(asked("market.purchaseInCredits"));
  MsgManager::resetForTesting();
  // The balance is changed on the user object while the window is open, so the second press must
  // compare the price with the current credits and not with those at opening.
  user()->setData({{"credits", 250}});
  window->pressOk();
  // The first element is the user's new row, 250 - 200 = 50 credits, and the second is the result
  // passed to complete.
  answer("market.purchaseInCredits", true, Json::array({{{"id", 101}, {"credits", 50}}, {{"slot", 4}}}));
  EXPECT_DOUBLE_EQ(user()->credits, 50);
  EXPECT_EQ(completed, (std::vector<Json>{{{"slot", 4}}}));
  EXPECT_TRUE(window->closed());
}

// The tips come once the window has opened: the slider's and the packets' while converting, the
// card payment's outside strict mode. The bubble shown covers none of the packets, buttons or labels.
TEST_F(PurchaseWindowTest, TheTipsComeOnceOpenAndTheirBubbleLeavesTheControlsFree) {
  // The manager is given its own signedIn answer, false, although a user is signed in below, and
  // every tip counts as having an entry. It has to be registered before the window opens, since
  // the window queues its tips there.
  auto tips = std::make_shared<TutorialManager>(
      TutorialManager::Config{.storage = storage(),
                              .signedIn = [] { return false; },
                              .hasEntry = [](const std::string&) { return true; }});
  AppManager::managers().set<TutorialManager>(tips);
  signIn(userRow(101, 120));
  auto hero = std::make_shared<Hero>(Json{{"id", 1001}, {"name", "Ardan"}, {"gold", 5}});
  auto window = open(hero);
  // Four packets reach into the second row, and the starter pack replaces the one at 1.99, so the
  // bubble has to avoid five slots' worth of controls less one.
  answerOpening(packetsReply({1.99, 4.99, 9.99, 19.99}, true), 0.5);
  advanceMs(1000);
  std::vector<std::string> codes;
  for (const auto& queued : tips->queue()) codes.push_back(queued.code);
  EXPECT_EQ(codes, (std::vector<std::string>{"market_purchase_convert_gold", "market_purchase_buy_credits",
                                             "market_purchase_epaybg_check"}));
  advanceMs(2000);
  auto bubble = tips->popup();
  ASSERT_TRUE(bubble);
  const auto layer = UiContext::current().uiLayer();
  // The bubble and the controls are compared in the coordinates of the UI layer.
  const Rect placed{bubble->x(), bubble->y(), bubble->width(), bubble->height()};  // the body, not its tail
  for (const auto& button : window->packets())
    EXPECT_FALSE(placed.intersects(button->clip()->getBounds(*layer))) << button->text("label");
  // The names must match the skin's parts letter for letter, odd spelling included, because the
  // found object is used without a null check.
  for (const char* name : {"ok", "cancel", "pucrhaseCreditsHint", "promoCodeLabel"})
    EXPECT_FALSE(placed.intersects(SkinParts::findObject(window->skin(), name)->getBounds(*layer))) << name;
  window->close();
  advanceMs(1000);
  // The managers are global, so the tip manager is taken out again before the test ends.
  AppManager::managers().set<TutorialManager>(nullptr);
}

}  // namespace
}  // namespace qv
