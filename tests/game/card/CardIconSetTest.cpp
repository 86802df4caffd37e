/*
 * Checks how a card's attributes become a row of icon cells with labels and tips, and where the
 * cells stand. A set built from an attribute object is inspected through its cells and tips, then
 * rendered into a holder either as separate views or as one bitmap.
 */
#include "game/card/CardIconSet.h"

#include <gtest/gtest.h>

#include "game/card/CardFixture.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Sprite.h"

namespace qv {
namespace {

// Reduces a set to its codes in cell order, so one comparison covers both the choice of attributes
// and their sorting.
class CardIconSetTest : public test::CardFixture {
 protected:
  static std::vector<std::string> codes(const CardIconSet& set) {
    std::vector<std::string> out;
    for (const auto& cell : set.cells()) out.push_back(cell.code);
    return out;
  }
};

// The fixture gives attack, heal and poison the orders 1, 4 and 5. A code with no entry in the
// reference data gets neither a cell nor a tip.
TEST_F(CardIconSetTest, CellsSortByOrderWithSignedLabelsAndTips) {
  CardIconSet set({.attributes = {{"poison", 1}, {"attack", 2}, {"heal", 3}, {"unknown", 9}}});
  EXPECT_EQ(codes(set), (std::vector<std::string>{"attack", "heal", "poison"}));
  EXPECT_EQ(set.cells()[1].label, "+3");
  EXPECT_EQ(set.tips(), (std::vector<std::string>{"Attack (2)", "Heal (+3)", "Poison (-1)"}));
  for (const auto& cell : set.cells())
    EXPECT_FALSE(cell.view->getChildAt(0)->hasFilters()) << "no glow colour";
  CardIconSet glowing({.attributes = {{"heal", 1}}, .iconGlowColor = 0xffcc00});
  EXPECT_TRUE(glowing.cells()[0].view->getChildAt(0)->hasFilters());
}

TEST_F(CardIconSetTest, BaseAttributesAloneGiveNothing) {
  CardIconSet set({.attributes = {{"cost_ep", 3}, {"duration", 2}}, .skipBaseAttributes = true});
  auto holder = Sprite::create();
  EXPECT_TRUE(set.cells().empty());
  EXPECT_TRUE(set.tips().empty());
  // With no cells there is no bitmap to make, so the result is null and the holder must stay
  // untouched.
  EXPECT_EQ(set.renderBitmapTo(*holder), nullptr);
  EXPECT_EQ(holder->numChildren(), 0);
}

TEST_F(CardIconSetTest, EightCellsMakeTwoRowsAndTheBitmapRowStandsFiveLower) {
  Json eight = Json::object();
  for (const char* code : {"attack", "damage", "absorb", "heal", "poison", "duration", "cost_ep"})
    eight[code] = 1;
  // The fixture defines seven attributes, and the eighth is added here before the set is built,
  // because a code without an entry would be dropped.
  data_->setDataItem("card_attribute", "extra",
                     {{"code", "extra"}, {"image", "/icon/heal.png"}, {"sign", ""}, {"order", 8}});
  eight["extra"] = 1;
  CardIconSet set({.attributes = eight, .offsetY = 4});
  auto holder = Sprite::create();
  set.renderTo(*holder);
  ASSERT_EQ(set.cells().size(), 8u);
  // Six cells fit in a row: the cell at index 5 is still at the offset of 4, while index 6 starts
  // again at x 0 and y 4 + 50 = 54.
  EXPECT_EQ(set.cells()[5].view->y(), 4);
  EXPECT_EQ(set.cells()[6].view->y(), 54);
  EXPECT_EQ(set.cells()[6].view->x(), 0);
  // Neighbouring cells overlap by 10, so the step is smaller than a cell's width.
  EXPECT_EQ(set.cells()[1].view->x(), set.cells()[0].view->width() - 10);

  // A new set, since rendering places the views of the set it is called on. Its second row is at 4
  // + 55 = 59.
  CardIconSet flat({.attributes = eight, .offsetY = 4});
  auto bitmap = flat.renderBitmapTo(*holder);
  ASSERT_NE(bitmap, nullptr);
  EXPECT_EQ(flat.cells()[6].view->y(), 59) << "the second row of the bitmap form is 55 below the first";
  CardIconSet doubled({.attributes = eight, .offsetY = 4, .texture = true});
  // The texture option doubles the bitmap's width for the same cells.
  EXPECT_EQ(doubled.renderBitmapTo(*holder)->bitmapData()->width(), bitmap->bitmapData()->width() * 2);
  flat.cleanBitmapFrom(*holder);
  EXPECT_EQ(bitmap->parent(), nullptr);
}

}  // namespace
}  // namespace qv
