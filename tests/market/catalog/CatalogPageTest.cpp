/*
 * Runs the catalog page against scripted replies, from its two filter calls to the lists on its
 * tabs. The page sends both filter calls on opening and builds its tabs only when both are
 * answered, even if one fails; the shown tab then loads its list with the chosen filters.
 * openWithFilters takes a test past that first stage, so it can go straight to the list calls. The
 * tests check when each list is requested, what the filters send, and what happens to a reply that
 * a filter change has overtaken.
 */
#include "market/catalog/CatalogPage.h"

#include <gtest/gtest.h>

#include "CatalogFixture.h"
#include "core/store/RpcStore.h"
#include "market/catalog/CatalogAchievement.h"
#include "market/catalog/CatalogCard.h"
#include "ui/controls/ComboField.h"
#include "ui/layout/Layout.h"
#include "ui/paging/PagingPanel.h"
#include "ui/scroll/ComboFieldList.h"
#include "ui/windows/TabbedWindow.h"

namespace qv {
namespace {

constexpr const char* kCardFilters = "catalog:getCardFilters";
constexpr const char* kComboFilters = "catalog:getComboFilters";
constexpr const char* kCards = "catalog:getCardsList";
constexpr const char* kCombos = "catalog:getCombosList";
constexpr const char* kAchievements = "catalog:getAchievementsList";

class CatalogPageTest : public test::CatalogTest {
 protected:
  // Set before a page exists, because the page size checked below, ten cards, is the one for a
  // desktop.
  CatalogPageTest() { context().mutableDevice().setDesktop(true); }
  // A derived destructor runs before the base members go, so the page can still fade out while the
  // scripted link and the context exist.
  ~CatalogPageTest() override {
    if (page) page->close();  // the window fades out, then the page is destroyed
    advanceMs(1000);
  }
  void open() {
    page = std::make_shared<CatalogPage>(BasePage::Config{.name = CatalogPage::kName});
    page->displayPage();
    advanceMs(500);
  }
  void openWithFilters() {
    open();
    // Both calls need an answer here: with one left open the page would go on waiting and have no
    // tabs.
    reply(sentOf(kCardFilters)[0], true, cardFilters());
    reply(sentOf(kComboFilters)[0], true, comboFilters());
    advanceMs(1000);
  }
  static Json cardFilters() {
    // The hero class comes last on purpose: the page reverses this list, so "Hero", id 5, becomes
    // the first option and the default.
    return {{"cardClass",
             {{{"id", 1}, {"code", "attack"}, {"name", "Attack"}},
              {{"id", 5}, {"code", "hero"}, {"name", "Hero"}}}},
            {"race", {{{"id", 2}, {"code", "human"}, {"name", "Human"}}}},
            {"characterClass", {{{"id", 3}, {"code", "mystic"}, {"name", "Mystic"}}}}};
  }
  static Json comboFilters() {
    return {{"comboSize",
             {{{"code", "combo_size_2"}, {"name", "Two"}}, {{"code", "combo_size_3"}, {"name", "Three"}}}},
            {"comboType", {{{"id", 2}, {"code", "defence"}, {"name", "Defence"}}}}};
  }
  static void choose(const std::shared_ptr<ComboField>& field, int index) {
    field->setSelectedIndex(index);
    field->dispatchChange();
  }
  static Json cards(int count) {
    // The ids count up from 400, so the rows of one reply are distinct cards.
    Json rows = Json::array();
    for (int i = 0; i < count; ++i) rows.push_back(cardRow(400 + i, "Card " + std::to_string(i)));
    return rows;
  }

