/*
 * Draws a board, a card pile and a zone of face-down cards, and checks that each shows its own
 * picture at the place where it is projected. Flat colours stand in for the artwork, so one pixel
 * is enough to tell which texture was used. The objects join the layer, a frame takes them in, the
 * zoom is set and the zone aligned, and only then is the screen rendered and read.
 */
#include <gtest/gtest.h>

#include "assets/images/ImageLibrary.h"
#include "core/pool/ObjectPool.h"
#include "platform/display/BitmapData.h"
#include "platform/screen/Screen.h"
#include "support/HeadlessGl.h"
#include "threeD/gl/ScreenTableTest.h"
#include "threeD/table/furniture/Board.h"
#include "threeD/table/furniture/CardZone3D.h"
#include "threeD/table/objects/Card3D.h"
#include "threeD/table/objects/Deck3D.h"

namespace qv {
namespace {

constexpr int kWidth = 320;
constexpr int kHeight = 200;
// The colours must stay further apart than the checks' tolerance of 8. The closest pair, wood and
// deck back, differs by 0x45 - 0x2A = 27 in green.
constexpr std::uint32_t kWood = 0xFF6B4526, kBack = 0xFF2A3F7A, kDeckBack = 0xFF7A2A2A, kEdges = 0xFFE8E0D0;

// Flat pictures standing for the environment and card artwork, each its own colour.
BitmapDataPtr picture(std::uint32_t argb) {
  return BitmapData::create(64, 64, false, argb);
}

// A board, a collector pile and a zone of face-down cards drawn by a real screen.
class TableObjectsViewTest : public test::ScreenTableTest {
 protected:
  TableObjectsViewTest() : ScreenTableTest(kWidth, kHeight) {}
  void SetUp() override {
    ScreenTableTest::SetUp();
    // A failed ASSERT in the base SetUp returns only from that function, so without this line the
    // set-up would go on without a screen.
    if (HasFatalFailure()) return;
    library_ = ImageLibrary::create();
    AppManager::managers().set<ImageLibrary>(library_);
    library_->put("/env/table.jpg", picture(kWood));
    library_->put("/env/table_side.jpg", picture(0xFF3A2410));
    library_->put(Card3D::kCardBackUrl, picture(kBack));
    library_->put(Deck3D::kCollectorBackUrl, picture(kDeckBack));
    library_->put(Deck3D::kDeckSideUrl, picture(kEdges));
    AppManager::settings().allow3DEffects = false;
  }
  void TearDown() override {
    // The pooled cards are released before the base class takes down the table and its host.
    pool_.destroy();
    ScreenTableTest::TearDown();
  }
  // Projects the object's scene position plus the offset to a screen point and reads the last
  // drawn frame there. A change to the scene therefore shows only after another renderFrame().
  std::uint32_t pixelOf(const AbstractObject& object, glm::vec3 offset = {}) {
    auto at = screenPoint(object.abstractObject3d()->scenePosition() + offset);
    return screenPixel(int(at.x), int(at.y));
  }

  std::shared_ptr<ImageLibrary> library_;
  ObjectPool<Card3D> pool_{[](const Params& config) { return Card3D::create(config); }};
};

TEST_F(TableObjectsViewTest, ABoardWithAPileAndAZoneOfCardsShowsEachPicture) {
  Board::Config boardConfig;
  boardConfig.tableTexture = "/env/table.jpg";
  boardConfig.tableTextureSide = "/env/table_side.jpg";
  auto board = Board::create(boardConfig);
  Deck3D::Config deckConfig;
  deckConfig.cardPool = &pool_;
  deckConfig.type = "collector";
  deckConfig.deckSize = 40;
  deckConfig.x = 5500;
  deckConfig.y = 505;
  deckConfig.z = -2000;
  auto deck = Deck3D::create(deckConfig);
  CardZone3D::Config zoneConfig;
  zoneConfig.code = "hand";
  zoneConfig.x = -3000;
  zoneConfig.y = 505;
  zoneConfig.z = -2500;
  zoneConfig.marginX = 1500;
  zoneConfig.marginY = 2;
  auto zone = CardZone3D::create(zoneConfig);
  layer().add(board);
  layer().add(deck);
  layer().add(zone);
  // With three cards, index 1 is the middle one, which is sampled below.
  for (int i = 0; i < 3; ++i) zone->add(pool_.getItem({{"facedown", true}, {"jump", true}}));
  frame();
  layer().adjustZoom();
  zone->align();
  ASSERT_TRUE(screen_->renderFrame());

  std::filesystem::path shot = QUARVYN_BINARY_DIR "/screens/threeD/table-objects.png";
  bool written = false;
  // The request is only noted here; the callback has to have run by the end of the next two calls.
  // It writes to a local by reference, so it must not outlive this test.
  screen_->requestScreenshot(shot, [&](bool ok) { written = ok; });
  screen_->compositor().compose(true);
  screen_->renderFrame();
  EXPECT_TRUE(written);

  // The offset leads to bare wood, since the pile and the cards were placed at negative z.
  EXPECT_TRUE(test::colourNear(pixelOf(*board, {0, 500, 3000}), kWood, 8));
  EXPECT_TRUE(test::colourNear(pixelOf(*zone->getByIndex(1)), kBack, 8));
  // The pile's position is its middle, so half its height leads to the top face.
  const float top = float(deck->boxHeight() / 2);
  EXPECT_TRUE(test::colourNear(pixelOf(*deck, {0, top, 0}), kDeckBack, 8));
  // The pile's near side shows its card edges below the top.
  EXPECT_TRUE(test::colourNear(pixelOf(*deck, {0, 0, -float(Card3D::cardLength() / 2) - 1}), kEdges, 12));

  deck->setDimmed(true);
  ASSERT_TRUE(screen_->renderFrame());
  const std::uint32_t dimmed = pixelOf(*deck, {0, top, 0});
  // Dimming takes red from 0x7A (122) to about 0x49 (73), and green and blue from 0x2A (42) to
  // about 0x15 (21).
  EXPECT_TRUE(test::colourNear(dimmed, 0xFF491515, 8)) << std::hex << dimmed;
}

}  // namespace
}  // namespace qv
