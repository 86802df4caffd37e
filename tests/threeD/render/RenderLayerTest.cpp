/*
 * Checks the layer that holds the table's objects and draws them through its own view. Adding and
 * removing change the item list and the name lookup at once but reach the scene on the next frame,
 * so tests call frame() before they look there. The zoom tests first pin down the pure
 * field-of-view arithmetic, then compare a real board's projected bounds with it. Later tests
 * cover failure reports, the size and smoothing of the view, the cover's geometry and the order of
 * shutting down. Name lookup is static, so getItem() needs no layer.
 */
#include "threeD/render/RenderLayer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <glm/glm.hpp>

#include "platform/text/TextField.h"
#include "threeD/TableTest.h"
#include "threeD/render/BaseScene.h"
#include "threeD/render/ProjectionUtil.h"
#include "threeD/table/furniture/FadeCover.h"
#include "ui/boxes/ResizeableAlertWindow.h"
#include "ui/window/ModalWindow.h"
#include "ui/window/WindowManager.h"

namespace qv {
namespace {

class RenderLayerTest : public test::TableTest {};

// Counts the broadcasts it hears.
class Listener : public BaseObject {
 public:
  static std::shared_ptr<Listener> create(std::string name) {
    auto object = std::shared_ptr<Listener>(new Listener());
    // The node goes in before the configuration, because applying a configuration also places the
    // node.
    object->setNode(MultiMaterialCube::create());
    object->applyConfig(Config{{.name = std::move(name)}});
    return object;
  }
  void onViewUpdate() override { ++updates; }
  void onViewFade(bool covered) override { fades.push_back(covered); }
  int updates = 0;
  std::vector<bool> fades;
};

TEST_F(RenderLayerTest, TheSceneChangesOnTheNextFrameWhileItemsAndNamesChangeAtOnce) {
  auto card = box({{.name = "card"}});
  layer().add(card);
  // Adding the same object twice keeps one entry, and the scene gets one child below.
  layer().add(card);
  EXPECT_EQ(layer().items().size(), 1u);
  EXPECT_EQ(RenderLayer::getItem("card"), card);
  EXPECT_FALSE(inScene(*card));
  frame();
  EXPECT_TRUE(inScene(*card));
  EXPECT_EQ(layer().view()->root()->children().size(), 1u);

  auto passing = box({{.name = "passing"}});
  layer().add(passing);
  // Added and removed within one frame, it must never reach the scene, and its name is gone at
  // once.
  layer().remove(passing);
  EXPECT_EQ(RenderLayer::getItem("passing"), nullptr);
  layer().remove(card);
  // Removal from the scene waits for the frame as well.
  EXPECT_TRUE(inScene(*card));
  frame();
  EXPECT_FALSE(inScene(*card));
  EXPECT_FALSE(inScene(*passing));
  EXPECT_EQ(card->layer(), nullptr);
}

// A name leads to one object, the latest added. Removing either twin drops the name, even when the
// one removed is not the one found, so the remaining twin can no longer be looked up.
TEST_F(RenderLayerTest, OneNameTwoObjectsTheLaterIsFoundAndEitherRemovalDropsTheName) {
  for (bool removeEarlier : {true, false}) {
    auto first = box({{.name = "twin"}});
    auto second = box({{.name = "twin"}});
    layer().add(first);
    layer().add(second);
    EXPECT_EQ(RenderLayer::getItem("twin"), second);
    layer().remove(removeEarlier ? first : second);
    EXPECT_EQ(RenderLayer::getItem("twin"), nullptr) << removeEarlier;
    // Takes the other twin away too, so the next pass starts without leftovers.
    layer().remove(removeEarlier ? second : first);
  }
  EXPECT_EQ(RenderLayer::getItem("nobody"), nullptr);
}

TEST_F(RenderLayerTest, TheLensWidensOrNarrowsToFitTheBoardInWholeDegreesUp) {
  struct Case {
    float current;
    double width, height;  // of the stage
    bool fullScreenDesktop;
    float expected;
  };
  // The larger ratio of board to stage decides: 50 * 1.2 = 60, and 50 * 0.8 = 40. A result of 42.1
  // goes up to 43, so the board is not cut off. In full screen on a desktop a board that fills the
  // stage asks for 60 rather than 50.
  const Case cases[] = {
      {50, 1.2, 0.9, false, 60}, {50, 0.8, 0.7, false, 40}, {42.1f, 1, 1, false, 43},
      {50, 1, 0.5, false, 50},   {50, 0.5, 1.2, false, 60}, {50, 1, 1, true, 60},
  };
  for (const auto& c : cases)
    EXPECT_EQ(RenderLayer::fittedFieldOfView(c.current, c.width * 1024, c.height * 600, 1024, 600,
                                             c.fullScreenDesktop),
              c.expected)
        << c.current << " " << c.width << "x" << c.height;
}

TEST_F(RenderLayerTest, TheLensWidensUntilTheBoardClearsTheBars) {
  struct Case {
    double minY, maxY, top, bottom;  // on a stage 600 high, its middle at 300
    float expected;
  };
  // The need on each side is the reach from the middle over the space left there. For 50..550
  // under bars of 40 that is 250 / 260, and 50 * 250 / 260 = 48.1 goes up to 49.
  const Case cases[] = {
      {50, 550, 0, 0, 0},        // no bars: the fit alone decides
      {50, 550, 40, 40, 49},     // clear of both already: room to narrow
      {50, 650, 0, 100, 88},     // 350 below the middle, 200 free: 50 x 1.75
      {-100, 500, 100, 0, 100},  // 400 above, 200 free
      {50, 650, 100, 100, 88},   // the larger need wins
  };
  for (const auto& c : cases)
    EXPECT_EQ(RenderLayer::clearedFieldOfView(50, c.minY, c.maxY, 600, c.top, c.bottom), c.expected)
        << c.minY << ".." << c.maxY << " under " << c.top << "/" << c.bottom;

  auto board = box({{.name = "board"}}, 15000, 500, 10000);
  layer().add(board);
  AppManager::settings().allow3DEffects = false;
  // The edges have to be set before adjustZoom(), which reads them. With the effects off the lens
  // changes at once, so no time needs to pass.
  layer().setCoveredEdges(60, 120);
  layer().adjustZoom();
  auto after =
      ProjectionUtil::getObjectBounds(*board->abstractObject3d(), layer().view()->camera(), 1024, 600);
  // The allowance is 3% of the height, 18 pixels: the near edge may reach 498 instead of 480, and
  // the far edge 42 instead of 60.
  EXPECT_LE(after.maxY, 600 - 120 + 600 * 0.03) << "the near edge above the bottom bar";
  EXPECT_GE(after.minY, 60 - 600 * 0.03) << "the far edge below the top bar";
}

TEST_F(RenderLayerTest, TheZoomFitsTheBoardAtOnceWithout3DEffectsAndGlidesWithThem) {
  auto board = box({{.name = "board"}}, 15000, 500, 10000);
  auto watcher = Listener::create("watcher");
  layer().add(board);
  layer().add(watcher);
  AppManager::settings().allow3DEffects = false;
  // Measured before the zoom, because the fitted lens is computed from the board's size under the
  // current one.
  auto before =
      ProjectionUtil::getObjectBounds(*board->abstractObject3d(), layer().view()->camera(), 1024, 600);
  const float fitted = RenderLayer::fittedFieldOfView(RenderLayer::kFieldOfView, before.width, before.height,
                                                      1024, 600, false);
  layer().adjustZoom();
  EXPECT_EQ(layer().fieldOfView(), fitted);
  EXPECT_EQ(watcher->updates, 1);
  // Makes sure the board really calls for another lens. If it did not, the checks above would pass
  // with no zoom at all.
  EXPECT_NE(fitted, RenderLayer::kFieldOfView);
  // The lens scales by the ratio of sizes, which perspective follows only nearly.
  auto after =
      ProjectionUtil::getObjectBounds(*board->abstractObject3d(), layer().view()->camera(), 1024, 600);
  EXPECT_NEAR(std::max(after.width / 1024, after.height / 600), 1, 0.03)
      << after.width << "x" << after.height;

  layer().setFieldOfView(RenderLayer::kFieldOfView);
  AppManager::settings().allow3DEffects = true;
  layer().adjustZoom();
  // The lens has not begun to move after 490 ms, and 1100 ms later it has arrived.
  advanceMs(490);
  EXPECT_EQ(layer().fieldOfView(), RenderLayer::kFieldOfView);
  advanceMs(1100);
  EXPECT_FLOAT_EQ(layer().fieldOfView(), fitted);
  // The glide tells the items about the changing view again and again, not just once at its end.
  EXPECT_GT(watcher->updates, 10);

  RenderLayer::resetForTesting();
  layer().setFieldOfView(33);
  layer().adjustZoom();  // no board: the lens stays
  advanceMs(2000);
  EXPECT_EQ(layer().fieldOfView(), 33);
}

TEST_F(RenderLayerTest, FadeReachesEveryItemInOrder) {
  auto a = Listener::create("a");
  layer().add(a);
  layer().fade(true);
  layer().fade(false);
  // Both broadcasts arrive, in the order they were sent, and the second does not cancel the first.
  EXPECT_EQ(a->fades, (std::vector<bool>{true, false}));
}

TEST_F(RenderLayerTest, TwoRenderFailuresMakeOneReport) {
  // No screen, no GL context: every frame fails.
  layer().view()->render(1024, 600);
  auto box = WindowManager::topModalWindow();
  ASSERT_TRUE(box);
  EXPECT_TRUE(layer().errorSent());
  // Takes the first report away, so a window found after the next render could only be a second
  // one.
  box->destroy();
  layer().view()->invalidate();
  layer().view()->render(1024, 600);
  EXPECT_FALSE(WindowManager::topModalWindow());
}

TEST_F(RenderLayerTest, ADriverIsReportedWhenItsDescriptionSaysSoftwareInAnyCase) {
  // The word itself is what counts, wherever it stands and in either case. Having no context at
  // all is not reported as a software driver.
  const std::pair<const char*, bool> cases[] = {
      {"OpenGL ES 3.2 Mesa 22.3.6 (llvmpipe (LLVM 15.0.6, 256 bits)); software", true},
      {"GL 4.6 (Microsoft Basic Render Driver) SOFTWARE", true},
      {"OpenGL ES 3.2 Mesa 23.0 (Mali-G78)", false},
      {"no GL context", false},
  };
  for (auto [description, reported] : cases)
    EXPECT_EQ(RenderLayer::namesSoftwareDriver(description), reported);
}

TEST_F(RenderLayerTest, OnAPhoneTheViewReachesFiftyPixelsAboveTheScreen) {
  for (bool desktop : {true, false}) {
    RenderLayer::resetForTesting();
    // The device kind has to be set before create(), because the new layer sizes its view from it.
    context().mutableDevice().setDesktop(desktop);
    auto layer = RenderLayer::create();
    EXPECT_EQ(layer->view()->y(), desktop ? 0 : -50);
    // The extra height matches the shift: from -50 a height of 650 still ends at the bottom of the
    // screen, at 600.
    EXPECT_EQ(layer->view()->height(), desktop ? 600 : 650);
    EXPECT_EQ(layer->view()->width(), 1024);
    layer->destroy();
  }
}

// Four samples a pixel up to a screen of laptop size; none on a large tablet's, where they would
// cost some 130 MiB.
TEST_F(RenderLayerTest, TheViewIsSmoothedOnPhoneAndLaptopScreensButNotOnLargeTablets) {
  struct Case {
    int width, height;
    double scale;
    int samples;
  };
  // Real pixels decide, not stage units: 1280 x 800 at a scale of 2 is 2560 x 1600 and gets a
  // single sample.
  for (const Case& c : {Case{800, 480, 1, 4}, Case{1280, 720, 1, 4}, Case{1280, 800, 2, 1}}) {
    RenderLayer::resetForTesting();
    context().setStage(c.width, c.height, c.scale);
    const glm::ivec2 screen(c.width * c.scale, c.height * c.scale);
    EXPECT_EQ(RenderLayer::samplesFor(screen), c.samples) << screen.x << "x" << screen.y;
    auto layer = RenderLayer::create();
    // The view draws its own depth exactly when it is smoothed, so the two settings have to change
    // together.
    EXPECT_EQ(layer->view()->drawsOwnDepth(), c.samples > 1) << screen.x << "x" << screen.y;
    layer->destroy();
  }
}

// The near plane sits far out for the 16-bit depth; the cover must stay beyond it, filling the
// widest phone's view around the camera's line.
TEST_F(RenderLayerTest, TheFadeCoverStandsBeyondTheNearPlaneAndFillsTheView) {
  const auto& camera = layer().view()->camera().config();
  const glm::vec3 offset = glm::vec3(0, FadeCover::kY, FadeCover::kZ) - camera.position;
  const glm::vec3 ahead = glm::normalize(camera.target - camera.position);
  // Depth is the distance along the line of sight, which is what the near plane is measured by.
  // The straight distance to the cover would come out too large when it stands off that line.
  const float depth = glm::dot(offset, ahead);
  EXPECT_GT(depth, camera.nearPlane * 1.25f);
  // What remains of the offset once the part along the line of sight is taken out: how far the
  // cover's middle lies to the side.
  const float offAxis = glm::length(offset - depth * ahead);
  const float halfHeight = depth * std::tan(glm::radians(camera.fieldOfViewDegrees) / 2);
  // 2.2 is the width-to-height ratio allowed for. The half side has to span half the view's width
  // plus the sideways offset, since the cover is not centred on the line of sight.
  EXPECT_GE(FadeCover::kSide / 2, offAxis + halfHeight * 2.2f);
}

TEST_F(RenderLayerTest, ANewDisplaySizeCoversTheScreenAgainAndRefitsTheLens) {
  AppManager::settings().allow3DEffects = false;
  layer().add(box({{.name = "board"}}, 15000, 500, 10000));
  // Turned away on purpose, so that the return to the origin below shows.
  layer().view()->camera().setTarget({100, 0, 0});
  context().setStage(800, 600, 2);
  context().mutableDevice().setDesktop(false);
  layer().updateLayerDimensions();
  // The view is in real pixels: 800 * 2 = 1600 wide and 600 * 2 + 50 = 1250 high. The 50 above the
  // screen does not grow with the scale.
  EXPECT_EQ(layer().view()->width(), 1600);
  EXPECT_EQ(layer().view()->height(), 1250);
  EXPECT_EQ(layer().view()->y(), -50);
  EXPECT_EQ(layer().view()->camera().config().target, glm::vec3(0));
  // The bounds are taken in stage units, 800 x 600, whereas the view's own size is in pixels.
  auto bounds = ProjectionUtil::getObjectBounds(*RenderLayer::getItem("board")->abstractObject3d(),
                                                layer().view()->camera(), 800, 600);
  EXPECT_NEAR(std::max(bounds.width / 800, bounds.height / 600), 1, 0.03);
}

TEST_F(RenderLayerTest, DestroyEndsEveryItemAndTheFrames) {
  auto card = box({{.name = "card"}});
  layer().add(card);
  frame();
  // Destroying the layer destroys its items too, so a caller that wants to keep one must remove it
  // first.
  layer().destroy();
  EXPECT_TRUE(card->destroyed());
  EXPECT_TRUE(layer().items().empty());
  EXPECT_FALSE(layer().rendering());
  EXPECT_EQ(RenderLayer::getItem("card"), nullptr);
}

TEST_F(RenderLayerTest, AViewTheSceneRefusesIsReportedAndEveryLayerStillStarts) {
  ASSERT_FALSE(AppManager::instance().rootLayer()) << "the scene stays where the test puts it";
  BaseScene scene;
  auto trapped = RenderLayer::create(), fine = RenderLayer::create();
  // A container cannot hold its own ancestor, so the scene has to refuse this view. The other
  // layer is there to show that the refusal stops nothing else.
  trapped->viewObject()->addChild(scene.container());  // the scene inside the view: a loop
  scene.addLayer(trapped);
  scene.addLayer(fine);
  scene.render();
  auto box = std::dynamic_pointer_cast<ResizeableAlertWindow>(WindowManager::topModalWindow());
  ASSERT_TRUE(box);
  // rfind from position 0 matches only at the start, so the message may go on after the fixed
  // words.
  EXPECT_EQ(box->messageField()->text().rfind(BaseScene::kAddViewError, 0), 0u)
      << box->messageField()->text();
  box->destroy();
  // Even the refused layer goes on rendering; it is only its view that has no place in the scene.
  EXPECT_TRUE(trapped->rendering());
  EXPECT_TRUE(fine->rendering());
  EXPECT_EQ(fine->viewObject()->parent(), scene.container());
  scene.destroy();
}

}  // namespace
}  // namespace qv
