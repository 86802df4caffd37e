/*
 * Checks panel visibility and the geometry of bordered panels, from the tiled strips up to a
 * window that fills the stage. Sizes flow inwards: the outer size minus margins, border and
 * padding gives the region where content goes, while the cover behind it ignores padding. The
 * large window derives its outer size from the stage and lays its content out again when a display
 * change is announced. Expected numbers are spelled out so that a shift of one unit shows.
 */
#include "ui/panel/Panel.h"

#include <gtest/gtest.h>

#include "core/events/GameEvent.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Shape.h"
#include "ui/UiTestFixture.h"
#include "ui/panel/BorderPanel.h"
#include "ui/panel/TileBorder.h"
#include "ui/window/LargeWindow.h"

namespace qv {
namespace {

using PanelTest = test::UiTest;

TEST_F(PanelTest, ShowDoesNotRenderAndRenderMovesTheGraphicToTheTop) {
  auto panel = Panel::create({.x = 5, .layer = uiLayer()});
  panel->hide();
  EXPECT_FALSE(panel->graphic()->visible());
  // hide() switches off the graphic's visibility, but hidden() does not report that.
  EXPECT_FALSE(panel->hidden());
  panel->show();
  EXPECT_TRUE(panel->graphic()->visible());
  // Showing a panel does not attach it to its layer; that is left to render().
  EXPECT_EQ(uiLayer()->numChildren(), 0);

  panel->render();
  uiLayer()->addChild(Shape::create());
  panel->render();
  // The shape was added above the panel, so the second render has to lift the panel from index 0
  // to 1.
  EXPECT_EQ(uiLayer()->getChildIndex(*panel->graphic()), 1);
  panel->setX(40);
  EXPECT_EQ(panel->graphic()->x(), 40);
  panel->clean();
  EXPECT_EQ(uiLayer()->numChildren(), 1);
}

TEST_F(PanelTest, BorderNumbers) {
  struct Case {
    // Margins are given as top, right, bottom, left, as the second and third cases show; a single
    // number applies to all four sides.
    InsetsSpec margin, padding;
    int w, h;
    // Without margins the border takes 40 off the width and 36 off the height for the region, and
    // 24 off both for the cover. Second case: region width 380 - 40 - 2 * 5 = 330, cover width 380
    // - 24 = 356.
    int regionX, regionY, regionW, regionH, coverX, coverY, coverW, coverH;
    // The strips are as long as the cover. The right and bottom strips sit 19 units before the
    // size left after both margins: in the second case bottomY is 100 - 10 - 19 = 71.
    double vertical, horizontal, rightX, bottomY;
  };
  const std::vector<Case> cases = {
      {{}, {}, 400, 300, 20, 18, 360, 264, 12, 12, 376, 276, 276, 376, 381, 281},
      {{10, 0, 0, 0}, 5, 380, 100, 25, 33, 330, 44, 12, 22, 356, 66, 66, 356, 361, 71},
      {{0, 6, 4, 0}, {}, 400, 300, 20, 18, 354, 260, 12, 12, 370, 272, 272, 370, 375, 277},
  };
  for (const auto& c : cases) {
    auto border = BorderPanel::create({.margin = c.margin, .padding = c.padding});
    border->setSize(c.w, c.h);
    EXPECT_EQ(border->width(), c.w);
    EXPECT_EQ(border->regionX(), c.regionX);
    EXPECT_EQ(border->regionY(), c.regionY);
    EXPECT_EQ(border->regionWidth(), c.regionW);
    EXPECT_EQ(border->regionHeight(), c.regionH);
    EXPECT_EQ(border->coverX(), c.coverX);
    EXPECT_EQ(border->coverY(), c.coverY);
    EXPECT_EQ(border->coverWidth(), c.coverW);
    EXPECT_EQ(border->coverHeight(), c.coverH);
    EXPECT_EQ(border->leftBorder()->length(), c.vertical);
    EXPECT_EQ(border->topBorder()->length(), c.horizontal);
    EXPECT_EQ(border->rightBorder()->x(), c.rightX);
    EXPECT_EQ(border->bottomBorder()->y(), c.bottomY);
  }
}

TEST_F(PanelTest, BorderPiecesStackStripsUnderCorners) {
  auto border = BorderPanel::create();
  border->setSize(400, 300);
  auto& g = *border->graphic();
  // Strips take the lower child indices and corners the upper ones, so the corners are drawn over
  // the strip ends.
  EXPECT_EQ(g.getChildIndex(*border->leftBorder()), 0);
  EXPECT_EQ(g.getChildIndex(*border->bottomBorder()), 3);
  EXPECT_EQ(g.getChildIndex(*border->trCornerBitmap()), 7);
  EXPECT_EQ(border->leftBorder()->x(), 7);
  EXPECT_EQ(border->topBorder()->y(), 7);
  auto& br = *border->brCornerBitmap();
  EXPECT_DOUBLE_EQ(br.x() + br.width(), 400);
  EXPECT_DOUBLE_EQ(br.y() + br.height(), 300);
}

TEST_F(PanelTest, StripsOnlyGainTiles) {
  auto strip = TileVBorder::create();
  strip->setHeight(276);
  int tiles = strip->tileCount();
  EXPECT_GE(strip->tileEnd(), 276);
  strip->setHeight(500);
  EXPECT_GT(strip->tileCount(), tiles);
  int more = strip->tileCount();
  strip->setHeight(276);
  // Shrinking keeps the tiles already made; height() still reports the requested 276, not the
  // tiled length.
  EXPECT_EQ(strip->tileCount(), more);
  EXPECT_EQ(strip->height(), 276);

  auto across = TileHBorder::create();
  across->setWidth(100);
  EXPECT_EQ(across->width(), 100);
  EXPECT_GE(across->tileEnd(), 100);
}

TEST_F(PanelTest, LargeWindowFillsTheStageBelowTheTopBar) {
  auto content = Component::create();
  LargeWindow::Config config;
  config.item = content;
  auto window = LargeWindow::create(config);
  auto border = window->border();
  EXPECT_EQ(window->x(), 8);
  EXPECT_EQ(window->y(), 90);
  EXPECT_EQ(border->width(), 1024 - 16);
  // The border height is the stage height minus 110, here 600 - 110. Taking off another 36 gives
  // the region height of 454.
  EXPECT_EQ(border->height(), 490);
  EXPECT_EQ(border->regionWidth(), 1024 - 16 - 40);
  EXPECT_EQ(border->regionHeight(), 454);
  EXPECT_EQ(border->coverWidth(), 1024 - 16 - 24);
  EXPECT_EQ(border->coverHeight(), 466);

  window->doLayout();
  EXPECT_EQ(content->x(), 20);
  EXPECT_EQ(content->y(), 18);
  EXPECT_EQ(content->width(), 1024 - 56);
  EXPECT_EQ(content->height(), 454);
  EXPECT_EQ(window->positionCalls().size(), 1u);  // stretchWindow

  context().setStage(800, 480);
  GameEvent notice(GameEvent::ON_DISPLAY_STATE_CHANGE);
  // The window reacts to this notice, so the event is dispatched after the new stage size is set.
  context().appEvents().dispatchEvent(notice);
  EXPECT_EQ(border->width(), 800 - 16);
  EXPECT_EQ(content->width(), 800 - 56);
  EXPECT_EQ(content->height(), 480 - 110 - 36);
  EXPECT_EQ(window->x(), 8);
  window->destroy();
}

TEST_F(PanelTest, LargeWindowOnALowResScreenReachesPastTheEdges) {
  context().mutableDevice().scaleUI(800, 460);
  auto window = LargeWindow::create({});
  EXPECT_EQ(window->x(), -10);
  // Ten units beyond the left edge and ten beyond the right: 1024 + 2 * 10.
  EXPECT_EQ(window->border()->width(), 1024 + 20);
}

}  // namespace
}  // namespace qv
