/*
 * Draws a full rankings grid inside a scrolling panel and compares the picture with a stored
 * golden image.
 */
#include <gtest/gtest.h>

#include "../scroll/ScrollFixture.h"
#include "support/render/RenderToPng.h"
#include "ui/data/GridPanel.h"
#include "ui/scroll/ScrollableLayout.h"

namespace qv {
namespace {

class GridGoldenTest : public test::ScrollFixture {};

// A rankings grid in a framed, scrolled panel, as the screens show it.
TEST_F(GridGoldenTest, RankingsGridInAFramedScrolledPanel) {
  auto root = framedScene();

  const char* names[] = {"Ardan",  "Belisse", "Corvin", "Dagna", "Eldrith", "Fenwick",
                         "Gorrum", "Hesper",  "Ilsa",   "Jarek", "Kaelen",  "Lorne"};
  const char* races[] = {"elf", "human", "orc"};
  Json rows = Json::array();
  // Fixed formulas keep the picture the same on every run: level falls from 30 to 8 and wins from
  // 412 to 93, while the races repeat every three rows.
  for (int i = 0; i < 12; ++i)
    rows.push_back({{"name", names[i]},
                    {"race", races[i % 3]},
                    {"level", 30 - i * 2},
                    {"wins", 412 - i * 29},
                    {"id", i + 1}});
  GridPanel::Config config;
  config.numbering = true;
  config.data = rows;
  // Columns are given in both forms, as JSON here and as typed entries below, so the picture
  // covers a grid that mixes them, along with percent, fixed and automatic widths.
  config.columns =
      Json::array({{{"dataIndex", "race"}, {"header", "Race"}, {"width", "18%"}, {"align", "center"}},
                   {{"dataIndex", "level"}, {"header", "Level"}, {"width", 70}, {"align", "center"}},
                   {{"dataIndex", "wins"}, {"header", "Wins"}, {"width", 80}, {"align", "right"}}});
  config.gridColumns = {{.dataIndex = "name", .header = "Hero", .link = ColumnLink{.param = "id"}}};
  auto grid = GridPanel::create(config);

  ScrollableLayout::Config scroll;
  scroll.x = 34;
  scroll.y = 34;
  scroll.width = 572;
  // Lower than the twelve rows need. With a header and rows of 30 units they take about 390, so
  // the panel has to scroll.
  scroll.height = 292;
  scroll.item = grid;
  auto layout = ScrollableLayout::create(scroll);
  layout->doLayoutTo(root);

  EXPECT_TRUE(matchesScene(*root, "ui/data/golden", "grid"));
}

}  // namespace
}  // namespace qv
