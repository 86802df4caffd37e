/*
 * Drives the gamble deck over a scripted connection and a virtual clock: a test builds the deck on
 * a stage, answers the calls it sent, presses it or hands it a result, then reads its texts,
 * windows and page changes. Replies and window openings need an advance of the clock before their
 * effect is checked, while setHero sends its calls at once. The call log keeps answered calls, so
 * checks take the last entry or compare with a count noted earlier.
 */
#include "market/gamble/GambleDeck.h"

#include <gtest/gtest.h>

#include "MarketFixture.h"
#include "PageRecorder.h"
#include "hud/result/RewardWindow.h"
#include "market/gamble/GambleEvent.h"
#include "market/store/MarketServicePopup.h"
#include "platform/display/MovieClip.h"
#include "ui/popups/SmallPopup.h"
#include "ui/window/WindowManager.h"

namespace qv {
namespace {

constexpr const char* kPrice = "market:getPrice";
constexpr const char* kInformation = "market:getHeroGambleInformation";

class GambleDeckTest : public test::MarketTest {
 protected:
  GambleDeckTest() {
    cooldowns = gamble->on(GambleEvent::ON_GAMBLE_PLAY,
                           [this](GambleEvent& e) { announced.push_back(e.remainSeconds); });
  }
  // Windows and popups go before the deck that opened them, and the loop relies on dispose taking
  // a window off the top. The deck is null when a test has already let it go. The last advance
  // runs what the disposals left on the clock.
  ~GambleDeckTest() override {
    while (auto top = WindowManager::topModalWindow()) top->dispose();
    for (const auto& popup : SmallPopup::siblings(MarketServicePopup::kSiblings)) popup->dispose();
    if (deck) deck->dispose();
    advanceMs(100);
  }
  // The stage is set before the deck is created because its width decides the layout. A second
  // build replaces the pointer, so the caller disposes the earlier deck first.
  void build(double stageWidth) {
    context().setStage(stageWidth, 600, 1);
    deck = GambleDeck::create();
    deck->doLayoutTo(uiLayer());
    advanceMs(0);
  }
  // Answers only the newest call of each kind, so the deck must already have a hero; without one
  // nothing was sent and back() would read an empty list.
  void answerInformation(int price, const Json& rewards) {
    reply(sentOf(kPrice).back(), true, {{"price", price}});
    reply(sentOf(kInformation).back(), true, {{"rewards", rewards}});
    advanceMs(0);
  }
  // Takes the inner card of a market row, the form a gamble result carries, with ids counting up
  // from 500: cards(2) holds 500 and 501, and cards(0) is an empty array rather than null.
  static Json cards(int count) {
    Json rows = Json::array();
    for (int i = 0; i < count; ++i) rows.push_back(cardRow(500 + i)["cardData"]);
    return rows;
  }