  std::shared_ptr<CatalogPage> page;
};

TEST_F(CatalogPageTest, OpensOnTheCardsWithTheLastCardClassAndLoadsEachTabOnItsFirstShowing) {
  open();
  EXPECT_EQ(sentOf(kCardFilters).size(), 1u) << "both filter calls at once";
  EXPECT_EQ(sentOf(kComboFilters).size(), 1u);
  EXPECT_FALSE(page->tabs()) << "the window waits for the filters";
  reply(sentOf(kCardFilters)[0], true, cardFilters());
  // The card filters still work after this failure, and the window opens all the same.
  reply(sentOf(kComboFilters)[0], false);  // a failed filter call leaves its fields empty
  advanceMs(1000);
  ASSERT_TRUE(page->tabs());
  EXPECT_EQ(page->tabs()->selectedTab(), CatalogPage::kCardsTab);
  EXPECT_EQ(page->filter("cardClass")->optionLabel(), "Hero") << "the card classes in reverse order";
  EXPECT_EQ(page->filter("race")->list()->length(), 3) << "all, common and the race";
  ASSERT_EQ(sentOf(kCards).size(), 1u);
  // Keys are compared as spelled, "characterClasId" included, and the id 5 of the reply travels as
  // the text "5".
  EXPECT_EQ(sentOf(kCards)[0].data,
            (Json{{"cardClassId", "5"}, {"raceId", nullptr}, {"characterClasId", nullptr}}));
  EXPECT_TRUE(sentOf(kCombos).empty());
  reply(sentOf(kCards)[0], true, cards(23));
  advanceMs(1000);
  // 23 cards fill two pages of ten and a third with three, so the last index, counted from 0, is
  // 2.
  EXPECT_EQ(page->list(CatalogPage::kCardsTab)->lastPageIndex(), 2) << "ten cards a page on a desktop";
  EXPECT_TRUE(
      std::dynamic_pointer_cast<CatalogCard>(page->list(CatalogPage::kCardsTab)->itemLayout()->items()[0]));

  page->tabs()->selectTab(CatalogPage::kCombosTab);
  advanceMs(100);
  ASSERT_EQ(sentOf(kCombos).size(), 1u);
  EXPECT_EQ(sentOf(kCombos)[0].data, (Json{{"comboSize", nullptr}, {"comboTypeId", nullptr}}));
  page->tabs()->selectTab(CatalogPage::kAchievementsTab);
  advanceMs(100);
  ASSERT_EQ(sentOf(kAchievements).size(), 1u);
  reply(sentOf(kAchievements)[0], true,
        Json::array({{{"id", 1},
                      {"code", "veteran"},
                      {"name", "Veteran"},
                      {"description", "Reach level 10."},
                      {"image", "/data/achievement/veteran.png"}}}));
  advanceMs(1000);
  auto entry = std::dynamic_pointer_cast<CatalogAchievement>(
      page->list(CatalogPage::kAchievementsTab)->itemLayout()->items()[0]);
  ASSERT_TRUE(entry);
  EXPECT_GE(entry->height(), CatalogPictureEntry::kPictureHeight);
  // The combos call has had no answer yet, so this also shows that coming back to a tab whose load
  // still runs sends no second call.
  page->tabs()->selectTab(CatalogPage::kCombosTab);
  page->tabs()->selectTab(CatalogPage::kAchievementsTab);
  advanceMs(100);
  // One call for each of the two tabs makes 2; a repeated load of either would raise the sum.
  EXPECT_EQ(sentOf(kCombos).size() + sentOf(kAchievements).size(), 2u) << "kept for later visits";
}

// The all choice goes out as null, the common choice as the text "null", an id as its decimal
// text; a filter changed while the list loads is sent when that load ends and the older reply
// never reaches the list.
TEST_F(CatalogPageTest, AFilterChangedDuringALoadIsSentAfterItWithTheLatestValues) {
  openWithFilters();
  ASSERT_EQ(sentOf(kCards).size(), 1u);
  // Both lists begin with all at 0 and common at 1, so index 2 is the first entry from the server.
  choose(page->filter("race"), 1);            // common, while the first load runs
  choose(page->filter("characterClass"), 2);  // Mystic
  // Two changes during one load lead to a single further call, which carries both.
  EXPECT_EQ(sentOf(kCards).size(), 1u);
  reply(sentOf(kCards)[0], true, cards(3));
  advanceMs(100);
  EXPECT_FALSE(page->store(CatalogPage::kCardsTab)->dataReady()) << "the stale reply is dropped";
  ASSERT_EQ(sentOf(kCards).size(), 2u);
  EXPECT_EQ(sentOf(kCards)[1].data,
            (Json{{"cardClassId", "5"}, {"raceId", "null"}, {"characterClasId", "3"}}));
  reply(sentOf(kCards)[1], true, cards(1));
  advanceMs(100);
  // One row, from the second reply; the three rows of the first would show here had they been
  // kept.
  EXPECT_EQ(page->store(CatalogPage::kCardsTab)->length(), 1);
  choose(page->filter("race"), 0);
  EXPECT_EQ(sentOf(kCards).size(), 3u) << "nothing runs: sent at once";
  EXPECT_EQ(sentOf(kCards)[2].data["raceId"], nullptr);
  reply(sentOf(kCards)[2], true, Json::array());
  advanceMs(100);
  // The last index is one less than the number of pages, so no pages gives -1.
  EXPECT_EQ(page->list(CatalogPage::kCardsTab)->lastPageIndex(), -1) << "an empty reply shows an empty list";
}

}  // namespace
}  // namespace qv
