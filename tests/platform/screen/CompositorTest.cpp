/*
 * Draws known shapes into layer images with cairo, composes them over an opaque red clear colour
 * and checks both the resulting pixels and the compositor's own counters. The path is the same
 * throughout: an image is attached to a slot, compose() uploads and draws what changed, and
 * readPixels() brings the frame back for comparison. The counters in stats() grow over the
 * compositor's life, so the tests compare differences between two readings. The whole suite runs
 * once per GL dialect on a headless window.
 */
#include "platform/screen/Compositor.h"

#include <cairo.h>
#include <gtest/gtest.h>

#include "platform/screen/CairoLayerImage.h"
#include "support/HeadlessGl.h"
#include "support/TempDir.h"

namespace qv {
namespace {

constexpr int kWidth = 64;
constexpr int kHeight = 48;
constexpr std::uint32_t kWorldRed = 0xFFFF0000;

// The SOURCE operator replaces the pixels under the rectangle, alpha included, instead of blending
// with what an earlier fill left there. Cairo keeps colours multiplied by alpha, so blue at 0.5 is
// stored as roughly 0x80000080. With markDirty false the image changes but the compositor is not
// told.
void fill(CairoLayerImage& image, PixelRect rect, double r, double g, double b, double a,
          bool markDirty = true) {
  cairo_t* cr = cairo_create(image.surface());
  cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
  cairo_set_source_rgba(cr, r, g, b, a);
  cairo_rectangle(cr, rect.x, rect.y, rect.width, rect.height);
  cairo_fill(cr);
  cairo_destroy(cr);
  if (markDirty) image.markDirty(rect);
}

class CompositorTest : public ::testing::TestWithParam<GlApi> {
 protected:
  // The window comes first because the compositor needs its GL context. A failed ASSERT here skips
  // the test body, but gtest still calls TearDown, which is why that checks window_ before it asks
  // GL for errors.
  void SetUp() override {
    window_ = test::makeHeadlessWindow(kWidth, kHeight, GetParam());
    ASSERT_TRUE(window_);
    std::string error;
    compositor_ = Compositor::create({.width = kWidth, .height = kHeight, .clearColour = kWorldRed}, &error);
    ASSERT_TRUE(compositor_) << error;
  }
  // Every test's GL calls must have been valid in both dialects.
  void TearDown() override {
    if (window_) {
      EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
    }
  }
  // Reads the whole frame back for one pixel, so it shows the last composed frame and not changes
  // still waiting in a layer.
  std::uint32_t pixel(int x, int y) { return test::pixelAt(compositor_->readPixels(), kWidth, x, y); }

