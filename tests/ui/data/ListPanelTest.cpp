/*
 * Checks that list and matrix panels turn JSON records into components through an item
 * constructor, set them out with the configured gap and replace them when the store gets new data.
 * The first layout, started by doLayoutTo on the fixture's layer, builds the items. After that a
 * store change or an added item takes effect without a further layout call from the test.
 */
#include "ui/data/ListPanel.h"

#include <gtest/gtest.h>

#include "../scroll/ScrollFixture.h"
#include "ui/data/ListPanelEvent.h"
#include "ui/data/MatrixPanel.h"

namespace qv {
namespace {

class ListPanelTest : public test::ScrollFixture {
 protected:
  // Each record becomes a block as high as its "h".
  static DataItems blocks() {
    // A record without "h" becomes a block 10 high. The width is 100 for every record, which
    // settles the column count in the matrix test.
    return {.itemConstructor = [](const Params& config) -> std::shared_ptr<Component> {
      return block(100, config.getNumber("h", 10));
    }};
  }
};

TEST_F(ListPanelTest, BuildsOneItemPerRecordAndRebuildsOnNewData) {
  ListPanel::Config config;
  config.width = 200;
  config.height = 400;
  config.items = blocks();
  config.marginInside = 5;
  config.data = Json::array({{{"h", 20}}, {{"h", 30}}});
  auto panel = ListPanel::create(config);
  std::vector<std::string> notices;
  // Both listeners are attached before the layout, because that is when the items are built and
  // the notices sent.
  auto a = panel->on(ListPanelEvent::ON_ITEM_ADD,
                     [&](ListPanelEvent& e) { notices.push_back(e.item ? "item" : "?"); });
  auto b = panel->on(ListPanelEvent::ON_FILL_LIST, [&](ListPanelEvent& e) {
    notices.push_back(e.listLayout == panel->listLayout() ? "filled" : "?");
  });
  panel->doLayoutTo(layer);
  EXPECT_EQ(notices, (std::vector<std::string>{"item", "item", "filled"}));
  ASSERT_EQ(panel->listLayout()->length(), 2);
  // Taken before the data changes, since the list no longer holds this item afterwards.
  auto first = panel->listLayout()->items()[0];
  // The first block is 20 high and the gap is 5, so the second starts at 25.
  EXPECT_EQ(panel->listLayout()->items()[1]->y(), 25);

  panel->store()->setData(Json::array({{{"h", 40}}}));
  EXPECT_TRUE(first->destroyed()) << "new data replaces the items";
  EXPECT_EQ(panel->listLayout()->length(), 1);

  auto extra = block(100, 15);
  panel->addFirstItem(extra);
  // The added block is 15 high and now comes first, which moves the old one to 15 + 5 = 20.
  EXPECT_EQ(panel->listLayout()->items()[1]->y(), 20) << "a rendered list relays out at once";
  EXPECT_TRUE(extra->rendered());
}

TEST_F(ListPanelTest, MatrixPanelTilesItsRecordsAndFiresFillList) {
  MatrixPanel::Config config;
  config.width = 500;
  config.height = 400;
  config.items = blocks();
  config.marginInside = 10;
  config.data = Json::array({{{"h", 50}}, {{"h", 50}}, {{"h", 50}}, {{"h", 50}}, {{"h", 50}}});
  int filled = 0;
  config.callbacks = NamedCallbacks{{"fillList", CallbackSpec{Callback([&] { ++filled; })}}};
  auto panel = MatrixPanel::create(config);
  panel->doLayoutTo(layer);
  EXPECT_EQ(filled, 1);
  ASSERT_EQ(panel->items().size(), 5u);
  // Four blocks of 100 with three gaps of 10 take 430 of the 500; a fifth would need 540.
  EXPECT_EQ(panel->matrixLayout()->columns(), 4);
  EXPECT_EQ(panel->items()[4]->y(), 60) << "the second row sits one item height and 10 below";
  auto old = panel->items()[0];
  panel->store()->setData(Json::array({{{"h", 50}}}));
  EXPECT_TRUE(old->destroyed());
  EXPECT_EQ(panel->items().size(), 1u);
}

}  // namespace
}  // namespace qv
