/*
 * Opens a card's info window through the catalog fixture and steers it by answering its server
 * calls one at a time and moving time on with advanceMs. Opening sends the filter call; the combos
 * call goes out once the combos tab is chosen, and later filter changes send further ones. The
 * tests therefore answer the filters first, choose the tab, then take calls by their index in
 * sentOf. They cover the two tabs, filter changes made while a load runs, the rule that one such
 * window is open at a time, and the look of both tabs.
 */
#include "hud/info/CardInfoWindow.h"

#include <gtest/gtest.h>

#include "CatalogFixture.h"
#include "core/store/RpcStore.h"
#include "hud/closeup/CardCloseupWithInfo.h"
#include "hud/info/CardParamPanel.h"
#include "market/catalog/CatalogCombo.h"
#include "platform/display/MouseEvent.h"
#include "platform/text/TextField.h"
#include "support/render/RenderToPng.h"
#include "ui/controls/ComboField.h"
#include "ui/layout/Layout.h"
#include "ui/paging/PagingPanel.h"
#include "ui/scroll/ComboFieldList.h"
#include "ui/skin/SkinParts.h"
#include "ui/tabs/TabPanel.h"

namespace qv {
namespace {

constexpr const char* kFilters = "catalog:getComboFiltersForCard";
constexpr const char* kCombos = "catalog:getCombosForCard";

class CardInfoWindowTest : public test::CatalogTest {
 protected:
  std::shared_ptr<CardInfoWindow> openFor(int id, const std::string& name) {
    auto window = CardInfoWindow::open(std::make_shared<Card>(cardRow(id, name)));
    // The opening gets a full second to finish, so the tests start from a window at rest with its
    // filter call already sent.
    advanceMs(1000);
    return window;
  }
  // Sizes are known by their code and types by their id, and the requests carry the same values.
  // The sizes come with 3 before 2, so index 1 yields "3" only if the window keeps the order of
  // the reply.
  static Json filters() {
    return {{"comboSize", {{{"code", "3"}, {"name", "Three cards"}}, {{"code", "2"}, {"name", "Two cards"}}}},
            {"comboType", {{{"id", 7}, {"code", "fire"}, {"name", "Fire"}}}}};
  }
  static void choose(const std::shared_ptr<ComboField>& field, int index) {
    // The index is set before the change is raised, so whoever handles the change reads the new
    // choice.
    field->setSelectedIndex(index);
    field->dispatchChange();
  }
};

TEST_F(CardInfoWindowTest, OpensOnTheAttributesAndLoadsTheCombosWhenTheirTabIsFirstChosen) {
  auto window = openFor(201, "Fireball");
  EXPECT_EQ(SkinParts::find<TextField>(window->skin(), "heading")->text(), "About Fireball");
  ASSERT_EQ(window->attributeRows().size(), 4u) << "one row per attribute of the card";
  std::vector<std::string> headers;
  for (const auto& row : window->attributeRows())
    headers.push_back(std::dynamic_pointer_cast<CardParamPanel>(row)->text("paramHeader"));
  EXPECT_EQ(headers,
            (std::vector<std::string>{"Energy cost (3):", "Damage (5):", "Duration (2):", "Poison (2):"}));

  ASSERT_EQ(sentOf(kFilters).size(), 1u);
  EXPECT_EQ(sentOf(kFilters)[0].data, (Json{{"cardId", 201}}));
  EXPECT_EQ(window->comboSize()->optionLabel(), "Loading ...");
  reply(sentOf(kFilters)[0], true, filters());
  EXPECT_EQ(window->comboSize()->optionLabel(), "All") << "the first option, chosen without a change";
  // The reply holds one type; the leading "All" entry makes it two.
  EXPECT_EQ(window->comboType()->list()->length(), 2);
  EXPECT_TRUE(sentOf(kCombos).empty()) << "nothing loads before the tab is chosen";

  window->tabs()->setSelectedTab(CardInfoWindow::kCombosTab);
  // The load is looked for after a short wait, not in the same step as the choice of the tab.
  advanceMs(100);
  ASSERT_EQ(sentOf(kCombos).size(), 1u);
  EXPECT_EQ(sentOf(kCombos)[0].data, (Json{{"cardId", 201}, {"heroId", nullptr}})) << "no hero selected";
  reply(sentOf(kCombos)[0], true, Json::array({comboRow(3), comboRow(2)}));
  advanceMs(1000);
  ASSERT_TRUE(window->combosList());
  // Two combos at one a page fill pages 0 and 1, and the layout holds the entry of the current
  // page alone.
  EXPECT_EQ(window->combosList()->lastPageIndex(), 1) << "one combo a page";
  ASSERT_EQ(window->combosList()->itemLayout()->length(), 1);
  EXPECT_TRUE(std::dynamic_pointer_cast<CatalogCombo>(window->combosList()->itemLayout()->items()[0]));

  window->goBack();
  EXPECT_FALSE(window->closed()) << "the back key does nothing";
  // This class has no teardown of its own, so each test closes its window and lets the closing run
  // out before the fixture goes.
  window->close();
  advanceMs(1000);
}

TEST_F(CardInfoWindowTest, AFilterChangedDuringALoadIsLoadedWhenThatLoadEnds) {
  auto window = openFor(201, "Fireball");
  reply(sentOf(kFilters)[0], true, filters());
  window->tabs()->setSelectedTab(CardInfoWindow::kCombosTab);
  advanceMs(100);
  ASSERT_EQ(sentOf(kCombos).size(), 1u);
  // Index 0 is "All", so index 1 is the first entry of the reply.
  choose(window->comboSize(), 1);  // "Three cards" while the first load runs
  choose(window->comboType(), 1);  // "Fire"
  EXPECT_EQ(sentOf(kCombos).size(), 1u) << "one load at a time";
  reply(sentOf(kCombos)[0], true, Json::array({comboRow(2)}));
  advanceMs(100);
  // sentOf returns a vector by value, so a list taken earlier does not grow. It has to be fetched
  // again after each step that may send.
  auto calls = sentOf(kCombos);
  ASSERT_EQ(calls.size(), 2u) << "the filters shown are loaded once the running load has ended";
  EXPECT_EQ(calls[1].data,
            (Json{{"cardId", 201}, {"heroId", nullptr}, {"comboSize", "3"}, {"comboTypeId", 7}}));

  reply(calls[1], false);  // a failed load keeps what the list shows
  advanceMs(100);
  // This load leaves with "All" sizes but still with "Fire", as the type changes only on the next
  // line. That later change is why a fourth call must follow, with both filters cleared.
  choose(window->comboSize(), 0);  // loads at once: nothing runs
  choose(window->comboType(), 0);  // waits for that load
  calls = sentOf(kCombos);
  ASSERT_EQ(calls.size(), 3u);
  reply(calls[2], true, Json::array());
  advanceMs(100);
  calls = sentOf(kCombos);
  ASSERT_EQ(calls.size(), 4u);
  EXPECT_EQ(calls[3].data["comboSize"], nullptr) << "\"All\" filters nothing";
  EXPECT_EQ(calls[3].data["comboTypeId"], nullptr);
  window->close();
  advanceMs(1000);
}

TEST_F(CardInfoWindowTest, ACloseUpsInfoMarkOpensTheWindowAndANewWindowReplacesTheOpenOne) {
  CardCloseup::Config config;
  config.card = std::make_shared<Card>(cardRow(201, "Fireball"));
  auto closeup = CardCloseupWithInfo::open(config);
  advanceMs(1000);
  MouseEvent tap(MouseEvent::kClick, true);
  closeup->infoMark()->dispatchEvent(tap);
  advanceMs(1000);
  // The copied list keeps the first window alive, so it can still be asked whether it closed after
  // the second has taken its place.
  auto shown = CardInfoWindow::openWindows();
  ASSERT_EQ(shown.size(), 1u) << "the info mark opens the card's info window";
  EXPECT_EQ(shown[0]->card(), config.card);
  EXPECT_TRUE(closeup->closed()) << "the same tap closes the close-up";

  auto second = openFor(202, "Ice shard");
  EXPECT_TRUE(shown[0]->closed()) << "one card info window at a time";
  ASSERT_EQ(CardInfoWindow::openWindows().size(), 1u);
  // Compares the pointers: the window left open must be the very one just opened, not merely one
  // for an equal card.
  EXPECT_EQ(CardInfoWindow::openWindows()[0], second);
  second->close();
  advanceMs(1000);
}

TEST_F(CardInfoWindowTest, LooksRightOnBothTabs) {
  auto window = openFor(201, "Fireball");
  // With the filters answered, the combos picture shows their "All" labels and not "Loading ...".
  reply(sentOf(kFilters)[0], true, filters());
  advanceMs(1000);
  const test::RenderOptions options{.width = 1024, .height = 600, .background = 0xFF20242A};
  // Each tab is rendered twice with the same options: once to a named picture, once to a bitmap
  // that is compared with the stored golden one. A wanted change of look needs a new golden
  // picture.
  test::renderToScreens(*uiLayer(), "market/card-info-attributes.png", options);
  EXPECT_TRUE(test::matchesGolden(*test::renderToBitmap(*uiLayer(), options), "market/catalog/golden",
                                  "card-info-attributes"));
  window->tabs()->setSelectedTab(CardInfoWindow::kCombosTab);
  advanceMs(100);
  // Three cards with the second in the stash, so the picture covers both kinds of card.
  reply(sentOf(kCombos)[0], true, Json::array({comboRow(3, {2})}));
  advanceMs(1000);
  test::renderToScreens(*uiLayer(), "market/card-info-combos.png", options);
  EXPECT_TRUE(test::matchesGolden(*test::renderToBitmap(*uiLayer(), options), "market/catalog/golden",
                                  "card-info-combos"));
  window->close();
  advanceMs(1000);
}

}  // namespace
}  // namespace qv
