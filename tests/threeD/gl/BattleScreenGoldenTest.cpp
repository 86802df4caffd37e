// The battle screen as the running client composes it: the 3D table drawn by a real screen on the
// offscreen driver, and the HUD's UI layer (both bars, the close-ups) blended over it in one picture,
// on the phone's 800x480 and on 1280x720. Golden images, and copies in build/screens/threeD/battle/.
#include <gtest/gtest.h>

#include "assets/images/ImageLibrary.h"
#include "core/data/DataRepository.h"
#include "game/card/Card.h"
#include "game/card/CardFaceCache.h"
#include "game/manager/BattleViews.h"
#include "hud/HudRegistration.h"
#include "hud/bars/BattleBottomBar.h"
#include "hud/bars/BattleTopBar.h"
#include "hud/closeup/CardCloseup.h"
#include "hud/closeup/RandomDeckStrip.h"
#include "hud/turn/TurnMessage.h"
#include "platform/display/BitmapData.h"
#include "platform/display/Stage.h"
#include "platform/gfx3d/View3DHost.h"
#include "platform/screen/Screen.h"
#include "platform/screen/StageLayerImage.h"
#include "platform/text/TextField.h"
#include "support/HeadlessGl.h"
#include "support/render/RenderToPng.h"
#include "threeD/gl/TablePictures.h"
#include "threeD/table/HandCardLabels.h"
#include "threeD/table/TableSceneFixture.h"
#include "ui/popups/SmallPopup.h"
#include "ui/window/ModalWindow.h"
#include "ui/window/WindowManager.h"

namespace qv {
namespace {

struct Screen {
  int width, height;
  const char* name;
  bool phone;
};
void PrintTo(const Screen& screen, std::ostream* out) {
  *out << screen.width << "x" << screen.height;
}

class BattleScreenGoldenTest : public test::TableSceneTest, public ::testing::WithParamInterface<Screen> {
 protected:
  void SetUp() override {
    const Screen& shown = GetParam();
    context().setStage(shown.width, shown.height, 1);
    if (shown.phone) context().mutableDevice().setDesktop(false);
    window_ = test::makeHeadlessWindow(shown.width, shown.height);
    ASSERT_TRUE(window_);
    screen_ = qv::Screen::create({.window = window_, .clearColour = 0xFF000000});
    ASSERT_TRUE(screen_);
    View3DHost::install(screen_);
    // The UI layer on a stage of the screen's size, drawn as the client's UI layer image.
    stage_ = Stage::create({.width = shown.width, .height = shown.height});
    stage_->addChild(uiLayer());
    stageImage_ = StageLayerImage::create(stage_);
    screen_->compositor().setImageLayer(ImageLayerSlot::Ui, stageImage_);

    library_ = ImageLibrary::create();
    AppManager::managers().set<ImageLibrary>(library_);
    test::putTablePictures(*library_);
    auto data = DataRepository::create();
    AppManager::managers().set<DataRepository>(data);
    data->setDataItem("card_frames", "common", "/frame/wood.png");
    library_->put("/frame/wood.png", BitmapData::create(330, 450, false, 0xFF7A4A22));
    library_->put("/art/card.jpg", BitmapData::create(300, 220, false, 0xFF4A6A8A));
    HudRegistration::install();
    // Faces drawn by an earlier test's table, without frames, would stand in for these.
    CardFaceCache::clearCardCache();
    CardFaceCache::clearBitmapDataCache();
  }
  void TearDown() override {
    CardCloseup::closeAll();
    advanceMs(3000);
    if (topBar_) topBar_->dispose();
    if (bottomBar_) bottomBar_->dispose();
    if (scene) scene->dispose();
    scene.reset();
    SmallPopup::resetForTesting();
    CardFaceCache::clearCardCache();
    CardFaceCache::clearBitmapDataCache();
    BattleViews::hooks() = {};
    screen_->compositor().setImageLayer(ImageLayerSlot::Ui, nullptr);
    View3DHost::install({});
  }

  // Named cards with a face, as the server deals them.
  static Json named(int from, int count) {
    Json list = rows(from, count);
    for (auto& card : list) {
      card["name"] = "Card " + std::to_string(card.value("id", 0));
      card["frame"] = "common";
      card["image"] = "/art/card.jpg";
    }
    return list;
  }

