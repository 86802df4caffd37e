/*
 * Drags and pans a map under a 400 × 300 view and checks the offset, its limits and the pan
 * notices. On each axis the offset runs from the view's size minus the map's up to 0. Notices are
 * compared with a count taken beforehand, so those raised by the first layout do not matter.
 */
#include "ui/scroll/PanPanel.h"

#include <gtest/gtest.h>

#include "ScrollFixture.h"

namespace qv {
namespace {

class PanPanelTest : public test::ScrollFixture {
 protected:
  // A 400 × 300 view at the layer's origin over a map of the given size.
  std::shared_ptr<PanPanel> make(double mapWidth, double mapHeight) {
    Panel::Config config;
    config.width = 400;
    config.height = 300;
    config.item = block(mapWidth, mapHeight);
    config.events = NamedCallbacks{{"pan", CallbackSpec{Callback([this] { ++pans; })}}};
    auto panel = PanPanel::create(config);
    panel->doLayoutTo(layer);
    return panel;
  }
  int pans = 0;
};

TEST_F(PanPanelTest, DragsOnBothAxesWithinTheRangeAfterTheSlop) {
  auto panel = make(1000, 300);
  int before = pans;
  press(200, 150);
  moveTo(195, 145);
  EXPECT_FALSE(panel->pan()) << "5 units is within the slop";
  // 8 units from the press crosses the slop, and the offset counts from here: going on to x 92
  // gives 92 - 192 = -100.
  moveTo(192, 150);
  EXPECT_TRUE(panel->pan());
  EXPECT_EQ(panel->holderX(), 0) << "measured from where the slop was crossed";
  moveTo(92, 100);
  EXPECT_EQ(panel->holderX(), -100);
  EXPECT_EQ(panel->holderY(), 0) << "an item no taller than the view stays put vertically";
  EXPECT_EQ(panel->holder()->x(), 0) << "the live content waits for the release";
  moveTo(-2000, 100);
  EXPECT_EQ(panel->holderX(), -600);
  releaseAt(-2000, 100);
  frame(2);
  EXPECT_FALSE(panel->pan());
  EXPECT_EQ(panel->holder()->x(), -600);
  EXPECT_EQ(pans, before + 1);
}

TEST_F(PanPanelTest, ATapStillEndsWithAPanNotice) {
  auto panel = make(1000, 800);
  int before = pans;
  press(200, 150);
  releaseAt(200, 150);
  frame(2);
  EXPECT_EQ(pans, before + 1);
  EXPECT_EQ(panel->holderX(), 0);
}

TEST_F(PanPanelTest, PanToCentresAPointAsFarAsTheRangeAllows) {
  auto panel = make(1000, 800);
  // The point goes to the view's centre (200, 150): 200 - 500 = -300 and 150 - 400 = -250. For
  // (1000, 800) it would be -800 and -650, past the ends at -600 and -500.
  panel->panTo({500, 400});
  EXPECT_EQ(panel->holderX(), -300);
  EXPECT_EQ(panel->holderY(), -250);
  panel->panTo({1000, 800});
  EXPECT_EQ(panel->holderX(), -600) << "near the corner the offset stops at the end of its range";
  EXPECT_EQ(panel->holderY(), -500);
  int before = pans;
  // At 500 wide the range ends at 400 - 500 = -100, so the old offset of -600 no longer fits.
  panel->item()->setWidth(500);
  panel->doWrap();
  EXPECT_EQ(panel->holderX(), -100) << "a re-layout clamps to the new size";
  EXPECT_EQ(pans, before + 1);
}

}  // namespace
}  // namespace qv
