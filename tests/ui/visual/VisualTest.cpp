/*
 * Renders visuals onto the fixture's UI layer and checks where they land in its child list, how
 * untracked children fare, and how a bitmap snapshot takes over a visual's place. Most tests build
 * visuals with make(), which targets uiLayer(), and read places back with indexOf(), so a visual
 * has to be rendered first. Stacking is mostly judged by comparing two indexes rather than by
 * exact numbers. The snapshot tests go through a probe subclass that republishes the swap and
 * dispose calls.
 */
#include "ui/visual/Visual.h"

#include <gtest/gtest.h>

#include "platform/display/Bitmap.h"
#include "platform/display/Shape.h"
#include "ui/UiTestFixture.h"
#include "ui/base/ZOrder.h"

namespace qv {
namespace {

using test::UiTest;

// The drawn rectangle alone gives the shape its size. With x and y other than 0 the drawing starts
// away from the shape's own origin, which the snapshot test relies on.
std::shared_ptr<Shape> box(double x, double y, double w, double h) {
  auto shape = Shape::create();
  shape->graphics().beginFill(0xAA3322);
  shape->graphics().drawRect(x, y, w, h);
  shape->graphics().endFill();
  return shape;
}

class VisualTest : public UiTest {
 protected:
  std::shared_ptr<Visual> make(int zOrder, double w = 10, double h = 10) {
    Visual::Config config;
    config.visual = box(0, 0, w, h);
    config.zOrder = zOrder;
    config.layer = uiLayer();
    return Visual::create(config);
  }
  // Asks for zOrderVisual() and not visual(), because a snapshot may be standing in for the
  // display object. The visual must be on the layer at that moment.
  int indexOf(const std::shared_ptr<Visual>& v) { return uiLayer()->getChildIndex(*v->zOrderVisual()); }
};

TEST_F(VisualTest, SizeComesFromTheDisplayObjectNotTheParent) {
  auto parent = Component::create({.width = 300, .height = 300});
  Visual::Config config;
  config.visual = box(0, 0, 80, 30);
  auto visual = Visual::create(config);
  parent->setItem(visual);
  // No width was configured, so the drawing's 80 counts and the parent's 300 has no say.
  EXPECT_EQ(visual->width(), 80);
  visual->setWidth(200);
  EXPECT_DOUBLE_EQ(visual->visual()->width(), 200);

  Visual::Config sized;
  sized.width = 50;
  sized.visual = box(0, 0, 80, 30);
  EXPECT_EQ(Visual::create(sized)->width(), 50);  // a configured size is kept
}

TEST_F(VisualTest, BandsStackWhateverTheRenderOrder) {
  auto tips = make(ZOrder::TIPS);
  auto bar = make(ZOrder::TOOL_BAR);
  auto first = make(ZOrder::WINDOW);
  auto second = make(ZOrder::WINDOW);
  auto unnamed = make(0);
  // Tips and bar go in first and the unnamed one last, so plain appending would fail the checks.
  // Expected from the bottom: unnamed, first, second, bar, tips.
  for (auto& v : {tips, bar, first, second, unnamed}) v->render();
  EXPECT_LT(indexOf(bar), indexOf(tips));
  EXPECT_LT(indexOf(first), indexOf(second));  // one band: in the order added
  EXPECT_LT(indexOf(second), indexOf(bar));
  EXPECT_EQ(indexOf(unnamed), 0);  // below every named band
}

TEST_F(VisualTest, UntrackedChildrenKeepTheirPlaces) {
  auto backdrop = box(0, 0, 5, 5);
  uiLayer()->addChild(backdrop);
  auto ignored = make(ZOrder::IGNORE);
  auto low = make(ZOrder::BACKGROUND);
  auto high = make(ZOrder::TIPS);
  high->render();
  ignored->render();
  low->render();
  // The tracked ones are in order around the untracked ones, which have not moved: a backdrop
  // added first stays below everything tracked above it.
  EXPECT_EQ(uiLayer()->getChildIndex(*backdrop), 0);
  // Before low arrives the layer holds backdrop 0, high 1, ignored 2. Afterwards the two tracked
  // visuals share places 1 and 3, low first, and ignored is still at 2.
  EXPECT_EQ(indexOf(ignored), 2);
  EXPECT_LT(indexOf(low), indexOf(high));
  EXPECT_FALSE(ZOrder::isTracked(*uiLayer(), *ignored));
  EXPECT_TRUE(ignored->isRendered());
}

TEST_F(VisualTest, RenderTwiceAddsOnceAndCleanOffLayerRemovesNothing) {
  auto v = make(ZOrder::WINDOW);
  v->render();
  v->render();
  EXPECT_EQ(uiLayer()->numChildren(), 1);
  v->clean();
  EXPECT_FALSE(v->isRendered());
  EXPECT_FALSE(ZOrder::isTracked(*uiLayer(), *v));
  auto stranger = box(0, 0, 5, 5);
  uiLayer()->addChild(stranger);
  // The visual is already off the layer and stranger now has index 0, the place v had. A clean
  // that went by a remembered index would take stranger out.
  v->clean();
  EXPECT_EQ(uiLayer()->numChildren(), 1);
}

TEST_F(VisualTest, TrackingOneLayerNeverMovesAnother) {
  auto other = Sprite::create();
  auto a = box(0, 0, 1, 1), b = box(0, 0, 1, 1);
  other->addChild(a);
  other->addChild(b);
  make(ZOrder::TIPS)->render();
  make(ZOrder::BACKGROUND)->render();
  EXPECT_EQ(other->getChildIndex(*a), 0);
  ZOrder::loose(uiLayer(), *make(ZOrder::WINDOW));  // not in the list: only re-orders
}

// A visual whose drawing starts 6 device pixels right of and 4 below its origin.
class SnapshotProbe : public Visual {
 public:
  static std::shared_ptr<SnapshotProbe> create(const Config& config) {
    // The probe is owned by a shared_ptr before configure() runs, so configuring happens on an
    // object that already has its owner.
    std::shared_ptr<SnapshotProbe> probe(new SnapshotProbe);
    probe->configure(config);
    return probe;
  }
  using Visual::disposeBitmapSnapshot;
  using Visual::swapWithBitmapSnapshot;
};

TEST_F(VisualTest, SnapshotStandsWhereTheObjectShowedIt) {
  // Scale 2 makes device pixels and layer units differ, so mixing them up would show in the
  // numbers below.
  context().setStage(1024, 600, 2);
  Visual::Config config;
  config.layer = uiLayer();
  config.zOrder = ZOrder::WINDOW;
  config.visual = box(3, 2, 20, 10);  // 6 and 4 device pixels at scale 2
  config.x = 100;
  config.y = 50;
  auto below = make(ZOrder::BACKGROUND);
  auto above = make(ZOrder::TIPS);
  auto probe = SnapshotProbe::create(config);
  below->render();
  probe->render();
  above->render();

  probe->swapWithBitmapSnapshot();
  auto snapshot = std::dynamic_pointer_cast<Bitmap>(probe->zOrderVisual());
  ASSERT_TRUE(snapshot);
  // The drawing's device offset is divided by the scale to return to layer units: x is 100 + 3 =
  // 103 and y is 50 + 2 = 52.
  EXPECT_DOUBLE_EQ(snapshot->x(), 100 + 6 / 2.0);
  EXPECT_DOUBLE_EQ(snapshot->y(), 50 + 4 / 2.0);
  // Twenty units of drawing at scale 2 need 40 pixels across.
  EXPECT_EQ(snapshot->bitmapData()->width(), 40);
  EXPECT_FALSE(probe->visual()->visible());
  // The snapshot holds the visual's place between the ones below and above.
  EXPECT_LT(indexOf(below), uiLayer()->getChildIndex(*snapshot));
  EXPECT_LT(uiLayer()->getChildIndex(*snapshot), indexOf(above));

  probe->disposeBitmapSnapshot(true);
  EXPECT_TRUE(probe->visual()->visible());
  EXPECT_EQ(probe->zOrderVisual(), probe->visual());
  // The local pointer keeps the snapshot alive after the probe lets it go, so its missing parent
  // can still be checked.
  EXPECT_EQ(snapshot->parentObject(), nullptr);
  probe->disposeBitmapSnapshot();  // none: nothing happens
}

TEST_F(VisualTest, NoSnapshotOfAnEmptyObject) {
  Visual::Config config;
  config.layer = uiLayer();
  // A sprite with no drawing and no children has nothing to capture. The swap must then leave the
  // object itself visible, or the visual would vanish with nothing in its place.
  config.visual = Sprite::create();
  auto probe = SnapshotProbe::create(config);
  probe->render();
  probe->swapWithBitmapSnapshot();
  EXPECT_EQ(probe->zOrderVisual(), probe->visual());
  EXPECT_TRUE(probe->visual()->visible());
}

TEST_F(VisualTest, DestroyDisposesTheDisplayTree) {
  auto pixels = BitmapData::create(4, 4);
  auto tree = Sprite::create();
  tree->addChild(Bitmap::create(pixels));
  Visual::Config config;
  config.visual = tree;
  auto v = Visual::create(config);
  // Destroying reaches through the children: the nested bitmap's pixels are disposed, the tree is
  // emptied and the visual drops its pointer. The locals pixels and tree keep both objects around
  // for the checks.
  v->destroy();
  EXPECT_TRUE(pixels->disposed());
  EXPECT_EQ(tree->numChildren(), 0);
  EXPECT_EQ(v->visual(), nullptr);
}

}  // namespace
}  // namespace qv