  std::shared_ptr<GambleDeck> deck;
  std::vector<int> announced;
  // Declared after announced on purpose: members are destroyed in reverse order, so the
  // subscription goes before the vector its handler writes to.
  Subscription cooldowns;
};

TEST_F(GambleDeckTest, ListsOneLinePerRewardAndTheWideLayoutStartsAt900) {
  // A gold amount above zero makes a gold line. Zero gold, as in the second row, and no gold at
  // all, as in the third, both fall to the card line, whose class code is turned into its display
  // name.
  const Json rewards = {{{"gold", 120}, {"chance", 40}},
                        {{"gold", 0}, {"chance", 35}, {"card_class_code", "attack"}},
                        {{"chance", 25}, {"card_class_code", "blessing"}}};
  EXPECT_EQ(GambleDeck::rewardLines(rewards), "120 gold: 40%\nA Attack card: 35%\nA Blessing card: 25%\n");
  // Rewards come from the server, so a value that is no array must give no lines instead of
  // throwing.
  EXPECT_EQ(GambleDeck::rewardLines(Json("junk")), "");
  Json many = Json::array();
  for (int i = 0; i < 80; ++i) many.push_back({{"gold", 1}, {"chance", 1}});
  const auto lines = GambleDeck::rewardLines(many);
  // Every line ends with a newline, so counting newlines counts lines: 80 rows go in and
  // kMostRewards lines come out.
  EXPECT_EQ(std::count(lines.begin(), lines.end(), '\n'), int(GambleDeck::kMostRewards)) << "bounded";

  // One pixel either side of the limit: 899 is still narrow and shows frame 2, 900 is wide and
  // shows frame 1.
  build(899);
  EXPECT_TRUE(deck->narrow());
  EXPECT_EQ(deck->deckClip()->currentFrame(), 2);
  EXPECT_TRUE(sentOf(kPrice).empty()) << "no hero known yet: nothing asked";
  deck->dispose();
  manager->setBattleHero(hero(1001));
  build(900);
  EXPECT_FALSE(deck->narrow());
  EXPECT_EQ(deck->deckClip()->currentFrame(), 1);
  ASSERT_EQ(sentOf(kPrice).size(), 1u) << "a hero known when built: asked at once";
  EXPECT_EQ(sentOf(kPrice)[0].data, Json({{"heroId", 1001}, {"code", "gamble"}, {"service", "gamble"}}));
  EXPECT_EQ(sentOf(kInformation)[0].data, sentOf(kPrice)[0].data);
  answerInformation(50, rewards);
  EXPECT_EQ(deck->priceShown(), "50");
  EXPECT_EQ(deck->rewardText(), GambleDeck::rewardLines(rewards));
  deck->setHero(nullptr);
  EXPECT_EQ(sentOf(kPrice).size(), 1u) << "a missing hero is ignored";
  deck->setHero(hero(1002));
  EXPECT_EQ(sentOf(kPrice).size(), 2u);
  // The price 50 came with the first hero's answer; the second hero's call fails, so 50 has to
  // stay.
  reply(sentOf(kPrice).back(), false);
  advanceMs(0);
  EXPECT_EQ(deck->priceShown(), "50") << "a failed answer keeps the old price";
}

TEST_F(GambleDeckTest, WithoutAHeroThePressTellsWhyAndTheNarrowPressExplainsFirst) {
  build(800);
  deck->pressGamble();
  advanceMs(600);
  ASSERT_TRUE(WindowManager::topModalWindow()) << "the no-hero message";
  EXPECT_TRUE(SmallPopup::siblings(MarketServicePopup::kSiblings).empty());
  WindowManager::topModalWindow()->dispose();
  // Setting the hero sends the price and information calls, which are left unanswered here, so the
  // popup opens with its heading and an empty description.
  deck->setHero(hero(1001));
  deck->pressGamble();
  advanceMs(600);
  auto popups = SmallPopup::siblings(MarketServicePopup::kSiblings);
  ASSERT_EQ(popups.size(), 1u);
  auto popup = std::static_pointer_cast<MarketServicePopup>(popups[0]);
  EXPECT_EQ(popup->name(), "Possible rewards");
  EXPECT_EQ(popup->description(), "") << "pressed before the chances came";
  // Counted after setHero has sent its own price call, so the one extra call below belongs to the
  // purchase window.
  const auto asked = sentOf(kPrice).size();
  popup->pressBuy();
  advanceMs(0);
  ASSERT_EQ(sentOf(kPrice).size(), asked + 1) << "the gold purchase window asks the price";
  EXPECT_EQ(sentOf(kPrice).back().data, Json({{"service", "gamble"}, {"code", "gamble"}, {"heroId", 1001}}));
}

// Every result announces the six hours and asks the information again; gold shows in the reward
// window, cards on the organizer, and a win of both shows the cards once the gold is seen.
TEST_F(GambleDeckTest, AResultShowsItsGoldThenItsCardsAndRestartsTheCoolDown) {
  struct Case {
    const char* name;
    int gold;
    int cards;
    bool rewardWindow;
  };
  const Case cases[] = {{"gold only", 120, 0, true},
                        {"cards only", 0, 2, false},
                        {"both", 120, 2, true},
                        {"neither", 0, 0, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    test::PageRecorder lobby;
    advanceMs(100);
    manager->setBattleHero(hero(1001));
    // One fixture serves all four cases, so what the previous case announced must go before this
    // one is checked.
    announced.clear();
    build(1280);
    const auto asked = sentOf(kPrice).size();
    // The hero starts with 1050 gold and the result says 980, so reading 980 afterwards shows that
    // the manager's own hero was updated.
    deck->gambled({{"gold", c.gold}, {"cards", cards(c.cards)}, {"hero", {{"id", 1001}, {"gold", 980}}}});
    advanceMs(100);
    EXPECT_EQ(announced, std::vector<int>{GambleManager::kCoolDownSeconds});
    EXPECT_EQ(sentOf(kPrice).size(), asked + 1);
    EXPECT_EQ(hero(1001)->gold, 980) << "the result's hero is merged";
    auto reward = std::dynamic_pointer_cast<RewardWindow>(WindowManager::topModalWindow());
    EXPECT_EQ(reward != nullptr, c.rewardWindow);
    if (reward) {
      EXPECT_EQ(reward->amount(), c.gold);
      EXPECT_TRUE(lobby.opened.empty()) << "the cards wait for the gold to be seen";
      // Closing the window is what lets the cards go on to the organizer; with gold only, the same
      // close must open no page.
      reward->close();
      advanceMs(1000);
    }
    if (c.cards == 0) {
      EXPECT_TRUE(lobby.opened.empty());
    } else {
      EXPECT_EQ(lobby.opened, PageNames::kOrganizeHeroCards);
      EXPECT_EQ(lobby.params.getJson("cardsData").size(), std::size_t(c.cards));
      EXPECT_EQ(lobby.params.getString("backPage"), PageNames::kMarketPage);
      // The way back is a Params nested in the page's params, and its tab brings the player back
      // to the gamble tab instead of the default one.
      auto back = lobby.params.getObject<Params>("backPageParams");
      ASSERT_TRUE(back);
      EXPECT_EQ(back->getString("tab"), "gamble");
      EXPECT_EQ(lobby.params.getString("dismissLabel"), "Cards won");
      EXPECT_EQ(lobby.params.getObject<Hero>("hero"), hero(1001));
    }
    deck->dispose();
    // Cleared after disposing so that the destructor does not dispose the last case's deck a
    // second time.
    deck.reset();
    advanceMs(100);
  }
}

}  // namespace
}  // namespace qv
