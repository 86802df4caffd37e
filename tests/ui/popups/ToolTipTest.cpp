/*
 * Rests the pointer over a tile and moves it off again to check when a tool tip shows, where it
 * stands and when it goes. Time is moved through advanceMs: 1500 ms of rest renders the tip, and
 * 500 ms more finishes the fade. The last test has the registry make the tip instead of the
 * fixture, with its own text source and a reset of the shared managers.
 */
#include "ui/popups/ToolTip.h"

#include <gtest/gtest.h>

#include "core/app/AppManager.h"
#include "platform/display/MouseEvent.h"
#include "platform/text/TextField.h"
#include "ui/base/ZOrder.h"
#include "ui/interaction/StagedUiTest.h"
#include "ui/messages/ToolTipManager.h"

namespace qv {
namespace {

class ToolTipTest : public test::StagedUiTest {
 protected:
  ToolTipTest() { stageAt(800, 480, 1); }
  // A tip on a tile covering the stage but a margin, so the pointer can rest anywhere on it.
  std::shared_ptr<ToolTip> tipOnTile(const std::string& text = "Open the market") {
    // The tile ends at y 470 on a stage 480 high, so (300, 475) is on the stage but off the
    // target.
    area = tile(0, 0, 800, 470);
    return ToolTip::create({.content = text, .target = area});
  }
  bool shown(const std::shared_ptr<ToolTip>& tip) {
    return tip->isRendered() && tip->visual()->visible() && !tip->hidden() && tip->visual()->alpha() > 0.99;
  }
  std::shared_ptr<Sprite> area;
};

TEST_F(ToolTipTest, TheBubbleFitsTheText) {
  auto tip = tipOnTile();
  auto field =
      std::dynamic_pointer_cast<DisplayObjectContainer>(tip->visual())->getChild<TextField>("content");
  EXPECT_EQ(field->text(), "Open the market");
  // The bubble adds 18 to the text's width and 12 to its height, whatever the text measures in the
  // font at hand.
  EXPECT_DOUBLE_EQ(tip->width(), 18 + field->width());
  EXPECT_DOUBLE_EQ(tip->height(), 12 + field->height());
  auto bubble = std::dynamic_pointer_cast<DisplayObjectContainer>(tip->visual())->getChildByName("bubble");
  EXPECT_NEAR(bubble->width(), tip->width(), 0.01);
  EXPECT_EQ(tip->zOrder(), ZOrder::CONTROLS);
}

TEST_F(ToolTipTest, ShowsOnlyAfterTheFullDelayAndFadesOnLeaving) {
  auto tip = tipOnTile();
  moveTo(300, 300);
  advanceMs(1400);
  // Leaving at 1400 ms drops the rest begun so far; the 1500 ms below start from zero at the next
  // entry.
  moveTo(300, 475);  // off the tile
  advanceMs(2000);
  EXPECT_FALSE(tip->isRendered());
  moveTo(300, 300);
  advanceMs(1500);
  EXPECT_TRUE(tip->isRendered());
  advanceMs(500);
  EXPECT_TRUE(shown(tip));
  EXPECT_DOUBLE_EQ(tip->x(), 310);
  EXPECT_DOUBLE_EQ(tip->y(), 300 - tip->height() - 10);
  moveTo(300, 475);
  advanceMs(500);
  EXPECT_FALSE(tip->visual()->visible());
  // Shown again at the next rest, and a release hides it too.
  moveTo(500, 200);
  advanceMs(2000);
  EXPECT_TRUE(shown(tip));
  EXPECT_DOUBLE_EQ(tip->x(), 510);
  // The pointer has not left the tile, so the hiding is due to the click alone.
  press(500, 200);
  release(500, 200);
  advanceMs(500);
  EXPECT_FALSE(tip->visual()->visible());
}

struct EdgeCase {
  const char* name;
  Point pointer;
  bool left;   // opens to the left of the pointer
  bool below;  // opens below it
};
void PrintTo(const EdgeCase& c, std::ostream* os) {
  *os << c.name;
}

class ToolTipEdges : public ToolTipTest, public ::testing::WithParamInterface<EdgeCase> {};

TEST_P(ToolTipEdges, FlipsAwayFromTheRightAndTopEdges) {
  const EdgeCase& c = GetParam();
  auto tip = tipOnTile();
  moveTo(c.pointer.x, c.pointer.y);
  advanceMs(1500);
  double w = tip->width(), h = tip->height();
  EXPECT_DOUBLE_EQ(tip->x(), c.left ? c.pointer.x - w - 10 : c.pointer.x + 10);
  EXPECT_DOUBLE_EQ(tip->y(), c.below ? c.pointer.y + 10 : c.pointer.y - h - 10);
}

// From x 760 only 30 units remain right of the 10 unit gap, too few for the text. From y 20 the
// tip would end at 10, while its padding alone is 12 high, so it flips below.
INSTANTIATE_TEST_SUITE_P(Table, ToolTipEdges,
                         ::testing::Values(EdgeCase{"Middle", {400, 240}, false, false},
                                           EdgeCase{"NearTheRightEdge", {760, 240}, true, false},
                                           EdgeCase{"NearTheTop", {400, 20}, false, true},
                                           EdgeCase{"TopRightCorner", {790, 5}, true, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ToolTipTest, ADestroyedTipIgnoresItsTarget) {
  auto tip = tipOnTile();
  moveTo(300, 300);
  // Destroyed with the delay still running, so both the pending showing and a later entry must do
  // nothing.
  tip->destroy();
  advanceMs(2000);
  moveTo(300, 475);
  moveTo(300, 300);
  advanceMs(2000);
  EXPECT_FALSE(tip->isRendered());
}

class TipTexts : public TextSource {
 public:
  std::string text(const std::string& key, const Json& selector) const override {
    // Text comes back only for selector 1, so the content check below also proves which selector
    // the registry passes.
    return key == "tip_market" && selector == 1 ? "Buy packs" : "";
  }
};

TEST_F(ToolTipTest, TheRegistryMakesTheseTips) {
  context().setTextSource(std::make_shared<TipTexts>());
  AppManager::resetForTesting();
  AppManager::managers().define<ToolTipManager>(ManagerRegistry::Role::ToolTipManager,
                                                [] { return ToolTipManager::create(); });
  auto registry = AppManager::managers().create<ToolTipManager>();
  ASSERT_TRUE(registry);
  auto target = tile(100, 100, 80, 30);
  registry->tip(target, "tip_market");
  auto tip = std::dynamic_pointer_cast<ToolTip>(registry->tipOf(*target));
  ASSERT_TRUE(tip);
  EXPECT_EQ(tip->content(), "Buy packs");
  EXPECT_EQ(tip->target(), target);
  moveTo(120, 110);
  advanceMs(2000);
  EXPECT_TRUE(tip->isRendered());
  registry->removeTip(target);
  EXPECT_TRUE(tip->destroyed());
  EXPECT_FALSE(tip->isRendered());
  AppManager::resetForTesting();
}

}  // namespace
}  // namespace qv
