/*
 * Checks the render layer with plain boxes: which material lands on which face, how the zoom fits
 * the board to the screen, and that a software driver is reported in a window. Nothing runs the
 * screen by itself, so each test calls renderFrame() before it reads pixels. The second test
 * relies on the offscreen driver being a software renderer.
 */
#include <gtest/gtest.h>

#include "platform/gfx3d/Mesh.h"
#include "platform/screen/Screen.h"
#include "platform/text/TextField.h"
#include "support/HeadlessGl.h"
#include "threeD/gl/ScreenTableTest.h"
#include "threeD/mesh/MultiMaterialCube.h"
#include "ui/boxes/AlertWindow.h"
#include "ui/window/ModalWindow.h"
#include "ui/window/WindowManager.h"

namespace qv {
namespace {

constexpr int kWidth = 256;
constexpr int kHeight = 150;

// The render layer drawn by a real screen on the offscreen driver.
class TableViewTest : public test::ScreenTableTest {
 protected:
  TableViewTest() : ScreenTableTest(kWidth, kHeight) {}
  std::uint32_t pixel(int x, int y) { return screenPixel(x, y); }
};

// Material slot i must appear on the side the camera sees from sides[i], so both arrays and
// kFaceNames share one order: -z, +z, top, bottom, -x, +x.
TEST_F(TableViewTest, EachFaceOfABoxShowsItsOwnColourToACameraOnItsSide) {
  const std::uint32_t colours[6] = {0xFF0000, 0x00FF00, 0x0000FF, 0xFFFF00, 0x00FFFF, 0xFF00FF};
  MultiMaterialCube::Materials materials;
  for (int i = 0; i < 6; ++i) materials[std::size_t(i)] = Material::colour(colours[i]);
  auto cube = BaseObject::create({}, MultiMaterialCube::create(1000, 1000, 1000, materials));
  layer().add(cube);
  frame();
  // The small z on the top and bottom views keeps the camera from looking exactly along the
  // vertical, where a look-at has no defined up direction.
  const glm::vec3 sides[6] = {{0, 0, -1}, {0, 0, 1}, {0, 1, 0.001f}, {0, -1, 0.001f}, {-1, 0, 0}, {1, 0, 0}};
  auto& camera = layer().view()->camera();
  for (int face = 0; face < 6; ++face) {
    // At 4000 from the origin the camera is well outside the cube, whose faces lie 500 from its
    // centre, and the facing side covers the middle pixel.
    camera.setPosition(sides[face] * 4000.0f);
    ASSERT_TRUE(screen_->renderFrame());
    // The material colours carry no alpha, while the pixels read back are opaque.
    EXPECT_TRUE(test::colourNear(pixel(kWidth / 2, kHeight / 2), 0xFF000000 | colours[face]))
        << MultiMaterialCube::kFaceNames[std::size_t(face)];
  }
}

TEST_F(TableViewTest, TheLayerIsDrawnByTheScreenFittedToTheBoardAndASoftwareDriverIsReported) {
  // The box is 500 high and centred at y = 250, so its top is at 500. The card is 10 thick and
  // centred at 505, so it rests exactly on that top.
  auto board = BaseObject::create({{.name = "board"}}, MultiMaterialCube::create(15000, 500, 10000));
  board->setY(250);
  // Slot 2 is the top face, the one seen from above; it alone gets a colour here.
  auto card = BaseObject::create(
      {}, MultiMaterialCube::create(1350, 10, 1900, {nullptr, nullptr, Material::colour(0xF0E0C0)}));
  card->setY(505);
  layer().add(board);
  layer().add(card);
  frame();  // the scene takes them in; the screen is not running, so draw by hand
  AppManager::settings().allow3DEffects = false;
  layer().adjustZoom();
  ASSERT_TRUE(screen_->renderFrame());
  std::filesystem::path shot = QUARVYN_BINARY_DIR "/screens/threeD/table-view.png";
  bool written = false;
  screen_->requestScreenshot(shot, [&](bool ok) { written = ok; });
  screen_->compositor().compose(true);
  screen_->renderFrame();
  EXPECT_TRUE(written);
  EXPECT_TRUE(test::colourNear(pixel(kWidth / 2, kHeight / 2), 0xFFF0E0C0));
  EXPECT_TRUE(test::colourNear(pixel(6, kHeight - 20), 0xFFFF0000));  // the board, fitted to the width
  // The board's slanted edges are smoothed: some pixels along them are between red and black.
  int blended = 0;
  auto frame = screen_->compositor().readPixels();
  // Scans only the left third, rows 40 to 119, where the board's left edge runs. Red above 0x20
  // and below 0xE0 leaves out both the black background and the full red of the board.
  for (int y = 40; y < kHeight - 30; ++y)
    for (int x = 0; x < kWidth / 3; ++x) {
      auto red = (test::pixelAt(frame, kWidth, x, y) >> 16) & 0xFF;
      if (red > 0x20 && red < 0xE0) ++blended;
    }
  EXPECT_GT(blended, 10);
  // llvmpipe names itself a software renderer.
  auto box = std::dynamic_pointer_cast<AlertWindow>(WindowManager::topModalWindow());
  ASSERT_TRUE(box);
  const std::string text = box->messageField()->text();
  // Searching backwards from position 0 can match only at the start, so this is a prefix test.
  EXPECT_EQ(text.rfind("Driver error: OpenGL", 0), 0u) << text;
  EXPECT_NE(text.find("; software; platfrom:"), std::string::npos) << text;
  EXPECT_NE(text.find("; analyticId:"), std::string::npos) << text;
  // The window is shown, yet the layer must not count the driver notice as an error already sent.
  EXPECT_FALSE(layer().errorSent());
  // Closed by hand so that the modal window doesn't stay open after the test.
  box->destroy();
}

}  // namespace
}  // namespace qv