  // The table section's order: the table, then the bars, whose heights the table's zoom keeps clear of.
  void openTable() {
    begin(named(100, 20));
    topBar_ = BattleTopBar::create();
    topBar_->render();
    bottomBar_ = BattleBottomBar::create();
    bottomBar_->doLayout();
    scene->setCoveredEdges(topBar_->height(), bottomBar_->height());
    drawThenStart(5, "attack");
    TurnMessage::instance()->hide();
    advanceMs(2500);  // the fade-in and the zoom have run
    // The first draw meets the driver; the software renderer's notice belongs to the start of the
    // run, not to this picture.
    screen_->compositor().compose(true);
    advanceMs(100);
    for (int notices = 0; notices < 3; ++notices) {
      if (auto notice = WindowManager::topModalWindow()) notice->close();
      advanceMs(600);
    }
  }

  // The close-ups the table opens on a click, through the HUD's own hook.
  void openCloseups(int count) {
    for (int i = 0; i < count; ++i) {
      auto record = std::make_shared<Card>(named(200 + i, 1)[0]);
      record->uid = "z" + std::to_string(i);
      BattleViews::hooks().openCloseup(record, Point{400, 200}, false, false);
    }
    advanceMs(1500);
  }

  std::shared_ptr<BitmapData> picture() {
    // Two frames: faces made on the first draw are shown by the second.
    for (int frame = 0; frame < 2; ++frame) {
      advanceMs(100);
      stageImage_->render();
      screen_->compositor().compose(true);
    }
    auto pixels = screen_->compositor().readPixels();
    const Screen& shown = GetParam();
    auto bitmap = BitmapData::create(shown.width, shown.height, false, 0);
    for (int y = 0; y < shown.height; ++y)
      for (int x = 0; x < shown.width; ++x)
        bitmap->setPixel32(x, y, test::pixelAt(pixels, shown.width, x, y));
    return bitmap;
  }
  ::testing::AssertionResult looksRight(const std::string& what) {
    const std::string name = what + "-" + GetParam().name;
    auto shot = picture();
    test::writePng(*shot, QUARVYN_BINARY_DIR "/screens/threeD/battle/" + name + ".png");
    return test::matchesGolden(*shot, "threeD/golden/battle", name);
  }

  std::shared_ptr<ImageLibrary> library_;
  std::shared_ptr<NativeWindow> window_;
  std::shared_ptr<qv::Screen> screen_;
  std::shared_ptr<Stage> stage_;
  std::shared_ptr<StageLayerImage> stageImage_;
  std::shared_ptr<BattleTopBar> topBar_;
  std::shared_ptr<BattleBottomBar> bottomBar_;
};

// However many faces are open, the last ends left of the random deck; one row or two.
TEST_P(BattleScreenGoldenTest, CloseupsStandBesideTheRandomDeck) {
  openTable();
  const auto strip = RandomDeckStrip::width();
  ASSERT_TRUE(strip) << "the table shows its random deck";
  EXPECT_LT(*strip, GetParam().width * 0.95) << "the deck stands on the table's right";
  for (int count : {1, 4, 10}) {
    SCOPED_TRACE(count);
    CardCloseup::closeAll();
    advanceMs(1000);
    openCloseups(count);
    ASSERT_EQ(CardCloseup::openCount(), std::size_t(count));
    for (const auto& closeup : CardCloseup::openCloseups()) {
      const Rect face = closeup->visual()->getBounds(*uiLayer());
      EXPECT_LE(face.right(), *strip + 0.5) << "a face reaches over the random deck";
      EXPECT_GE(face.x, -0.5);
    }
    if (count == 4) {
      EXPECT_TRUE(looksRight("closeups-beside-random-deck"));
    }
  }
}

// The hand's names stand readable over its cards, under the bottom bar's band.
TEST_P(BattleScreenGoldenTest, TheHandWearsItsNames) {
  openTable();
  auto* labels = scene->handLabels();
  ASSERT_NE(labels, nullptr);
  for (const auto& card : scene->cards("heroHand")) {
    auto label = labels->labelOf(*card);
    ASSERT_NE(label, nullptr) << card->name();
    EXPECT_GE(label->defaultTextFormat().size.value_or(0), HandCardLabels::kMinTextSize);
    EXPECT_EQ(label->text(), card->card()->name) << "the whole name fits";
  }
  EXPECT_TRUE(looksRight("hand-names"));
}

INSTANTIATE_TEST_SUITE_P(Screens, BattleScreenGoldenTest,
                         ::testing::Values(Screen{800, 480, "phone", true}, Screen{1280, 720, "wide", false}),
                         [](const ::testing::TestParamInfo<Screen>& info) {
                           return std::string(info.param.name);
                         });

}  // namespace
}  // namespace qv
