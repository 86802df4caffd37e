/*
 * Drives the paging panels from records to visible page: a store is cut into pages, a strip of
 * buttons and swipes choose the current one, and its slice goes to an item layout, a grid or a
 * text panel. Page indices count from zero throughout. Panels are laid out onto a layer before the
 * tests look at items or send pointer input. The last test compares a drawn quest list with a
 * stored image.
 */
#include "ui/paging/PagingPanel.h"

#include <gtest/gtest.h>

#include "../scroll/ScrollFixture.h"
#include "platform/text/TextField.h"
#include "support/render/RenderToPng.h"
#include "ui/content/TextPanel.h"
#include "ui/layout/ListLayout.h"
#include "ui/paging/PageButton.h"
#include "ui/paging/PageContainerPanel.h"
#include "ui/paging/PagingGridPanel.h"
#include "ui/paging/PagingTextPanel.h"
#include "ui/scroll/ScrollableLayout.h"

namespace qv {
namespace {

class PagingPanelTest : public test::ScrollFixture {
 protected:
  // Records carry their own index as "n", from 0 to count - 1.
  static Json records(int count) {
    Json list = Json::array();
    for (int i = 0; i < count; ++i) list.push_back({{"n", i}});
    return list;
  }
  // The record is ignored: any item becomes a 200 x 30 block, so five of them need 150 of the
  // panel's 400 units in height.
  static DataItems blocks() {
    return {.itemConstructor = [](const Params&) -> std::shared_ptr<Component> { return block(200, 30); }};
  }
  // Size, data and items in the given config are overwritten here; a caller can usefully set the
  // rest, such as pageSize or defaultToLastPage. The panel comes back already laid out.
  std::shared_ptr<PagingPanel> make(Json data, PagingPanel::Config config = {}) {
    config.width = 600;
    config.height = 400;
    config.data = std::move(data);
    config.items = blocks();
    auto panel = PagingPanel::create(config);
    panel->doLayoutTo(layer);
    return panel;
  }
  // Reads the page indices off the buttons. The static cast relies on the strip holding nothing
  // but PageButton items.
  static std::vector<int> strip(const PagingPanelAbstract& panel) {
    std::vector<int> pages;
    for (const auto& item : panel.pageButtonsList()->items())
      pages.push_back(std::static_pointer_cast<PageButton>(item)->pageIndex());
    return pages;
  }
  // Drags in five equal steps from a point inside the page container and releases at the end, so
  // dx = -60 moves 12 units left at a time. A negative dx asks for the next page, a positive one
  // for the previous.
  void swipe(const PagingPanelAbstract& panel, double dx) {
    auto origin = panel.pageContainer()->graphic()->localToGlobal({100, 100});
    press(origin.x, origin.y);
    for (int i = 1; i <= 5; ++i) moveTo(origin.x + dx * i / 5, origin.y);
    releaseAt(origin.x + dx, origin.y);
  }
};

TEST(PagingStrip, ShowsTheFirstAndLastThreeAndTwoAroundTheCurrentPage) {
  struct Case {
    int pages, current;
    std::vector<int> shown;
  };
  // The three groups are merged without duplicates. With 20 pages at 10 they are 0-2, 8-12 and
  // 17-19; with 8 pages at 0 the group around the current page falls into the first three, which
  // leaves a gap at 3 and 4.
  const Case cases[] = {
      {7, 3, {0, 1, 2, 3, 4, 5, 6}},
      {8, 0, {0, 1, 2, 5, 6, 7}},
      {20, 10, {0, 1, 2, 8, 9, 10, 11, 12, 17, 18, 19}},
      {0, 0, {}},
  };
  for (const auto& c : cases)
    EXPECT_EQ(PagingPanelAbstract::visiblePages(c.pages, c.current), c.shown)
        << c.pages << " pages at " << c.current;
}

TEST_F(PagingPanelTest, SlicesRecordsIntoPagesAndSelectsByButton) {
  auto panel = make(records(12));
  EXPECT_EQ(panel->pageSize(), 5);
  // Twelve records at the default size of 5 make pages of 5, 5 and 2, so the last index is 2.
  EXPECT_EQ(panel->lastPageIndex(), 2);
  EXPECT_EQ(strip(*panel), (std::vector<int>{0, 1, 2}));
  EXPECT_EQ(panel->itemLayout()->length(), 5);
  EXPECT_TRUE(std::static_pointer_cast<Button>(panel->pageButtonsList()->items()[0])->active());

  auto third = std::static_pointer_cast<PageButton>(panel->pageButtonsList()->items()[2]);
  // The click goes through the stage at a point inside the button, which also tests that the
  // button can be hit where it is drawn.
  auto centre = third->graphic()->localToGlobal({20, 20});
  stage->pointerMove(centre.x, centre.y);
  stage->pointerDown(centre.x, centre.y);
  stage->pointerUp(centre.x, centre.y);
  EXPECT_EQ(panel->curPageIndex(), 2);
  EXPECT_EQ(panel->itemLayout()->length(), 2) << "the third page holds the last two records";
  // The button is read from the strip again, so the check holds even if turning the page rebuilt
  // the strip.
  EXPECT_TRUE(std::static_pointer_cast<Button>(panel->pageButtonsList()->items()[2])->active());

  panel->store()->setData(records(12));
  EXPECT_EQ(panel->curPageIndex(), 0) << "a reload returns to the default page";
}

TEST_F(PagingPanelTest, EmptyStoresAndPageSizeZero) {
  PagingPanel::Config zero;
  zero.pageSize = 0;
  auto panel = make(Json::array(), zero);
  // A page size of 0 falls back to 5, which keeps the page division valid. An empty store has -1
  // as its last page index, not 0.
  EXPECT_EQ(panel->pageSize(), 5);
  EXPECT_EQ(panel->lastPageIndex(), -1);
  EXPECT_TRUE(strip(*panel).empty());
  EXPECT_EQ(panel->itemLayout()->length(), 0);

  PagingPanel::Config last;
  last.defaultToLastPage = true;
  auto atEnd = make(records(11), last);
  // Eleven records make pages of 5, 5 and 1, so the panel opens at index 2 with a single item.
  EXPECT_EQ(atEnd->curPageIndex(), 2);
  EXPECT_EQ(atEnd->itemLayout()->length(), 1);
}

TEST_F(PagingPanelTest, SwipesTurnPagesWithinTheRange) {
  auto panel = make(records(12));
  swipe(*panel, 60);
  EXPECT_EQ(panel->curPageIndex(), 0) << "no page before the first";
  swipe(*panel, -60);
  EXPECT_EQ(panel->curPageIndex(), 1);
  swipe(*panel, -60);
  // The swipe before this one reached page 2, the last; this one has nowhere to go.
  swipe(*panel, -60);
  EXPECT_EQ(panel->curPageIndex(), 2) << "no page after the last";
  // A swipe to the right would turn back to page 1 if it counted, so staying on page 2 shows that
  // 30 units are too few.
  swipe(*panel, 30);
  EXPECT_EQ(panel->curPageIndex(), 2) << "40 units or less is no swipe";
}

TEST_F(PagingPanelTest, TheSwipedPageFollowsTheFingerAndGlidesBackAfterTheTurn) {
  auto panel = make(records(12));
  auto page = panel->pageContainer()->graphic();
  // Taken before the press, as the resting position that the page must return to.
  const double home = page->x();
  auto origin = page->localToGlobal({100, 100});
  press(origin.x, origin.y);
  for (int i = 1; i <= 3; ++i) moveTo(origin.x - 10 * i, origin.y);
  EXPECT_LT(page->x(), home) << "the page follows the finger";
  // Carries the same drag on from 30 to 60 units, past the 40 that a turn needs.
  for (int i = 4; i <= 6; ++i) moveTo(origin.x - 10 * i, origin.y);
  releaseAt(origin.x - 60, origin.y);
  EXPECT_EQ(panel->curPageIndex(), 1);
  // The turn happens at the release, but the page still needs time to glide home.
  frame(40);
  EXPECT_DOUBLE_EQ(page->x(), home) << "and glides back";
}

TEST_F(PagingPanelTest, PagedGridHandsThePageToItsGrid) {
  PagingGridPanel::Config config;
  config.width = 600;
  config.height = 400;
  config.data = records(7);
  config.columns = Json::array({{{"dataIndex", "n"}, {"header", "N"}}});
  config.pageSize = 3;
  auto panel = PagingGridPanel::create(config);
  panel->doLayoutTo(layer);
  // Seven records at size 3 make pages of 3, 3 and 1. The grid's own store holds just the current
  // slice, so its length follows the selected page.
  EXPECT_EQ(panel->grid()->store()->length(), 3);
  EXPECT_EQ(panel->grid()->columns().size(), 1u) << "the grid carries the paging store's columns";
  panel->selectPage(2);
  EXPECT_EQ(panel->grid()->store()->length(), 1);
}

TEST_F(PagingPanelTest, PagedTextStartsAtTheLastPageBottomAndTakesALiveTail) {
  // At 50 lines a page, 120 lines make pages of 50, 50 and 20, so page 2 starts with "Turn 100:".
  Json lines = Json::array();
  for (int i = 0; i < 120; ++i) lines.push_back("Turn " + std::to_string(i) + ": the orc strikes for 3.");
  PagingTextPanel::Config config;
  config.width = 500;
  config.height = 200;
  config.data = lines;
  config.pageSize = 50;
  config.defaultToLastPage = true;
  auto panel = PagingTextPanel::create(config);
  panel->doLayoutTo(layer);
  EXPECT_EQ(panel->curPageIndex(), 2);
  // Searching backwards from position 0 can only match at the very start, so this is a "starts
  // with" check.
  EXPECT_EQ(panel->textPanel()->text().rfind("Turn 100:", 0), 0u) << "the last page holds the last 20 lines";
  EXPECT_NEAR(panel->scroller()->scrollBar()->scrollPercentage(), 100, 1e-9)
      << "the view starts at the bottom";
  panel->appendHtmlText("\nTurn 120: victory.");
  EXPECT_NE(panel->textPanel()->text().find("victory"), std::string::npos);
  EXPECT_EQ(panel->store()->length(), 120) << "the tail is not added to the store";
  // The view was at the bottom before the tail arrived and must still be there with the longer
  // text.
  EXPECT_NEAR(panel->scroller()->scrollBar()->scrollPercentage(), 100, 1e-9);

  // This panel is not laid out, so its text panel does not hold the configured lines yet and the
  // appended text stands alone.
  auto unrendered = PagingTextPanel::create(config);
  unrendered->appendHtmlText("x");
  EXPECT_EQ(unrendered->textPanel()->text(), "x") << "the text changes before rendering too";
}

// A quest row as the campaign screens list them.
std::shared_ptr<Component> questRow(const Params& record) {
  auto row = Panel::create({.width = 540, .height = 46});
  // Added before the text fields, so the plate is drawn beneath them.
  auto plate = UiSkins::instantiate("DarkPanel");
  plate->setWidth(540);
  plate->setHeight(46);
  row->graphic()->addChild(plate);
  auto title = TextField::create();
  title->setDefaultTextFormat({.font = "Georgia", .size = 16, .color = 0xEBA331, .bold = true});
  title->setSelectable(false);
  title->setWidth(360);
  title->setHeight(24);
  title->setText(record.getString("title"));
  title->setPosition(16, 12);
  row->graphic()->addChild(title);
  auto reward = TextField::create();
  reward->setDefaultTextFormat({.font = "Verdana", .size = 13, .color = 0xDFC081, .align = TextAlign::Right});
  reward->setSelectable(false);
  reward->setWidth(140);
  reward->setHeight(20);
  reward->setText(record.getString("reward"));
  // The title ends at 16 + 360 = 376, just before this field. The reward ends at 384 + 140 = 524,
  // which leaves the same 16 units at the right edge as the title has at the left.
  reward->setPosition(384, 15);
  row->graphic()->addChild(reward);
  return row;
}

TEST_F(PagingPanelTest, GoldenPagedList) {
  context_.mutableDevice().setDesktop(false);  // the shipped build's page strip
  auto root = framedScene();
  const char* titles[] = {"The Ashen Road",      "Wolves of Karn",   "A Debt in Silver", "The Drowned Bell",
                          "Orc Tithe",           "Embers of Varn",   "The Last Warden",  "Salt and Iron",
                          "Night at Greyhollow", "The Seventh Seal", "Crown of Thorns",  "Riders of Dusk"};
  Json quests = Json::array();
  // The titles array has exactly 12 entries, matching this loop bound; change both together.
  // Rewards rise by 35, so the page shown, records 4 to 7, reads 260 to 365 gold.
  for (int i = 0; i < 12; ++i)
    quests.push_back({{"title", titles[i]}, {"reward", std::to_string(120 + i * 35) + " gold"}});
  PagingPanel::Config config;
  config.x = 40;
  config.y = 30;
  config.width = 560;
  config.height = 300;
  config.data = quests;
  config.pageSize = 4;
  config.items = {.itemConstructor = questRow};
  ListLayout::Config list;
  list.marginInside = 8;
  config.itemLayout = ListLayout::create(list);
  auto panel = PagingPanel::create(config);
  panel->doLayoutTo(root);
  // The middle of three pages, so the image shows a current button with neighbours on both sides.
  panel->selectPage(1);

  // A change to the texts, sizes or colours above alters the picture and needs a new stored image.
  EXPECT_TRUE(matchesScene(*root, "ui/paging/golden", "paging"));
}

}  // namespace
}  // namespace qv