  // Members are destroyed in reverse order, so the compositor goes while the fixture still holds
  // the window. Keep window_ declared first.
  std::shared_ptr<NativeWindow> window_;
  std::unique_ptr<Compositor> compositor_;
};

TEST_P(CompositorTest, TheUiLayerBlendsOverTheWorldColour) {
  auto ui = CairoLayerImage::create(kWidth, kHeight);
  fill(*ui, {8, 8, 16, 16}, 0, 0, 1, 0.5);  // half-transparent blue
  fill(*ui, {40, 8, 8, 8}, 0, 1, 0, 1);     // opaque green
  compositor_->setImageLayer(ImageLayerSlot::Ui, ui);
  ASSERT_TRUE(compositor_->compose());
  // Half of red 255 and half of blue 255 give about 0x80 each, and the result stays opaque because
  // the clear colour is.
  EXPECT_TRUE(test::colourNear(pixel(16, 16), 0xFF800080));
  EXPECT_TRUE(test::colourNear(pixel(44, 12), 0xFF00FF00));
  EXPECT_TRUE(test::colourNear(pixel(2, 40), kWorldRed));  // transparent: the world shows
}

TEST_P(CompositorTest, TheWorldImageLiesUnderTheUiImage) {
  auto world = CairoLayerImage::create(kWidth, kHeight);
  auto ui = CairoLayerImage::create(kWidth, kHeight);
  fill(*world, {0, 0, 32, 48}, 1, 1, 1, 1);
  fill(*ui, {16, 0, 32, 48}, 0, 0, 0, 1);
  compositor_->setImageLayer(ImageLayerSlot::World, world);
  compositor_->setImageLayer(ImageLayerSlot::Ui, ui);
  compositor_->compose();
  EXPECT_TRUE(test::colourNear(pixel(8, 8), 0xFFFFFFFF));
  // The world image covers x 0 to 32 and the UI 16 to 48. Column 24 lies in both, so black there
  // proves the order; column 56 lies in neither and shows the clear colour.
  EXPECT_TRUE(test::colourNear(pixel(24, 8), 0xFF000000));
  EXPECT_TRUE(test::colourNear(pixel(56, 8), kWorldRed));
}

TEST_P(CompositorTest, TheUiLayerIsScaledAndOffsetByItsPlacement) {
  auto ui = CairoLayerImage::create(32, 24);  // the logical UI of a 2x screen
  fill(*ui, {0, 0, 8, 8}, 0, 0, 1, 1);
  compositor_->setImageLayer(ImageLayerSlot::Ui, ui);
  compositor_->setPlacement(ImageLayerSlot::Ui, {.scale = 2});
  compositor_->compose();
  EXPECT_TRUE(test::colourNear(pixel(13, 13), 0xFF0000FF));  // 8 logical units are 16 pixels
  EXPECT_TRUE(test::colourNear(pixel(20, 20), kWorldRed));
  // The offset counts screen pixels and is not scaled. The square of 16 pixels now covers rows -10
  // to 6, so row 3 is blue and row 10 is red; an offset doubled to -20 would have pushed it out of
  // sight.
  compositor_->setPlacement(ImageLayerSlot::Ui, {.scale = 2, .x = 0, .y = -10});  // panned up
  ASSERT_TRUE(compositor_->compose());
  EXPECT_TRUE(test::colourNear(pixel(8, 3), 0xFF0000FF));
  EXPECT_TRUE(test::colourNear(pixel(8, 10), kWorldRed));
}

TEST_P(CompositorTest, ALayerAlphaFadesTheWholeImage) {
  auto ui = CairoLayerImage::create(kWidth, kHeight);
  fill(*ui, {0, 0, kWidth, kHeight}, 1, 1, 1, 1);
  compositor_->setImageLayer(ImageLayerSlot::Ui, ui);
  compositor_->setPlacement(ImageLayerSlot::Ui, {.alpha = 0.5});
  compositor_->compose();
  // White at half strength over red leaves red at 255 and lifts green and blue from 0 to about
  // 0x80.
  EXPECT_TRUE(test::colourNear(pixel(30, 30), 0xFFFF8080));
}

// The launcher's cover lies over the UI; its fade is its alpha, with nothing uploaded again.
TEST_P(CompositorTest, TheCoverLiesOverTheUiAndFadesByItsAlphaAlone) {
  auto ui = CairoLayerImage::create(kWidth, kHeight);
  auto cover = CairoLayerImage::create(kWidth, kHeight);
  fill(*ui, {0, 0, kWidth, kHeight}, 0, 0, 1, 1);
  fill(*cover, {0, 0, kWidth, kHeight}, 1, 1, 1, 1);
  compositor_->setImageLayer(ImageLayerSlot::Ui, ui);
  compositor_->setImageLayer(ImageLayerSlot::Cover, cover);
  ASSERT_TRUE(compositor_->compose());
  EXPECT_TRUE(test::colourNear(pixel(30, 30), 0xFFFFFFFF));
  // Taken after the cover's first upload, so an equal count later means that the fade was done in
  // drawing alone.
  const auto uploaded = compositor_->stats().uploadedPixels;
  compositor_->setPlacement(ImageLayerSlot::Cover, {.alpha = 0.5});
  ASSERT_TRUE(compositor_->compose());
  EXPECT_TRUE(test::colourNear(pixel(30, 30), 0xFF8080FF));
  EXPECT_EQ(compositor_->stats().uploadedPixels, uploaded);
  // Null empties the slot. That counts as a change, so compose() draws again and the blue UI
  // underneath comes back.
  compositor_->setImageLayer(ImageLayerSlot::Cover, nullptr);
  ASSERT_TRUE(compositor_->compose());
  EXPECT_TRUE(test::colourNear(pixel(30, 30), 0xFF0000FF));
}

TEST_P(CompositorTest, OnlyTheDirtyAreasAreUploaded) {
  auto ui = CairoLayerImage::create(kWidth, kHeight);
  compositor_->setImageLayer(ImageLayerSlot::Ui, ui);
  compositor_->compose();
  auto uploaded = compositor_->stats().uploadedPixels;
  // The first compose uploads all 64 x 48 = 3072 pixels, although nothing has been drawn into the
  // image yet.
  EXPECT_EQ(uploaded, static_cast<std::uint64_t>(kWidth * kHeight));
  fill(*ui, {0, 0, 10, 10}, 0, 0, 1, 1);
  fill(*ui, {30, 30, 10, 10}, 0, 1, 0, 1, /*markDirty=*/false);  // drawn, but nobody said so
  ASSERT_TRUE(compositor_->compose());
  EXPECT_EQ(compositor_->stats().uploadedPixels - uploaded, 100u);
  EXPECT_TRUE(test::colourNear(pixel(5, 5), 0xFF0000FF));
  // The unmarked green square exists in the cairo surface but was never uploaded. Whoever draws
  // must mark the area, or the screen keeps the old content.
  EXPECT_TRUE(test::colourNear(pixel(35, 35), kWorldRed));
}

TEST_P(CompositorTest, AFrameIsDrawnAgainOnlyWhereALayerChanged) {
  auto ui = CairoLayerImage::create(kWidth, kHeight);
  fill(*ui, {0, 0, kWidth, kHeight}, 0, 1, 0, 1);
  compositor_->setImageLayer(ImageLayerSlot::Ui, ui);
  ASSERT_TRUE(compositor_->compose());
  // Returns the pixels drawn since the previous call. The lambda is mutable because it keeps the
  // last reading in its own captured copy, which starts after the first compose, hence the 0 from
  // the first call.
  auto drawn = [this, last = compositor_->stats().composedPixels]() mutable {
    auto now = compositor_->stats().composedPixels;
    return now - std::exchange(last, now);
  };
  EXPECT_EQ(drawn(), 0u);
  fill(*ui, {10, 10, 8, 8}, 0, 0, 1, 1);
  ASSERT_TRUE(compositor_->compose());
  // The 8 x 8 square grows by one pixel on each side, 8 + 2 = 10.
  EXPECT_EQ(drawn(), 10u * 10u);  // the square and a pixel around it
  EXPECT_TRUE(test::colourNear(pixel(12, 12), 0xFF0000FF));
  EXPECT_TRUE(test::colourNear(pixel(40, 40), 0xFF00FF00));  // kept from the frame before

  compositor_->setPlacement(ImageLayerSlot::Ui, {.scale = 2});  // a placement moves everything
  ASSERT_TRUE(compositor_->compose());
  EXPECT_EQ(drawn(), static_cast<std::uint64_t>(kWidth * kHeight));
  fill(*ui, {2, 2, 2, 2}, 1, 1, 1, 1);  // lands on 4..8 when scaled
  ASSERT_TRUE(compositor_->compose());
  // The area 2..4 becomes 4..8 at scale 2, and the extra pixel on each side makes it 3..9, six
  // wide and six high.
  EXPECT_EQ(drawn(), 6u * 6u);
  EXPECT_TRUE(test::colourNear(pixel(6, 6), 0xFFFFFFFF));
  // The blue square at 10..18 covers 20..36 after scaling, so it lies outside the redrawn area and
  // must survive from the frame before.
  EXPECT_TRUE(test::colourNear(pixel(30, 30), 0xFF0000FF));  // the blue square, scaled, kept
}

TEST_P(CompositorTest, AFrameWithoutChangesIsNotDrawn) {
  auto ui = CairoLayerImage::create(kWidth, kHeight);
  compositor_->setImageLayer(ImageLayerSlot::Ui, ui);
  EXPECT_TRUE(compositor_->compose());
  EXPECT_FALSE(compositor_->needsCompose());
  EXPECT_FALSE(compositor_->compose());
  compositor_->setPlacement(ImageLayerSlot::Ui, {});  // the same placement changes nothing
  EXPECT_FALSE(compositor_->compose());
  // The mark alone asks for a new frame. No pixel of the image differs here, and the compositor
  // draws all the same.
  ui->markDirty({1, 1, 1, 1});
  EXPECT_TRUE(compositor_->compose());
  EXPECT_TRUE(compositor_->compose(/*force=*/true));
  // The three are the first frame, the marked one and the forced one. Calls of compose() that
  // returned false are not counted.
  EXPECT_EQ(compositor_->stats().composedFrames, 3u);
}

TEST_P(CompositorTest, ManyScatteredAreasGoUpAsTheOneThatHoldsThemAll) {
  auto ui = CairoLayerImage::create(kWidth, kHeight);
  compositor_->setImageLayer(ImageLayerSlot::Ui, ui);
  compositor_->compose();
  auto before = compositor_->stats().uploadedPixels;
  // Twenty single pixels run down the diagonal from (0, 0) to (19, 19). Apart they would be 20
  // pixels; their common box is 20 x 20 = 400, so more pixels go up in exchange for fewer uploads.
  for (int i = 0; i < 20; ++i) ui->markDirty({i, i, 1, 1});
  compositor_->compose();
  EXPECT_EQ(compositor_->stats().uploadedPixels - before, 400u);  // the 20 x 20 box around them
}

TEST_P(CompositorTest, AnImageOfANewSizeIsUploadedWhole) {
  auto small = CairoLayerImage::create(16, 16);
  compositor_->setImageLayer(ImageLayerSlot::Ui, small);
  compositor_->compose();
  auto large = CairoLayerImage::create(kWidth, kHeight);
  fill(*large, {0, 0, kWidth, kHeight}, 0, 1, 0, 1);
  // Takes away the mark that fill() made, so the upload can't be explained by a dirty area. The
  // pixel checked below, (60, 44), also lies beyond the old 16 x 16 image.
  large->takeDirtyRects();  // even with nothing marked, a new image goes up whole
  compositor_->setImageLayer(ImageLayerSlot::Ui, large);
  compositor_->compose();
  EXPECT_TRUE(test::colourNear(pixel(60, 44), 0xFF00FF00));
}

TEST_P(CompositorTest, AScreenshotIsAPngOfTheLastFrame) {
  auto ui = CairoLayerImage::create(kWidth, kHeight);
  fill(*ui, {0, 0, 32, 48}, 0, 0, 1, 1);
  compositor_->setImageLayer(ImageLayerSlot::Ui, ui);
  compositor_->compose();
  test::TempDir dir;
  // The "shots" folder is not created here, so writePng() has to make the missing parent folder
  // itself.
  auto path = dir.path() / "shots" / "frame.png";
  ASSERT_TRUE(compositor_->writePng(path));
  cairo_surface_t* png = cairo_image_surface_create_from_png(path.c_str());
  // Cairo reports a missing or broken file through the status of the surface it returns, never
  // through a null pointer.
  ASSERT_EQ(cairo_surface_status(png), CAIRO_STATUS_SUCCESS);
  EXPECT_EQ(cairo_image_surface_get_width(png), kWidth);
  // Built on the surface's own data pointer, so the surface is destroyed after the last pixel is
  // read. The stride comes from cairo and not from kWidth * 4, as rows may be padded.
  BitmapView view{cairo_image_surface_get_data(png), kWidth, kHeight, cairo_image_surface_get_stride(png)};
  EXPECT_TRUE(test::colourNear(view.pixel(10, 10), 0xFF0000FF));
  EXPECT_TRUE(test::colourNear(view.pixel(50, 10), kWorldRed));
  cairo_surface_destroy(png);
}

// The lambda puts the dialect into the test name, so a failure reads ".../Es30" instead of
// ".../0". These names must be unique and may hold no spaces or dashes.
INSTANTIATE_TEST_SUITE_P(BothDialects, CompositorTest, ::testing::Values(GlApi::Es30, GlApi::Core33),
                         [](const auto& info) { return info.param == GlApi::Es30 ? "Es30" : "Core33"; });

}  // namespace
}  // namespace qv
