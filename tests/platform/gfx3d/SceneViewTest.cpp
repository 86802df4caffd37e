#include "platform/gfx3d/SceneView.h"

#include <cairo.h>
#include <gtest/gtest.h>

#include "platform/gfx3d/Billboard.h"
#include "platform/gfx3d/Mesh.h"
#include "platform/screen/CairoLayerImage.h"
#include "platform/screen/Compositor.h"
#include "support/HeadlessGl.h"

namespace qv {
namespace {

constexpr int kSize = 64;
constexpr std::uint32_t kWorld = 0xFF000000;

std::shared_ptr<Mesh> plane(std::uint32_t rgb, glm::vec3 at, float side, bool transparent = false) {
  auto mesh =
      Mesh::create(Geometry::unitPlane(), {Material::create({.colour = rgb, .transparent = transparent})});
  mesh->setPosition(at);
  mesh->setScale({side, 1, side});
  return mesh;
}

std::shared_ptr<BitmapTexture> solidTexture(std::uint32_t argb, int side = 8) {
  std::vector<std::uint32_t> pixels(static_cast<std::size_t>(side * side), argb);
  return BitmapTexture::fromBitmap(
      {reinterpret_cast<const std::uint8_t*>(pixels.data()), side, side, side * 4}, false);
}

// A table seen from above and in front, as the battle's camera sees it, on a small screen.
class SceneViewTest : public ::testing::Test {
 protected:
  void SetUp() override {
    window_ = test::makeHeadlessWindow(kSize, kSize);
    ASSERT_TRUE(window_);
    compositor_ = Compositor::create({.width = kSize, .height = kSize, .clearColour = kWorld});
    ASSERT_TRUE(compositor_);
    view_ = makeView({});
    compositor_->addView(view_);
  }
  std::shared_ptr<SceneView> makeView(SceneRenderer::Shaders shaders, int samples = 0) {
    return SceneView::create(
        {.camera = {.fieldOfViewDegrees = 50,
                    .nearPlane = 2400,  // the table's: fine depth steps there with 16 bits
                    .farPlane = 21000,
                    .position = {0, 11200, -11000},
                    .target = {0, 0, 0}},
         .onFailure = [this](const std::string& failure) { failures_.push_back(failure); },
         .shaders = std::move(shaders),
         .samples = samples});
  }
  std::uint32_t pixelAt(glm::vec3 point) {
    auto at = view_->project(point);
    if (!at || at->x < 0 || at->y < 0 || at->x >= kSize || at->y >= kSize) {
      ADD_FAILURE() << "off the screen";
      return 0;
    }
    return test::pixelAt(compositor_->readPixels(), kSize, int(at->x), int(at->y));
  }

