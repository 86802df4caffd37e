/*
 * Follows the market page from opening to purchase: which tab loads what and when, how a chosen
 * hero reaches the lists, and where a bought pack, an outfit or the invitation leads. Each tab has
 * its own hero selector, which asks for the hero list when its tab is first shown; answering it
 * pre-selects the battle manager's hero and triggers the loads that depend on one. Tests therefore
 * go through show, answerHeroes and the list's reply in that order. The calls stay in the log in
 * sending order, so indexes and counts tell whose call is whose.
 */
#include "market/store/MarketPage.h"

#include <gtest/gtest.h>

#include "MarketFixture.h"
#include "PageRecorder.h"
#include "core/store/RpcStore.h"
#include "game/hero/HeroChooser.h"
#include "heroes/options/HeroOptionList.h"
#include "heroes/options/PlayerOptionHero.h"
#include "market/gamble/GambleDeck.h"
#include "market/purchase/PurchaseWindowSmall.h"
#include "market/store/CustomizeHeroMarketButton.h"
#include "market/store/GamblePromoCard.h"
#include "market/store/MarketCardPack.h"
#include "market/store/MarketPremiumSet.h"
#include "market/store/MarketServicePopup.h"
#include "ui/data/MatrixPanel.h"
#include "ui/popups/SmallPopup.h"
#include "ui/window/WindowManager.h"
#include "ui/windows/TabbedWindow.h"

namespace qv {
namespace {

constexpr const char* kHeroList = "profile:getHeroList";
constexpr const char* kPacks = "market:getCardPacks";
// The cards tab fills two lists: this call is sent even without a hero, while the next one waits
// until a hero is chosen.
constexpr const char* kHeroic = "market.card:getCards";
constexpr const char* kOther = "market.card:getCardsForSale";
constexpr const char* kOutfits = "market:getCustomizationPremiumSets";
constexpr const char* kPrice = "market:getPrice";

class MarketPageTest : public test::MarketTest {
 protected:
  // Windows and popups are disposed before the page they came from is closed, and the long advance
  // lets the closing finish inside this test's lifetime.
  ~MarketPageTest() override {
    while (auto top = WindowManager::topModalWindow()) top->dispose();
    for (const auto& popup : SmallPopup::siblings(MarketServicePopup::kSiblings)) popup->dispose();
    if (page) page->close();
    advanceMs(1000);
  }
  // With no params the page opens on the packs tab. The second on the clock covers the opening,
  // after which the shown tab's selector has sent its call.
  void open(Params params = {}) {
    page = std::make_shared<MarketPage>(
        BasePage::Config{.name = MarketPage::kName, .params = std::move(params)});
    page->displayPage();
    advanceMs(1000);
  }
  void show(const std::string& tab) {
    page->tabs()->selectTab(tab);
    advanceMs(500);
  }
  // The heroes arrive; the selector pre-selects the battle manager's.
  void answerHeroes() {
    // Answers the newest hero list call, which belongs to the tab shown last, so it must be called
    // once after each tab's first showing.
    reply(sentOf(kHeroList).back(), true,
          Json::array({heroRow(1001, "Aelinor", 1050), heroRow(1002, "Bram", 750)}));
    advanceMs(1000);
  }
  // The price of 300 is what the purchase test subtracts from the hero's gold.
  static Json pack(int id, const std::string& code) {
    return {{"id", id}, {"code", code}, {"price", 300}, {"size", 5}, {"quality", 2}};
  }

