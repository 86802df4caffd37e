/*
 * Opens a drop-down list for a fake combo field and drives it with pointer events to check its
 * place and size, picking, closing and scrolling. The list takes its position, width and row
 * height from the combo and reports back through it: a pick sets the selected index, announces a
 * change if the row is a new one, and calls closeList, which hides the list. The fixture's open()
 * wires the two together before the layout, and clickRow() turns a row into stage coordinates for
 * a full press and release.
 */
#include "ui/scroll/ComboFieldList.h"

#include <gtest/gtest.h>

#include "ScrollFixture.h"
#include "ui/scroll/ComboFieldOption.h"
#include "ui/scroll/ComboListOwner.h"
#include "ui/scroll/ScrollableLayout.h"

namespace qv {
namespace {

// A combo field as the list sees it.
class FakeCombo : public ComboListOwner {
 public:
  bool dropped() const override { return isDropped; }
  void closeList() override {
    isDropped = false;
    ++closes;
    // The list is held weakly, so the combo does not keep it alive, and closing with no list left
    // just updates the flag and the count.
    if (auto list = this->list.lock()) list->hide();
  }
  int selectedIndex() const override { return selected; }
  void setSelectedIndex(int index) override { selected = index; }
  void dispatchChange() override { ++changes; }
  double globalX() const override { return x; }
  double globalY() const override { return y; }
  double listOffsetX() const override { return 4; }
  double listOffsetY() const override { return 30; }
  double listWidth() const override { return 150; }
  double optionHeight() const override { return rowHeight; }

  double x = 100, y = 100, rowHeight = 22;
  bool isDropped = false;
  int selected = 0, changes = 0, closes = 0;
  std::weak_ptr<ComboFieldList> list;
};

class ComboFieldListTest : public test::ScrollFixture {
 protected:
  std::shared_ptr<ComboFieldList> open(int rows, const std::string& labelPrefix = "Option ") {
    ComboFieldList::Config config;
    config.combo = combo;
    list = ComboFieldList::create(config);
    // Without this link closeList would count the close but leave the list on screen.
    combo->list = list;
    Json records = Json::array();
    for (int i = 0; i < rows; ++i)
      records.push_back({{"value", "v" + std::to_string(i)}, {"label", labelPrefix + std::to_string(i)}});
    list->setOptions(records);
    combo->isDropped = true;
    list->doLayoutTo(layer);
    return list;
  }
  void clickRow(int index) {
    auto row = list->getOptionByIndex(index);
    auto point = row->graphic()->localToGlobal({20, row->height() / 2});
    stage->pointerMove(point.x, point.y);
    stage->pointerDown(point.x, point.y);
    stage->pointerUp(point.x, point.y);
    frame();
  }
  std::shared_ptr<FakeCombo> combo = std::make_shared<FakeCombo>();
  std::shared_ptr<ComboFieldList> list;
};

TEST_F(ComboFieldListTest, OpensBelowTheFieldAndCutsItsHeightAtTheStage) {
  context_.setStage(800, 480);
  combo->y = 270;
  combo->rowHeight = 44;
  open(20);
  // x is 100 + 4 and y is 270 + 30. Twenty rows of 44 need 880 units, but only 480 - 300 = 180 are
  // left below, so the list is cut.
  EXPECT_EQ(list->x(), 104);
  EXPECT_EQ(list->y(), 300);
  EXPECT_EQ(list->height(), 180) << "the room below the list";
  EXPECT_EQ(list->width(), 150);
  EXPECT_TRUE(list->scroller()->scrollBar()->skin()->visible()) << "a cut list scrolls";
}

TEST_F(ComboFieldListTest, AWideListStaysOnTheStage) {
  context_.setStage(800, 480);
  // From 704 even a width of 150 would end at 854, so the list shifts left until its right edge is
  // at 800.
  combo->x = 700;
  open(3, "A rather long option label that needs room ");
  EXPECT_GT(list->width(), 150);
  EXPECT_EQ(list->width(), list->maxOptionWidth() + 15);
  EXPECT_EQ(list->x() + list->width(), 800);
}

TEST_F(ComboFieldListTest, PickingSelectsOnceAndAlwaysCloses) {
  open(3);
  clickRow(0);
  EXPECT_EQ(combo->changes, 0) << "the chosen row again fires no change";
  EXPECT_EQ(combo->closes, 1);
  combo->isDropped = true;
  // closeList hid the list, so it is dropped and shown again before the second pick.
  list->show();
  clickRow(2);
  EXPECT_EQ(combo->selected, 2);
  EXPECT_EQ(combo->changes, 1);
  EXPECT_EQ(combo->closes, 2);
}

TEST_F(ComboFieldListTest, APressOutsideClosesAndOneInsideDoesNot) {
  open(3);
  auto inside = list->getOptionByIndex(1)->graphic()->localToGlobal({10, 5});
  stage->pointerMove(inside.x, inside.y);
  stage->pointerDown(inside.x, inside.y);
  EXPECT_EQ(combo->closes, 0);
  stage->pointerUp(inside.x, inside.y);
  // Releasing over row 1 completes a click, which can already have closed the list, so the state
  // is set back before the press outside.
  combo->isDropped = true;
  combo->closes = 0;
  stage->pointerMove(900, 550);
  stage->pointerDown(900, 550);
  EXPECT_EQ(combo->closes, 1);
  EXPECT_FALSE(combo->dropped());
}

TEST_F(ComboFieldListTest, ADragOverTheRowsScrollsWithoutPicking) {
  context_.setStage(800, 480);
  combo->y = 200;
  combo->rowHeight = 44;
  open(20);
  auto start = list->getOptionByIndex(2)->graphic()->localToGlobal({20, 20});
  press(start.x, start.y);
  // Six steps of 15 carry the pointer 90 units up, over two rows of 44, so this is a drag and not
  // a shaky click.
  for (int i = 1; i <= 6; ++i) moveTo(start.x, start.y - 15 * i);
  releaseAt(start.x, start.y - 90);
  frame(3);
  EXPECT_LT(list->scroller()->scrollArea()->holderY(), 0) << "the rows scrolled";
  EXPECT_EQ(combo->changes, 0);
}

TEST_F(ComboFieldListTest, RemovingRenumbersAndKeepsTheWidestWidth) {
  open(3);
  list->addOption({{"value", "wide"}, {"label", "An option with a much longer label"}});
  int widest = list->maxOptionWidth();
  auto removed = list->removeOption("wide");
  ASSERT_TRUE(removed);
  EXPECT_EQ(list->maxOptionWidth(), widest) << "the width does not shrink until setOptions";
  // Removing the first row leaves v1 and v2, whose indexes drop to 0 and 1.
  list->removeOption("v0");
  EXPECT_EQ(list->length(), 2);
  EXPECT_EQ(list->getOptionByIndex(0)->index(), 0);
  EXPECT_EQ(list->getOptionByIndex(1)->index(), 1);
  EXPECT_EQ(list->getOptionByIndex(1)->value(), "v2");
  EXPECT_EQ(list->removeOption("missing"), nullptr);
  EXPECT_TRUE(list->hasOption("v1"));
  EXPECT_EQ(list->getOptionByLabel("Option 2"), list->getOption("v2"));
  list->setOptions(Json::array({{{"value", "a"}, {"label", "A"}}}));
  EXPECT_LT(list->maxOptionWidth(), widest);
}

}  // namespace
}  // namespace qv
