/*
 * Checks how a ColumnLayout divides its width among fixed, fractional and automatic columns, and
 * how items take their column's place and size. The layouts are configured, filled with boxes and
 * then run through doSize, which settles widths and positions; doWrap follows where the resulting
 * height is of interest. The last test works on Column alone, covering its width rule and its JSON
 * form.
 */
#include "ui/layout/ColumnLayout.h"

#include <gtest/gtest.h>

#include "LayoutTestSupport.h"

namespace qv {
namespace {

using test::box;

TEST(ColumnLayout, ResolvesFixedPercentAndAutomaticColumns) {
  struct Case {
    const char* name;
    double width, spacing;
    std::vector<std::optional<Size>> widths;
    int items;
    std::vector<double> expectedWidths, expectedX;
  };
  // Spacing comes off before the shares are taken. In the first row 400 - 2 × 10 leaves 380, so
  // 50% is 190 and the automatic column gets 380 - 120 - 190 = 70. The x positions add the spacing
  // back: 120 + 10 = 130 and 130 + 190 + 10 = 330.
  const Case cases[] = {
      {"120, 50%, auto with spacing 10",
       400,
       10,
       {Size(120), Size("50%"), std::nullopt},
       3,
       {120, 190, 70},
       {0, 130, 330}},
      {"no specs: one automatic column per item", 300, 0, {}, 2, {150, 150}, {0, 150}},
      {"0.5 equals 50%", 200, 0, {Size(0.5), Size("50%")}, 2, {100, 100}, {0, 100}},
      {"more columns than items: the spare column does not advance",
       300,
       0,
       {Size(100), Size(100), Size(100)},
       2,
       {100, 100, 100},
       {0, 100}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ColumnLayout::Config config;
    config.width = c.width;
    config.columnSpacing = c.spacing;
    for (const auto& w : c.widths) config.columns.push_back({.width = w});
    auto layout = ColumnLayout::create(config);
    // The boxes have no width of their own, so any width found later was set by the layout.
    for (int i = 0; i < c.items; ++i) layout->add(box(0, 20));
    layout->doSize();
    ASSERT_EQ(layout->columns().size(), c.expectedWidths.size());
    for (std::size_t i = 0; i < c.expectedWidths.size(); ++i)
      EXPECT_DOUBLE_EQ(layout->columns()[i]->width(), c.expectedWidths[i]) << "column " << i;
    // Item i sits in column i in these cases. The row with a spare column lists only two
    // positions, because only items are placed.
    for (std::size_t i = 0; i < c.expectedX.size(); ++i) {
      EXPECT_EQ(layout->items()[i]->x(), c.expectedX[i]) << "item " << i;
      EXPECT_DOUBLE_EQ(layout->items()[i]->width(), c.expectedWidths[i]);
    }
  }
}

TEST(ColumnLayout, HeightGrowsToTheLowestColumnUnlessConstrained) {
  ColumnLayout::Config config;
  config.width = 200;
  config.columns = {{.width = Size(100)}, {.width = Size(100), .paddingTop = 15}};
  auto layout = ColumnLayout::create(config);
  layout->add(box(0, 40));
  layout->add(box(0, 30));
  layout->doSize();
  layout->doWrap();
  EXPECT_EQ(layout->items()[1]->y(), 15);
  // The second column reaches 15 + 30 = 45, lower than the 40 of the first, and so decides the
  // height.
  EXPECT_EQ(layout->height(), 45);

  config.constrainHeight = true;
  config.height = 80;
  auto constrained = ColumnLayout::create(config);
  constrained->add(box(0, 40));
  constrained->doSize();
  constrained->doWrap();
  // A constrained height works downwards as well: the 40-high item is stretched to the configured
  // 80 instead of the layout shrinking to it.
  EXPECT_EQ(constrained->items()[0]->height(), 80);
  EXPECT_EQ(constrained->height(), 80);
}

TEST(Column, WidthRuleAndDataForm) {
  Column fixed({.width = Size(100)});
  EXPECT_FALSE(fixed.autoWidth());
  EXPECT_EQ(fixed.width(), 100);
  Column none;
  EXPECT_TRUE(none.autoWidth());
  Column zero({.width = Size(0)});
  // An explicit 0 must stay distinct from a missing width. As a fraction it resolves to 0, while
  // the automatic column beside it takes the whole 300.
  EXPECT_TRUE(zero.percentWidth()) << "an explicit 0 is a fraction of nothing";
  std::vector<std::shared_ptr<Column>> columns{std::make_shared<Column>(zero), std::make_shared<Column>()};
  Column::resolveWidths(columns, 300);
  EXPECT_EQ(columns[0]->width(), 0);
  EXPECT_EQ(columns[1]->width(), 300);

  auto config = Column::configFromJson({{"width", "21%"},
                                        {"dataIndex", "name"},
                                        {"header", "Name"},
                                        {"html", true},
                                        {"link", {{"param", "id"}}},
                                        {"drop", 1},
                                        {"align", "right"},
                                        {"size", 15}});
  Column parsed(config);
  EXPECT_DOUBLE_EQ(parsed.pw(), 0.21);
  EXPECT_EQ(parsed.dataIndex(), "name");
  EXPECT_TRUE(parsed.html());
  ASSERT_TRUE(parsed.link());
  EXPECT_EQ(parsed.link()->param, "id");
  // Nothing in the JSON asks for an underline; the link brings it.
  EXPECT_TRUE(parsed.textFormat().underline);
  EXPECT_EQ(parsed.textFormat().size, 15);
  EXPECT_EQ(parsed.textFormat().align, "right");
  // The JSON number 1 is read as true.
  EXPECT_TRUE(config.drop);
}

}  // namespace
}  // namespace qv
