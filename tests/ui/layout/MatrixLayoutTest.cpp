/*
 * Tests how a MatrixLayout derives its columns, pitch and own size from the tiles, and in which
 * order it fills the cells. Tiles are added, doSize and doWrap are run, and positions are read
 * back, often as tile centres. The last test puts a filter in front, so that only part of the
 * items get cells.
 */
#include "ui/layout/MatrixLayout.h"

#include <gtest/gtest.h>

#include "LayoutTestSupport.h"
#include "ui/layout/LayoutGrepFilter.h"

namespace qv {
namespace {

using test::box;

// Centres show the cell grid directly, whatever part of its cell a tile covers.
std::vector<double> centresX(const MatrixLayout& layout) {
  std::vector<double> out;
  for (const auto& item : layout.items()) out.push_back(item->x() + item->width() / 2);
  return out;
}
std::vector<double> centresY(const MatrixLayout& layout) {
  std::vector<double> out;
  for (const auto& item : layout.items()) out.push_back(item->y() + item->height() / 2);
  return out;
}

TEST(MatrixLayout, AutomaticColumnsAndSpacing) {
  MatrixLayout::Config config;
  config.width = 500;
  config.marginInside = 10;
  auto layout = MatrixLayout::create(config);
  for (int i = 0; i < 9; ++i) layout->add(box(110, 150));
  layout->doSize();
  layout->doWrap();
  // A tile and its margin need 110 + 10 = 120, which fits four times into 500. Each column is then
  // 125 wide, so the centres start at 62.5 and the fifth tile wraps back there.
  EXPECT_EQ(layout->columns(), 4);
  // The row pitch is the tile height plus the margin, 150 + 10. Nine tiles in four columns make
  // three rows, hence the height of 3 × 160 = 480.
  EXPECT_EQ(layout->spacing(), 160);
  auto xs = centresX(*layout);
  EXPECT_EQ(std::vector<double>(xs.begin(), xs.begin() + 5),
            (std::vector<double>{62.5, 187.5, 312.5, 437.5, 62.5}));
  auto ys = centresY(*layout);
  EXPECT_EQ(ys[0], 75);
  EXPECT_EQ(ys[4], 235);
  EXPECT_EQ(ys[8], 395);
  EXPECT_EQ(layout->height(), 480);
  EXPECT_EQ(layout->width(), 500);
}

TEST(MatrixLayout, OwnWidthInColumnModeSpansTheCells) {
  auto parent = Component::create({.width = 500, .height = 400});
  MatrixLayout::Config config;
  config.marginInside = 10;
  config.padding = {0.0, 10.0};
  auto layout = MatrixLayout::create(config);
  parent->setItem(layout);
  for (int i = 0; i < 4; ++i) layout->add(box(110, 100));
  layout->doSize();
  layout->doWrap();
  EXPECT_EQ(layout->columns(), 4);
  // The parent's 500 less the side padding of 2 × 10 leaves 480, room for four columns of 120;
  // adding the padding again gives 500.
  EXPECT_EQ(layout->width(), 500)
      << "columns × pitch plus padding, not the tiles' widths added to line offsets";
  layout->doWrap();
  EXPECT_EQ(layout->width(), 500) << "a second pass keeps it";
}

TEST(MatrixLayout, NarrowWidthStillGivesOneColumnAndRowModeFillsColumns) {
  MatrixLayout::Config narrow;
  narrow.width = 50;
  auto one = MatrixLayout::create(narrow);
  one->add(box(110, 20));
  one->add(box(110, 20));
  one->doSize();
  one->doWrap();
  // A 110-wide tile does not fit into 50, yet the count never drops below one column here.
  EXPECT_EQ(one->columns(), 1);

  MatrixLayout::Config byRows;
  byRows.width = 300;
  byRows.height = 200;
  byRows.rows = 2;
  byRows.spacing = 100;
  auto rows = MatrixLayout::create(byRows);
  for (int i = 0; i < 3; ++i) rows->add(box(40, 20));
  rows->doSize();
  rows->doWrap();
  // With rows set, filling runs downwards first: the third tile starts the second column, back at
  // the top and one pitch of 100 to the right.
  EXPECT_EQ(centresY(*rows), (std::vector<double>{50, 150, 50}));
  EXPECT_EQ(centresX(*rows), (std::vector<double>{50, 50, 150}));
}

TEST(MatrixLayout, AFilterLaysOutTheShownItemsWithoutGaps) {
  LayoutFilter::Items all;
  for (int i = 0; i < 4; ++i) all.push_back(box(100, 50));
  auto filter = std::make_shared<LayoutGrepFilter>(
      LayoutGrepFilter::Config{.onApply = [](const LayoutFilter::Items& items) {
        LayoutGrepFilter::Result result;
        // Odd indexes are hidden and even ones shown, so of four boxes the first and third remain.
        for (std::size_t i = 0; i < items.size(); ++i)
          (i % 2 ? result.hideList : result.list).push_back(items[i]);
        return result;
      }});
  MatrixLayout::Config config;
  config.width = 400;
  config.filter = filter;
  config.columns = 4;
  auto layout = MatrixLayout::create(config);
  layout->setList(all);
  layout->doSize();
  layout->doWrap();
  EXPECT_EQ(all[0]->x(), 0);
  EXPECT_EQ(all[2]->x(), 100) << "the second shown item takes the second cell";
  // A hidden item gets no cell and keeps its initial position.
  EXPECT_EQ(all[1]->x(), 0);
  EXPECT_EQ(all[1]->y(), 0);
  EXPECT_EQ(layout->filteredOutItems().size(), 2u);
  EXPECT_TRUE(all[1]->hidden());
  // The test holds its own pointer to the filter, so it can still look at it after the layout is
  // gone.
  layout->destroy();
  EXPECT_TRUE(filter->filteredIn().empty()) << "the layout destroys its filter";
}

}  // namespace
}  // namespace qv
