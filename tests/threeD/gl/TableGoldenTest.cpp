/*
 * Compares the whole battle table, as rendered offscreen, with stored golden images. Each test
 * begins a battle, optionally fills the zones, then lets picture() run the animations and copy the
 * frame into a bitmap for matching. The window, screen and 3D host have to be in place before
 * begin() builds the scene.
 */
#include <gtest/gtest.h>

#include "assets/images/ImageLibrary.h"
#include "platform/display/BitmapData.h"
#include "platform/gfx3d/View3DHost.h"
#include "platform/screen/Screen.h"
#include "support/HeadlessGl.h"
#include "support/render/RenderToPng.h"
#include "threeD/gl/TablePictures.h"
#include "threeD/table/TableSceneFixture.h"

namespace qv {
namespace {

// The golden images have this size, so changing it means making them anew.
constexpr int kWidth = 512;
constexpr int kHeight = 300;

// The battle table drawn by a real screen on the offscreen driver.
class TableGoldenTest : public test::TableSceneTest {
 protected:
  void SetUp() override {
    context().setStage(kWidth, kHeight, 1);
    window_ = test::makeHeadlessWindow(kWidth, kHeight);
    ASSERT_TRUE(window_);
    screen_ = Screen::create({.window = window_, .clearColour = 0xFF000000});
    ASSERT_TRUE(screen_);
    View3DHost::install(screen_);
    // Plain pictures for the backs and piles; the board waits for the battle's environment.
    library_ = ImageLibrary::create();
    AppManager::managers().set<ImageLibrary>(library_);
    test::putTablePictures(*library_);
  }
  void TearDown() override {
    // The scene goes while its 3D host is still installed. The check covers a test that stopped
    // before begin() made a scene.
    if (scene) scene->dispose();
    scene.reset();
    View3DHost::install({});
  }
  // The table after its fade-in and zoom have run.
  std::shared_ptr<BitmapData> picture() {
    // Runs the virtual time past the opening animations; a shorter wait would catch the table in
    // mid-movement and the picture would not be steady.
    advanceMs(2000);
    // EXPECT is used because ASSERT can't return from a function that gives back a value.
    EXPECT_TRUE(screen_->renderFrame());
    auto pixels = screen_->compositor().readPixels();
    auto bitmap = BitmapData::create(kWidth, kHeight, false, 0);
    for (int y = 0; y < kHeight; ++y)
      for (int x = 0; x < kWidth; ++x) bitmap->setPixel32(x, y, test::pixelAt(pixels, kWidth, x, y));
    return bitmap;
  }
  // Both hands drawn, cards played, equipped and waiting, the opponent's moves made.
  void fillEveryZone() {
    // The hero's cards are drawn before u100 and u101 are swiped out of the hand, and u101 is then
    // collected into "towait". The opponent draws 40 to 43, plays 40 and equips 41, which leaves
    // 42 and 43 in hand.
    drawThenStart(5, "attack");
    swipe("heroHand", "u100");
    swipe("heroHand", "u101");
    const play::TurnInfo info{1, "attack"};
    for (int id : {40, 41, 42, 43}) manager->opponentDrawCard(row(id), DeckId::Random, info);
    manager->opponentMoveCard(row(40), zones::kOpponentHand, zones::kOpponentPlay, info);
    manager->opponentMoveCard(row(41), zones::kOpponentHand, zones::kOpponentBuff, info);
    scene->phases().onCollectCards({{"hero", {{"towait", {"u101"}}}}, {"opponent", Json::object()}});
  }

  std::shared_ptr<ImageLibrary> library_;
  std::shared_ptr<NativeWindow> window_;
  std::shared_ptr<Screen> screen_;
};

TEST_F(TableGoldenTest, TheTableAtTheStartOfABattle) {
  // Set before begin(), so the scene is built under this setting.
  AppManager::settings().allow3DEffects = true;
  begin(rows(100, 20));
  EXPECT_TRUE(test::matchesGolden(*picture(), "threeD/golden", "table-start"));
}

TEST_F(TableGoldenTest, MidBattleWithCardsInEveryZone) {
  AppManager::settings().allow3DEffects = true;
  begin(rows(100, 20));
  fillEveryZone();
  EXPECT_TRUE(test::matchesGolden(*picture(), "threeD/golden", "table-mid-battle"));
}

// Makes the same moves as the test above but leaves allow3DEffects as the fixture gives it, so the
// two goldens differ through that setting alone.
TEST_F(TableGoldenTest, MidBattleWithout3DEffects) {
  begin(rows(100, 20));
  fillEveryZone();
  EXPECT_TRUE(test::matchesGolden(*picture(), "threeD/golden", "table-no-3d-effects"));
}

}  // namespace
}  // namespace qv
