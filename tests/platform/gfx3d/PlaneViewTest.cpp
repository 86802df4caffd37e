/*
 * Draws a two-coloured plane through the compositor and reads the pixels back to check its place,
 * its orientation and its redraws. The fixture makes the window, then the compositor, then the
 * view, and the tests must compose before they read. Green on top and magenta below make an
 * upside-down picture visible.
 */
#include "platform/gfx3d/PlaneView.h"

#include <cairo.h>
#include <gtest/gtest.h>

#include "platform/screen/CairoLayerImage.h"
#include "platform/screen/Compositor.h"
#include "support/HeadlessGl.h"

namespace qv {
namespace {

constexpr int kWidth = 64;
constexpr int kHeight = 48;
constexpr std::uint32_t kWorld = 0xFF202020;
constexpr std::uint32_t kTop = 0xFF00FF00;
constexpr std::uint32_t kBottom = 0xFFFF00FF;

// A 64 x 64 texture: green above, magenta below.
std::shared_ptr<Texture> twoToneTexture() {
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 64, 64);
  cairo_t* cr = cairo_create(surface);
  cairo_set_source_rgb(cr, 0, 1, 0);
  cairo_rectangle(cr, 0, 0, 64, 32);
  cairo_fill(cr);
  cairo_set_source_rgb(cr, 1, 0, 1);
  cairo_rectangle(cr, 0, 32, 64, 32);
  cairo_fill(cr);
  cairo_destroy(cr);
  // Cairo must finish its pending drawing before the pixels are read directly. Destroying the
  // surface frees them, so the texture is made in between.
  cairo_surface_flush(surface);
  auto texture = Texture::fromBitmap(
      {cairo_image_surface_get_data(surface), 64, 64, cairo_image_surface_get_stride(surface)}, true);
  cairo_surface_destroy(surface);
  return texture;
}

class PlaneViewTest : public ::testing::Test {
 protected:
  void SetUp() override {
    window_ = test::makeHeadlessWindow(kWidth, kHeight);
    ASSERT_TRUE(window_);
    compositor_ = Compositor::create({.width = kWidth, .height = kHeight, .clearColour = kWorld});
    ASSERT_TRUE(compositor_);
    view_ = std::make_shared<PlaneView>(PlaneView::Config{.texture = twoToneTexture()});
    compositor_->addView(view_);
  }
  void TearDown() override {
    // TearDown runs even when SetUp has failed, and without a window there is no context to ask
    // for errors.
    if (window_) {
      EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
    }
  }
  // Each call reads back the whole frame, as last composed.
  std::uint32_t pixel(int x, int y) { return test::pixelAt(compositor_->readPixels(), kWidth, x, y); }

  // Members are destroyed in reverse order, so the fixture lets go of the window last, after the
  // view and the compositor that draw in its context.
  std::shared_ptr<NativeWindow> window_;
  std::unique_ptr<Compositor> compositor_;
  std::shared_ptr<PlaneView> view_;
};

TEST_F(PlaneViewTest, TheTexturedPlaneShowsThroughTheFrustumCameraUprightUnderTheUi) {
  auto ui = CairoLayerImage::create(kWidth, kHeight);
  cairo_t* cr = cairo_create(ui->surface());
  cairo_set_source_rgb(cr, 1, 1, 1);
  cairo_rectangle(cr, 0, 0, 8, 8);
  cairo_fill(cr);
  cairo_destroy(cr);
  compositor_->setImageLayer(ImageLayerSlot::Ui, ui);
  ASSERT_TRUE(compositor_->compose());
  EXPECT_TRUE(view_->error().empty()) << view_->error();
  // The screen's centre is (32, 24), where the two colours meet; these probes lie 6 pixels above
  // and below it.
  EXPECT_TRUE(test::colourNear(pixel(32, 18), kTop));
  EXPECT_TRUE(test::colourNear(pixel(32, 30), kBottom));
  EXPECT_TRUE(test::colourNear(pixel(60, 24), kWorld));    // beside the plane
  EXPECT_TRUE(test::colourNear(pixel(3, 3), 0xFFFFFFFF));  // the UI above it all
}

TEST_F(PlaneViewTest, TheCameraProjectsThePlanesCornersWhereTheyAreDrawn) {
  compositor_->compose();
  auto centre = view_->camera().project({0, 0, 0}, kWidth, kHeight);
  ASSERT_TRUE(centre);
  EXPECT_NEAR(centre->x, 32, 1e-3);
  EXPECT_NEAR(centre->y, 24, 1e-3);
  // The plane reaches from -1 to 1, so this is its corner. The probes step 2 pixels diagonally
  // inwards and outwards from it, which leaves room for rounding and edge blending.
  auto topRight = view_->camera().project({1, 1, 0}, kWidth, kHeight);
  ASSERT_TRUE(topRight);
  EXPECT_TRUE(
      test::colourNear(pixel(static_cast<int>(topRight->x) - 2, static_cast<int>(topRight->y) + 2), kTop));
  EXPECT_TRUE(
      test::colourNear(pixel(static_cast<int>(topRight->x) + 2, static_cast<int>(topRight->y) - 2), kWorld));
  EXPECT_FALSE(view_->camera().project({0, 0, 10}, kWidth, kHeight));  // behind the camera
}

TEST_F(PlaneViewTest, TurningThePlaneAsksForANewFrame) {
  compositor_->compose();
  // The frame must first be up to date, or the later true could not be put down to the rotation.
  EXPECT_FALSE(compositor_->needsCompose());
  view_->setRotation({0, 0, 180});
  EXPECT_TRUE(compositor_->needsCompose());
  compositor_->compose();
  // Half a turn about z swaps the halves, so the pixel that shows green when upright is now
  // magenta.
  EXPECT_TRUE(test::colourNear(pixel(32, 18), kBottom));  // upside down
}

}  // namespace
}  // namespace qv