  std::shared_ptr<MarketPage> page;
};

TEST_F(MarketPageTest, OpensOnTheAskedTabAndLoadsEachSelectorAndListWhenItsTabIsFirstShown) {
  manager->setBattleHero(hero(1001));
  // Starting on a tab other than the default shows that the packs are not loaded behind the
  // player's back.
  open(Params{{"tab", "gamble"}});
  EXPECT_EQ(page->tabs()->selectedTab(), MarketPage::kGambleTab);
  EXPECT_EQ(sentOf(kPrice).size(), 1u) << "the deck asks at once for the current hero";
  EXPECT_EQ(sentOf(kHeroList).size(), 1u) << "the gamble tab's selector, once the window opened";
  EXPECT_TRUE(sentOf(kPacks).empty());
  answerHeroes();
  // The deck asked once for the battle manager's hero when built, and asks again when the selector
  // passes on its choice, even though the hero is the same.
  EXPECT_EQ(sentOf(kPrice).size(), 2u) << "the pre-selection goes to the deck";
  EXPECT_EQ(sentOf("gamble:syncTime").size(), 1u);

  show(MarketPage::kPacksTab);
  // The second call comes from the packs tab's own selector; the gamble tab's answer is not
  // shared.
  EXPECT_EQ(sentOf(kHeroList).size(), 2u);
  ASSERT_EQ(sentOf(kPacks).size(), 1u);
  reply(sentOf(kPacks)[0], true, Json::array({pack(1, "pack_common"), pack(2, "pack_rare")}));
  advanceMs(100);
  const auto& tiles = page->grid(MarketPage::kPacksTab)->items();
  // Two packs plus the promotion, which is added after the last pack.
  ASSERT_EQ(tiles.size(), 3u);
  auto promo = std::dynamic_pointer_cast<GamblePromoCard>(tiles.back());
  ASSERT_TRUE(promo) << "the promotion is the last tile";
  EXPECT_DOUBLE_EQ(promo->width(), 88);
  answerHeroes();
  EXPECT_EQ(sentOf(kPacks).size(), 1u) << "a hero choice on the packs tab reloads nothing";

  // The cards tab: its first list goes out before any hero is chosen there, the hero's follows.
  show(MarketPage::kCardsTab);
  // This first call is deliberately left unanswered while the hero is chosen, to put a second load
  // in the queue behind it.
  ASSERT_EQ(sentOf(kHeroic).size(), 1u);
  EXPECT_FALSE(sentOf(kHeroic)[0].data.contains("heroId"));
  EXPECT_TRUE(sentOf(kOther).empty());
  answerHeroes();
  ASSERT_EQ(sentOf(kOther).size(), 1u);
  EXPECT_EQ(sentOf(kOther)[0].data["heroId"], 1001);
  EXPECT_EQ(sentOf(kHeroic).size(), 1u) << "the hero's list waits for the running one";
  // Answering the first call releases the queued one, which carries the hero. The first answer's
  // single card must not survive: two cards and the promotion make three tiles, not four.
  reply(sentOf(kHeroic)[0], true, Json::array({cardRow(1)}));
  advanceMs(100);
  ASSERT_EQ(sentOf(kHeroic).size(), 2u);
  EXPECT_EQ(sentOf(kHeroic)[1].data["heroId"], 1001);
  reply(sentOf(kHeroic)[1], true, Json::array({cardRow(7), cardRow(8)}));
  advanceMs(100);
  EXPECT_EQ(page->grid(MarketPage::kHeroicCards)->items().size(), 3u) << "two cards and the promotion";

  // The outfits wait for a hero choice; none on sale shows the invitation alone.
  show(MarketPage::kOutfitTab);
  EXPECT_TRUE(sentOf(kOutfits).empty());
  answerHeroes();
  ASSERT_EQ(sentOf(kOutfits).size(), 1u);
  // An empty list is a valid answer and is what brings up the invitation.
  reply(sentOf(kOutfits)[0], true, Json::array());
  advanceMs(100);
  const auto& outfits = page->grid(MarketPage::kOutfitTab)->items();
  ASSERT_EQ(outfits.size(), 1u);
  EXPECT_TRUE(std::dynamic_pointer_cast<CustomizeHeroMarketButton>(outfits[0]));
}

TEST_F(MarketPageTest, APackBoughtInGoldIsPlacedOnTheOrganizerForItsHero) {
  test::PageRecorder lobby;
  advanceMs(100);
  // Bram is the second hero of the list, so a page that merely took the first one would send 1001
  // and fail below.
  manager->setBattleHero(hero(1002));
  open();
  answerHeroes();
  reply(sentOf(kPacks)[0], true, Json::array({pack(2, "pack_rare")}));
  advanceMs(100);
  // The pack is the first tile, since the promotion comes last.
  auto tile = std::dynamic_pointer_cast<MarketCardPack>(page->grid(MarketPage::kPacksTab)->items().front());
  ASSERT_TRUE(tile);
  click(tile->interactionClip());
  advanceMs(600);
  auto popups = SmallPopup::siblings(MarketServicePopup::kSiblings);
  ASSERT_EQ(popups.size(), 1u);
  auto popup = std::static_pointer_cast<MarketServicePopup>(popups[0]);
  EXPECT_EQ(popup->name(), "Rare pack");
  EXPECT_EQ(popup->description(), "Five cards.");
  popup->pressBuy();
  advanceMs(100);
  // The deck is built with the page although its tab is not shown, and it asks for the battle
  // hero's price. The pack's call is therefore at index 1.
  ASSERT_EQ(sentOf(kPrice).size(), 2u) << "the gamble deck's, then the pack's";
  EXPECT_EQ(sentOf(kPrice)[1].data,
            Json({{"service", "card_pack"}, {"code", "pack_rare"}, {"heroId", 1002}}));
  // The purchase window opens only after its price has arrived, so this reply comes before the
  // wait and the lookup.
  reply(sentOf(kPrice)[1], true, {{"price", 300}});
  advanceMs(600);
  auto window = std::dynamic_pointer_cast<PurchaseWindowSmall>(WindowManager::topModalWindow());
  ASSERT_TRUE(window);
  window->pressOk();
  advanceMs(100);
  auto bought = sentOf("market:purchaseInGold");
  ASSERT_EQ(bought.size(), 1u);
  const Json cards = Json::array({cardRow(9)["cardData"], cardRow(10)["cardData"]});
  // A purchase is answered with a pair: the hero after paying, 750 - 300 = 450, and the bare cards
  // of the pack.
  reply(bought[0], true, Json::array({heroRow(1002, "Bram", 450), cards}));
  advanceMs(1500);
  EXPECT_EQ(hero(1002)->gold, 450);
  EXPECT_EQ(lobby.opened, PageNames::kOrganizeHeroCards);
  // The cards are passed on exactly as the server sent them, in the same order.
  EXPECT_EQ(lobby.params.getJson("cardsData"), cards);
  EXPECT_EQ(lobby.params.getObject<Hero>("hero"), hero(1002));
  EXPECT_EQ(lobby.params.getString("backPage"), PageNames::kMarketPage);
  EXPECT_FALSE(lobby.params.has("backPageParams")) << "back on the packs tab";
  EXPECT_EQ(lobby.params.getString("dismissLabel"), "New cards");
}

TEST_F(MarketPageTest, WithSeveralHeroesAndNoneChosenBuyTellsWhyAndOpensNothing) {
  // An unknown tab selects nothing, so selectedTab is empty and no hero list is asked for until
  // show picks a real tab.
  open(Params{{"tab", "nowhere"}});
  EXPECT_EQ(page->tabs()->selectedTab(), "");
  EXPECT_TRUE(sentOf(kHeroList).empty()) << "no tab shown: every selector waits for its tab";
  show(MarketPage::kPacksTab);
  // Two heroes arrive and the battle manager has none, so the selector has nothing to pre-select.
  answerHeroes();
  reply(sentOf(kPacks)[0], true, Json::array({pack(2, "pack_rare")}));
  advanceMs(100);
  auto tile = std::dynamic_pointer_cast<MarketCardPack>(page->grid(MarketPage::kPacksTab)->items().front());
  click(tile->interactionClip());
  advanceMs(600);
  std::static_pointer_cast<MarketServicePopup>(SmallPopup::siblings(MarketServicePopup::kSiblings)[0])
      ->pressBuy();
  advanceMs(600);
  // No price call at all: the deck has no hero to ask for either, so the log is empty rather than
  // one entry long.
  EXPECT_TRUE(sentOf(kPrice).empty());
  EXPECT_FALSE(std::dynamic_pointer_cast<PurchaseWindowSmall>(WindowManager::topModalWindow()));
  EXPECT_TRUE(WindowManager::topModalWindow()) << "the selector's message";
}

TEST_F(MarketPageTest, AnOutfitIsPricedInCreditsForTheTabsHeroAndTheInvitationOpensTheEditor) {
  test::PageRecorder lobby;
  advanceMs(100);
  // Set before the page opens. The user holds 120 credits and the outfit costs 90.
  AppManager::instance().setUser({{"id", 101}, {"credits", 120}, {"allow_iap", 1}});
  manager->setBattleHero(hero(1002));
  open(Params{{"tab", "outfit"}});
  answerHeroes();
  ASSERT_EQ(sentOf(kOutfits).size(), 1u);
  EXPECT_EQ(sentOf(kOutfits)[0].data["heroId"], 1002);
  const Json set = {{"id", 11},
                    {"code", "elf_elder"},
                    {"name", "Elder"},
                    {"image", "/art/fireball.jpg"},
                    {"service_code", "rare_premium_set"},
                    {"price", 90}};
  reply(sentOf(kOutfits)[0], true, Json::array({set}));
  advanceMs(100);
  const auto& tiles = page->grid(MarketPage::kOutfitTab)->items();
  ASSERT_EQ(tiles.size(), 1u) << "no invitation beside a set on sale";
  auto tile = std::dynamic_pointer_cast<MarketPremiumSet>(tiles[0]);
  ASSERT_TRUE(tile);
  // An outfit goes straight to the credits window, without the description popup that a pack shows
  // first.
  click(tile->interactionClip());
  advanceMs(100);
  // The credits window's first calls, then its price.
  ASSERT_EQ(sentOf("market:getCreditPackets").size(), 1u);
  // The window's packets and currencies are answered, here with empty lists, before its price call
  // is looked for.
  reply(sentOf("market:getCreditPackets")[0], true, {{"packets", Json::array()}});
  reply(sentOf("market:getCurrencies").at(0), true, Json::array());
  advanceMs(100);
  ASSERT_FALSE(sentOf(kPrice).empty()) << "the credits window asks the price";
  // The last entry is read because the gamble deck's own price calls come earlier in the log.
  EXPECT_EQ(sentOf(kPrice).back().data,
            Json({{"service", "rare_premium_set"}, {"code", "elf_elder"}, {"heroId", 1002}}));
  while (auto top = WindowManager::topModalWindow()) top->dispose();

  // Nothing on sale: the invitation leads to the appearance editor for the tab's hero.
  auto selector = std::dynamic_pointer_cast<HeroOptionList>(page->heroList(MarketPage::kOutfitTab));
  ASSERT_TRUE(selector && !selector->rows().empty());
  // The last row is Bram's, matching the order of the reply. Choosing him again still reloads the
  // outfits, and the call goes out within choose itself, as no advance comes before the count.
  selector->choose(*selector->rows().back());
  ASSERT_EQ(sentOf(kOutfits).size(), 2u);
  reply(sentOf(kOutfits)[1], true, Json::array());
  advanceMs(100);
  auto invitation =
      std::dynamic_pointer_cast<CustomizeHeroMarketButton>(page->grid(MarketPage::kOutfitTab)->items().at(0));
  ASSERT_TRUE(invitation);
  click(invitation->interactionClip());
  advanceMs(500);
  EXPECT_EQ(lobby.opened, "EditHero");
  // The editor receives the hero of the outfit tab's selector, as the very instance the manager
  // holds.
  EXPECT_EQ(lobby.params.getObject<Hero>("hero"), hero(1002));
}

}  // namespace
}  // namespace qv