  std::shared_ptr<NativeWindow> window_;
  std::unique_ptr<Compositor> compositor_;
  std::shared_ptr<SceneView> view_;
  std::vector<std::string> failures_;
};

TEST_F(SceneViewTest, ATexturedPlaneShowsUprightThroughTheCameraUnderTheUi) {
  // A 64 x 64 texture: green above, magenta below, on a plane facing the camera.
  std::vector<std::uint32_t> pixels(64 * 64, 0xFFFF00FF);
  std::fill(pixels.begin(), pixels.begin() + 64 * 32, 0xFF00FF00);
  auto texture =
      BitmapTexture::fromBitmap({reinterpret_cast<const std::uint8_t*>(pixels.data()), 64, 64, 256}, true);
  view_->camera().setPosition({0, 0, -5});
  view_->camera().setFieldOfView(45);
  view_->camera().setNearPlane(0.1f);
  auto plane = Mesh::create(Geometry::uprightPlane(2, 2), {Material::create({.texture = texture})});
  plane->setRotation({0, 180, 0});  // its face towards the camera at -z
  view_->scene().addChild(plane);
  auto ui = CairoLayerImage::create(kSize, kSize);
  cairo_t* cr = cairo_create(ui->surface());
  cairo_set_source_rgb(cr, 1, 1, 1);
  cairo_rectangle(cr, 0, 0, 8, 8);
  cairo_fill(cr);
  cairo_destroy(cr);
  compositor_->setImageLayer(ImageLayerSlot::Ui, ui);
  ASSERT_TRUE(compositor_->compose());
  auto frame = compositor_->readPixels();
  EXPECT_TRUE(test::colourNear(test::pixelAt(frame, kSize, 32, 24), 0xFF00FF00));
  EXPECT_TRUE(test::colourNear(test::pixelAt(frame, kSize, 32, 40), 0xFFFF00FF));
  EXPECT_TRUE(test::colourNear(test::pixelAt(frame, kSize, 60, 32), kWorld));    // beside the plane
  EXPECT_TRUE(test::colourNear(test::pixelAt(frame, kSize, 3, 3), 0xFFFFFFFF));  // the UI above it all
  EXPECT_FALSE(view_->project({0, 0, -10}));                                     // behind the camera

  plane->setRotation({0, 180, 180});
  EXPECT_TRUE(compositor_->needsCompose());
  compositor_->compose();
  EXPECT_TRUE(
      test::colourNear(test::pixelAt(compositor_->readPixels(), kSize, 32, 24), 0xFFFF00FF));  // upside down
}

TEST_F(SceneViewTest, TransparentSurfacesAreDrawnByBiasWhateverTheirDepth) {
  struct Case {
    const char* what;
    double lowerBias, upperBias;
    std::uint32_t seen;
  };
  // The lower card lies at 505, the upper at 600; the camera sees the upper one nearer.
  const Case cases[] = {
      {"cards by height", 100 * 505, 100 * 600, 0xFF0000FF},
      {"bias beats depth", 1'500'000, 1'000'000, 0xFFFF0000},
  };
  view_->scene().addChild(plane(0x00FF00, {0, 500, 0}, 8000));  // the opaque board
  for (const auto& c : cases) {
    auto lower = plane(0xFF0000, {0, 505, 0}, 2000, true);
    auto upper = plane(0x0000FF, {0, 600, 0}, 2000, true);
    lower->setDrawBias(c.lowerBias);
    upper->setDrawBias(c.upperBias);
    view_->scene().addChild(upper);
    view_->scene().addChild(lower);
    ASSERT_TRUE(compositor_->compose());
    EXPECT_TRUE(test::colourNear(pixelAt({0, 600, 0}), c.seen)) << c.what;
    EXPECT_TRUE(test::colourNear(pixelAt({1600, 500, 0}), 0xFF00FF00)) << c.what;
    lower->dispose();
    upper->dispose();
  }
  EXPECT_TRUE(failures_.empty());
}

// The screen's depth buffer is a full screen of pixels: held only while a view draws straight into
// the screen, never by a view smoothed off-screen in a depth buffer of its own.
TEST_F(SceneViewTest, TheScreenHoldsADepthBufferOnlyWhileAViewDrawsStraightIntoIt) {
  auto smoothed = makeView({}, 4);
  for (auto& view : {view_, smoothed}) {
    // Nearer plane added first: only the depth test, or the smoothed view's farthest-first order
    // without one, keeps it in front.
    view->scene().addChild(plane(0x0000FF, {0, 600, 0}, 2000));
    view->scene().addChild(plane(0x00FF00, {0, 500, 0}, 8000));
  }
  struct Case {
    const char* what;
    std::shared_ptr<SceneView> view;
    bool depth;
  };
  for (const Case& c : {Case{"straight", view_, true}, Case{"smoothed", smoothed, false}}) {
    compositor_->removeView(view_);
    compositor_->addView(c.view);
    ASSERT_TRUE(compositor_->compose(true));
    EXPECT_EQ(compositor_->target().hasDepth(), c.depth) << c.what;
    EXPECT_TRUE(
        test::colourNear(test::pixelAt(compositor_->readPixels(), kSize, kSize / 2, kSize / 2), 0xFF0000FF))
        << c.what;
    compositor_->removeView(c.view);
  }
  ASSERT_TRUE(compositor_->compose(true));
  EXPECT_FALSE(compositor_->target().hasDepth()) << "no view";
  EXPECT_TRUE(failures_.empty());
}

// The smoothed view has no depth buffer: opaque surfaces are painted by bias, then farthest first.
// A piece standing on the board's far half is farther than the board's middle, yet the board's
// lower bias lays it under; the straight view, with its depth test, shows the same.
TEST_F(SceneViewTest, OpaqueSurfacesArePaintedByBiasThenFarthestFirstAsTheDepthTestWouldShow) {
  auto smoothed = makeView({}, 4);
  for (auto& view : {view_, smoothed}) {
    auto board = plane(0x00FF00, {0, 500, 0}, 8000);
    board->setDrawBias(-1);
    view->scene().addChild(plane(0xFF0000, {0, 505, 2500}, 1500));   // on the far half
    view->scene().addChild(plane(0x0000FF, {0, 700, -2500}, 1500));  // near, high above a lower one
    view->scene().addChild(plane(0xFFFF00, {0, 510, -2500}, 2500));
    view->scene().addChild(board);
  }
  for (const auto& view : {view_, smoothed}) {
    SCOPED_TRACE(view == smoothed ? "smoothed" : "straight");
    compositor_->removeView(view_);
    compositor_->addView(view);
    ASSERT_TRUE(compositor_->compose(true));
    auto seen = [&](glm::vec3 point) {
      auto at = view->project(point);
      return at ? test::pixelAt(compositor_->readPixels(), kSize, int(at->x), int(at->y)) : 0;
    };
    EXPECT_TRUE(test::colourNear(seen({0, 505, 2500}), 0xFFFF0000)) << "the far piece over the board";
    EXPECT_TRUE(test::colourNear(seen({0, 700, -2500}), 0xFF0000FF)) << "the nearer over the farther";
    EXPECT_TRUE(test::colourNear(seen({1000, 510, -2500}), 0xFFFFFF00)) << "beside the nearer";
    compositor_->removeView(view);
    view_ = view;
  }
  EXPECT_TRUE(failures_.empty());
}

// A phone's view reaches above the screen: off-screen only the part on the screen is kept, and
// the scene lands where a view drawn straight to the screen puts it.
TEST_F(SceneViewTest, ASmoothedViewReachingPastTheScreenDrawsItsSceneWhereAStraightOneDoes) {
  constexpr int kOverhang = 16;
  std::vector<std::uint32_t> frames[2];
  for (int samples : {0, 4}) {
    auto view = makeView({}, samples);
    view->setViewport(0, -kOverhang, kSize, kSize + kOverhang);
    view->scene().addChild(plane(0x0000FF, {0, 600, 0}, 2000));
    view->scene().addChild(plane(0x00FF00, {0, 500, 0}, 8000));
    compositor_->removeView(view_);
    compositor_->addView(view);
    ASSERT_TRUE(compositor_->compose(true));
    frames[samples ? 1 : 0] = compositor_->readPixels();
    auto at = view->project({0, 600, 0});
    ASSERT_TRUE(at);
    EXPECT_TRUE(test::colourNear(
        test::pixelAt(frames[samples ? 1 : 0], kSize, int(at->x), int(at->y) - kOverhang), 0xFF0000FF))
        << samples;
    compositor_->removeView(view);
    view_ = view;
  }
  int unlike = 0;
  for (std::size_t i = 0; i < frames[0].size(); ++i)
    unlike += !test::colourNear(frames[0][i], frames[1][i], 8);
  EXPECT_LT(unlike, kSize * kSize / 10) << "only the smoothed edges differ";
  EXPECT_TRUE(failures_.empty());
}

// A battle's view can be held a while after its table has gone: its smoothing buffers must not be.
TEST_F(SceneViewTest, ADisposedViewLetsGoOfItsSmoothingBuffersThoughStillHeld) {
  auto smoothed = makeView({}, 4);
  smoothed->scene().addChild(plane(0x0000FF, {0, 600, 0}, 2000));
  compositor_->removeView(view_);
  compositor_->addView(smoothed);
  ASSERT_TRUE(compositor_->compose(true));
  ASSERT_TRUE(smoothed->holdsOffscreenBuffers());
  compositor_->removeView(smoothed);
  GLint bound = 0;
  glGetIntegerv(GL_FRAMEBUFFER_BINDING, &bound);
  smoothed->dispose();
  EXPECT_FALSE(smoothed->holdsOffscreenBuffers());
  // The driver's command buffers are made to let go too, and the binding is left as it was.
  GLint after = -1;
  glGetIntegerv(GL_FRAMEBUFFER_BINDING, &after);
  EXPECT_EQ(after, bound);
  EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
  ASSERT_TRUE(compositor_->compose(true));
  EXPECT_TRUE(failures_.empty());
}

TEST_F(SceneViewTest, AFlyingNumberShowsOverTheFadeCoverThatIsNearerTheCamera) {
  auto cover = plane(0x202020, {0, 3000, -3000}, 20000, true);
  cover->setDrawBias(1'000'000);
  auto number = Billboard::create(
      Material::create({.texture = solidTexture(0xFFFFFF00), .transparent = true}), 1500, 750);
  number->setPosition({0, 1505, 0});
  number->setDrawBias(1'500'000);
  view_->scene().addChild(number);
  view_->scene().addChild(cover);
  ASSERT_TRUE(compositor_->compose());
  EXPECT_TRUE(test::colourNear(pixelAt({0, 1505, 0}), 0xFFFFFF00));
  EXPECT_TRUE(test::colourNear(pixelAt({4000, 1505, 0}), 0xFF202020));
  compositor_->writePng(QUARVYN_BINARY_DIR "/screens/gfx3d/fly-number-over-cover.png");
}

TEST_F(SceneViewTest, ABillboardIsSizedInSceneUnitsAndFacesTheCamera) {
  view_->camera().setPosition({0, 0, -2});
  view_->camera().setFieldOfView(90);
  view_->camera().setNearPlane(0.1f);
  // At a distance of 2 the 90-degree view spans 4 units over 64 pixels: a 2 x 1 billboard covers
  // 32 x 16 pixels about the centre.
  view_->scene().addChild(Billboard::create(Material::colour(0xFFFFFF), 2, 1));
  ASSERT_TRUE(compositor_->compose());
  auto frame = compositor_->readPixels();
  const std::pair<glm::ivec2, std::uint32_t> probes[] = {
      {{32, 32}, 0xFFFFFFFF}, {{17, 32}, 0xFFFFFFFF}, {{46, 32}, 0xFFFFFFFF}, {{32, 25}, 0xFFFFFFFF},
      {{14, 32}, kWorld},     {{50, 32}, kWorld},     {{32, 21}, kWorld},     {{32, 43}, kWorld}};
  for (auto [at, colour] : probes)
    EXPECT_TRUE(test::colourNear(test::pixelAt(frame, kSize, at.x, at.y), colour)) << at.x << "," << at.y;
}

TEST_F(SceneViewTest, PickingFindsTheNearestPickableSurfaceAndItsPoint) {
  auto board = plane(0x00FF00, {0, 500, 0}, 8000);
  auto card = plane(0xFF0000, {0, 1000, 0}, 2000);
  board->setName("board");
  card->setName("card");
  view_->scene().addChild(board);
  view_->scene().addChild(card);
  compositor_->compose();
  const glm::vec3 onCard{300, 1000, -200};
  auto at = view_->project(onCard);
  ASSERT_TRUE(at);
  struct Case {
    const char* what;
    bool boardPickable, cardPickable, cardVisible;
    const char* found;  // nullptr: nothing
    float y;
  };
  const Case cases[] = {
      {"the nearer wins", true, true, true, "card", 1000},
      {"a disabled node lets the ray through", true, false, true, "board", 500},
      {"a hidden node lets the ray through", true, true, false, "board", 500},
      {"nothing pickable", false, false, true, nullptr, 0},
  };
  for (const auto& c : cases) {
    board->setMouseEnabled(c.boardPickable);
    card->setMouseEnabled(c.cardPickable);
    card->setVisible(c.cardVisible);
    auto hit = view_->pick(*at);
    ASSERT_EQ(hit.has_value(), c.found != nullptr) << c.what;
    if (!hit) continue;
    EXPECT_EQ(hit->node->name(), c.found) << c.what;
    EXPECT_NEAR(hit->point.y, c.y, 1) << c.what;
  }
  card->setVisible(true);
  card->setMouseEnabled(true);
  auto hit = view_->pick(*at);
  ASSERT_TRUE(hit);
  EXPECT_NEAR(hit->point.x, onCard.x, 20);
  EXPECT_NEAR(hit->point.z, onCard.z, 20);
}

TEST_F(SceneViewTest, AFrameWhereNothingMovedIsNeitherDrawnNorUploaded) {
  auto texture = solidTexture(0xFF336699);
  auto a = Mesh::create(Geometry::unitPlane(), {Material::create({.texture = texture})});
  auto b = Mesh::create(Geometry::unitPlane(), {Material::create({.texture = texture})});
  a->setScale({1000, 1, 1000});
  b->setScale({1000, 1, 1000});
  b->setPosition({2000, 0, 0});
  view_->scene().addChild(a);
  view_->scene().addChild(b);
  ASSERT_TRUE(compositor_->compose());
  EXPECT_EQ(view_->stats().lastFrame.uploads, 4);  // the shared texture once, two planes, the billboard quad
  EXPECT_FALSE(view_->needsRender());
  EXPECT_FALSE(compositor_->compose());
  ASSERT_TRUE(compositor_->compose(true));
  EXPECT_EQ(view_->stats().lastFrame.uploads, 0);
  EXPECT_EQ(view_->stats().lastFrame.drawCalls, 2);
  a->setPosition({0, 10, 0});
  EXPECT_TRUE(view_->needsRender());
}

TEST_F(SceneViewTest, ATextureIsFreedWithItsLastUser) {
  auto texture = solidTexture(0xFF336699);
  auto mesh = Mesh::create(Geometry::unitPlane(), {Material::create({.texture = texture})});
  mesh->setScale({1000, 1, 1000});
  auto other = Material::create({.texture = texture});
  view_->scene().addChild(mesh);
  compositor_->compose();
  GLuint id = texture->glId();
  ASSERT_NE(id, 0u);
  texture.reset();
  mesh->dispose();
  mesh.reset();
  EXPECT_TRUE(glIsTexture(id));  // the other material still holds it
  other.reset();
  EXPECT_FALSE(glIsTexture(id));
}

TEST_F(SceneViewTest, AShaderThatDoesNotBuildIsReportedAndNothingIsDrawn) {
  compositor_->removeView(view_);
  auto broken = makeView({.fragment = "this is not a shader"});
  compositor_->addView(broken);
  broken->scene().addChild(plane(0xFFFFFF, {0, 0, 0}, 8000));
  ASSERT_TRUE(compositor_->compose());
  ASSERT_EQ(failures_.size(), 1u);
  EXPECT_NE(failures_[0].find("fragment shader"), std::string::npos) << failures_[0];
  EXPECT_TRUE(test::colourNear(test::pixelAt(compositor_->readPixels(), kSize, 32, 32), kWorld));
  ASSERT_TRUE(compositor_->compose(true));  // it does not try to build again in the same context
  EXPECT_EQ(failures_.size(), 2u);
  EXPECT_EQ(broken->stats().frames, 0u);
}

TEST(SceneViewContextTest, NoContextAndALostContextAreReportedAndTheSceneComesBack) {
  std::vector<std::string> failures;
  auto view =
      SceneView::create({.camera = {.position = {0, 10, -10}},
                         .onFailure = [&](const std::string& failure) { failures.push_back(failure); }});
  auto mesh = Mesh::create(Geometry::unitPlane(), {Material::create({.texture = solidTexture(0xFFFF0000)})});
  mesh->setScale({20, 1, 20});
  view->scene().addChild(mesh);
  view->render(kSize, kSize);
  ASSERT_EQ(failures.size(), 1u);
  EXPECT_EQ(failures[0], "no GL context");

  for (int round = 0; round < 2; ++round) {
    auto window = test::makeHeadlessWindow(kSize, kSize);
    ASSERT_TRUE(window);
    auto compositor = Compositor::create({.width = kSize, .height = kSize, .clearColour = kWorld});
    ASSERT_TRUE(compositor);
    compositor->addView(view);
    view->invalidate();
    ASSERT_TRUE(compositor->compose());
    EXPECT_TRUE(test::colourNear(test::pixelAt(compositor->readPixels(), kSize, 32, 32), 0xFFFF0000))
        << round;
    compositor->removeView(view);
  }
  ASSERT_EQ(failures.size(), 2u);
  EXPECT_NE(failures[1].find("lost"), std::string::npos) << failures[1];
}

}  // namespace
}  // namespace qv
