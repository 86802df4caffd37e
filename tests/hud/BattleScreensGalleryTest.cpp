// The battle's windows as a player meets them: in a running battle, with both bars, on the phone's
// 800x480 and on 1280x720. Golden images, and copies in build/screens/hud/battle/ to look at.
#include <gtest/gtest.h>

#include "assets/images/ImageLibrary.h"
#include "core/data/DataRepository.h"
#include "game/card/Card.h"
#include "game/card/CardFaceCache.h"
#include "game/log/LogManager.h"
#include "game/manager/BattleViews.h"
#include "game/tutorial/TutorialPopup.h"
#include "hud/bars/BattleBottomBar.h"
#include "hud/bars/BattleTopBar.h"
#include "hud/closeup/CardCloseup.h"
#include "hud/info/CardInfoWindow.h"
#include "hud/log/BattleLogWindow.h"
#include "hud/result/BattleEndWindow.h"
#include "hud/result/LevelUp.h"
#include "hud/result/ResultTestFixture.h"
#include "hud/result/VictoryWindow.h"
#include "hud/turn/TurnMessage.h"
#include "platform/display/BitmapData.h"
#include "support/render/RenderToPng.h"
#include "threeD/collision/CardCollision.h"
#include "threeD/collision/CollisionRegistration.h"
#include "ui/app/UiRegistration.h"
#include "ui/popups/SmallPopup.h"
#include "ui/skin/ClipUtil.h"
#include "ui/skin/SkinParts.h"

namespace qv {
namespace {

// One display the whole suite runs on. The name ends up in both the test name and the golden file
// name, so changing it means renaming the golden images too.
struct Screen {
  int width, height;
  const char* name;
  bool touch;  // the phone's controls are touch-sized, as the client makes them there
};
// gtest finds this by argument-dependent lookup, so it has to stay in Screen's namespace. Without
// it a failure would print the parameter as raw bytes.
void PrintTo(const Screen& screen, std::ostream* out) {
  *out << screen.width << "x" << screen.height;
}

// Each TEST_P below runs once per Screen, on a fixture that has already built a running battle
// with both bars. A test only opens its window, waits for it to settle, checks its bounds and
// compares the picture.
class BattleScreensGalleryTest : public test::ResultTest, public ::testing::WithParamInterface<Screen> {
 protected:
  BattleScreensGalleryTest() {
    const Screen& screen = GetParam();
    // Stage size and device kind come before anything is created, so the bars and windows are laid
    // out for this screen from the start.
    context().setStage(screen.width, screen.height);
    context().mutableDevice().setDesktop(!screen.touch);
    Json texts = test::battleTexts();
    texts.update(resultTexts());
    // Texts the windows below need on top of the two shared sets. The statistics labels cover the
    // seven rows that the victory test pushes.
    texts.update(Json{{"battle_bottom_bar_battle_log", "Battle log"},
                      {"message_close_button", "Close"},
                      {"game_manager_log_turn", "Turn %s"},
                      {"battle_end_receive_gold", {"Gold", "Gold buys cards and packs in the market."}},
                      {"tutorial_battle_collision_sums", {"The sums", "Each side's values are added up."}},
                      {"card_info_window_heading", "About %s"},
                      {"card_info_window_params_tab", "Attributes"},
                      {"victory_stats_labels",
                       {{"turns", "Turns"},
                        {"damage_dealt", "Damage dealt"},
                        {"damage_taken", "Damage taken"},
                        {"healed", "Healed"},
                        {"cards_played", "Cards played"},
                        {"cards_drawn", "Cards drawn"},
                        {"combos", "Combos"}}},
                      {"card_info_window_combos_tab", "Combos"}});
    // The same texts go to the context and to the current text source, so a lookup through either
    // one finds them.
    context().setTextSource(std::make_shared<test::JsonTexts>(texts));
    TextSource::setCurrent(std::make_shared<test::JsonTexts>(texts));
    // hasEntry looks the code up at the moment it is asked, so a tip counts as known only if its
    // text was merged in above. "tutorial_battle_collision_sums" is there, which lets the picture
    // tip open.
    tips = std::make_shared<TutorialManager>(TutorialManager::Config{
        .signedIn = [] { return false; },
        .hasEntry = [](const std::string& code) { return !ClipUtil::languageText(code).empty(); }});
    AppManager::managers().set<TutorialManager>(tips);
    auto images = ImageLibrary::create();
    auto data = DataRepository::create();
    AppManager::managers().set<ImageLibrary>(images);
    AppManager::managers().set<DataRepository>(data);
    // Ties the "common" frame named by card() to a path, under which the image library holds the
    // brown bitmap put in next.
    data->setDataItem("card_frames", "common", "/frame/wood.png");
    // Plain one-colour pictures of fixed size, so the golden images depend on layout and not on
    // artwork.
    images->put("/frame/wood.png", BitmapData::create(330, 450, false, 0xFF7A4A22));
    images->put("/art/card.jpg", BitmapData::create(300, 220, false, 0xFF4A6A8A));
    images->put("/data/tutorial/summed_attributes.jpg", BitmapData::create(400, 200, false, 0xFF8A6A3A));
    UiRegistration::install();  // the tips' pictures come through the client's own image source
    CollisionRegistration::install();
    startBattle();
    turn(1);
    phase(1, "attack", 1);
    topBar = BattleTopBar::create();
    topBar->render();
    bottomBar = BattleBottomBar::create();
    bottomBar->doLayout();
    // The banner would otherwise be drawn into the golden images. The second that follows lets
    // whatever the start of the battle set moving settle as well.
    TurnMessage::instance()->hide();  // the turn's banner has gone by the time these open
    advanceMs(1000);
  }
  ~BattleScreensGalleryTest() override {
    // Some tests leave their display open on purpose, so everything that may be open is closed
    // here. The three seconds let the closing finish while the bars still exist, and only then are
    // the bars disposed.
    CardCollision::close();
    BattleLogWindow::close();
    CardCloseup::closeAll();
    advanceMs(3000);
    topBar->dispose();
    bottomBar->dispose();
    SmallPopup::resetForTesting();
    // The caches are static and would otherwise carry faces drawn for this screen into the next
    // test.
    CardFaceCache::clearCardCache();
    CardFaceCache::clearBitmapDataCache();
    BattleViews::hooks() = {};
  }

  static std::shared_ptr<Card> card(const std::string& uid) {
    // The uid makes the code and the name distinct: card("h1") has code "ch1" and name "Card h1".
    // The id is 1 for every card, so only the uid tells two of them apart.
    auto record = std::make_shared<Card>(Json{{"id", 1},
                                              {"code", "c" + uid},
                                              {"name", "Card " + uid},
                                              {"frame", "common"},
                                              {"image", "/art/card.jpg"},
                                              {"attributes", {{"damage", 3}}}});
    record->uid = uid;
    return record;
  }

  ::testing::AssertionResult looksRight(const std::string& what) {
    const Screen& screen = GetParam();
    // "battle-log" on the phone becomes "battle-log-phone", used for the copy and for the golden
    // image alike.
    const std::string name = what + "-" + screen.name;
    const test::RenderOptions options{
        .width = screen.width, .height = screen.height, .background = 0xFF2A4A2A};
    // The copy is written before the comparison, so a failing test still leaves its picture to
    // look at. Only the UI layer is drawn, over a fixed opaque background, so the table beneath
    // cannot change the result.
    test::renderToScreens(*uiLayer(), "hud/battle/" + name + ".png", options);
    return test::matchesGolden(*test::renderToBitmap(*uiLayer(), options), "hud/golden/battle", name);
  }

  // The top of what is drawn of the window's visual, on the UI layer.
  static Rect boundsOf(const Window& window, const DisplayObject& layer) {
    return window.visual()->getBounds(layer);
  }

  // The result pushed with no reward and three statistics: the window fits what it shows.
  void expectFittedResult(const char* result, const std::string& golden) {
    // Gold and experience are both zero, which leaves no reward to choose, and the three rows keep
    // the table short. A window of fixed height would show an empty band here.
    push(result, {{"gameResult", "finish"},
                  {"receiveGold", 0},
                  {"receiveExp", 0},
                  {"table",
                   {{{"param", "turns"}, {"hero", 4}, {"opponent", 4}},
                    {{"param", "damage_dealt"}, {"hero", 30}, {"opponent", 12}},
                    {{"param", "cards_played"}, {"hero", 6}, {"opponent", 5}}}}});
    advanceMs(4100);
    // Has to match the window of winGame as well as that of loseGame, since both tests come
    // through here.
    auto window = top<BattleEndWindow>();
    // A failed ASSERT leaves only this helper, not the test that called it. That is enough as long
    // as the call stays the last statement of those tests, and it requires the helper to return
    // void.
    ASSERT_NE(window, nullptr);
    auto ok = SkinParts::findObject(window->skin(), "okButton");
    auto region = SkinParts::findObject(window->skin(), "statsRegion");
    ASSERT_NE(ok, nullptr);
    ASSERT_NE(region, nullptr);
    // Uses the parts' own positions, which can be compared only while both have the same parent.
    // With a region at y 100 and 90 high, OK may start at 210 at the latest.
    EXPECT_LE(ok->y() - (region->y() + region->height()), 20) << "no empty band above OK";
    const Rect shown = boundsOf(*window, *uiLayer());
    const Rect button = ok->getBounds(*uiLayer());
    // From here on the bounds are measured on the UI layer, in the same units as the screen
    // height.
    EXPECT_LE(shown.bottom(), GetParam().height - BattleBottomBar::kHeight) << "above the bottom bar";
    EXPECT_LE(shown.bottom() - button.bottom(), 60) << "the frame ends under OK";
    EXPECT_TRUE(looksRight(golden));
  }

  std::shared_ptr<BattleTopBar> topBar;
  std::shared_ptr<BattleBottomBar> bottomBar;
};

// Both rows whole above the bars, the bars' controls dimmed under the overlay.
TEST_P(BattleScreensGalleryTest, TheCollisionDisplayCoversTheBars) {
  CollisionCards cards;
  // Three cards against two, so the picture shows rows of different length.
  for (const char* uid : {"h1", "h2", "h3"}) cards.hero.push_back({card(uid), std::nullopt});
  for (const char* uid : {"o1", "o2"}) cards.opponent.push_back({card(uid), std::nullopt});
  // The display closes with the fixture, after this body has returned.
  BattleViews::hooks().openCollisionDisplay(cards, nullptr, [] {});
  advanceMs(3000);
  auto display = CardCollision::running();
  ASSERT_NE(display, nullptr);
  // The display is meant to cover the bars, so unlike the other windows it is checked by its order
  // and not by where its lower edge ends.
  EXPECT_GT(display->zOrder(), bottomBar->zOrder()) << "above the bottom bar";
  EXPECT_TRUE(looksRight("collision"));
}

TEST_P(BattleScreensGalleryTest, TheBattleLogBetweenTheBars) {
  // Logged before the window opens, so all twelve turns come from the existing log. The font tag
  // also puts coloured markup into the picture.
  for (int i = 1; i <= 12; ++i)
    LogManager::addLogEntry("<font color=\"#F5E6C8\">Turn " + std::to_string(i) + "</font>");
  auto log = BattleLogWindow::open();
  advanceMs(1000);
  ASSERT_NE(log, nullptr);
  // Measured only after the opening has had its second, since bounds taken during a movement would
  // not be the final ones.
  const Rect shown = boundsOf(*log, *uiLayer());
  EXPECT_LE(shown.bottom(), GetParam().height - BattleBottomBar::kHeight)
      << "Close stays above the bottom bar";
  EXPECT_TRUE(looksRight("battle-log"));
}

TEST_P(BattleScreensGalleryTest, TheLevelUpWithFiveStats) {
  push("levelUp", {{"level", 8}, {"stat_points", 3}, {"hp", 10}, {"might", 5}, {"ep", 4}});
  // The list of stats comes as a separate reply after the push. It holds five stats while the push
  // names gains for only three, so wisdom and luck cover the rows without one.
  reply(Json::array({{{"code", "hp"}, {"name", "Hit points"}, {"cost", 1}, {"upgrade", 2}},
                     {{"code", "ep"}, {"name", "Energy"}, {"cost", 3}, {"upgrade", 1}},
                     {{"code", "might"}, {"name", "Might"}, {"cost", 2}, {"upgrade", 1}},
                     {{"code", "wisdom"}, {"name", "Wisdom"}, {"cost", 2}, {"upgrade", 1}},
                     {{"code", "luck"}, {"name", "Luck"}, {"cost", 2}, {"upgrade", 1}}}));
  advanceMs(1500);
  auto window = top<LevelUp>();
  ASSERT_NE(window, nullptr);
  const Rect shown = boundsOf(*window, *uiLayer());
  EXPECT_LE(shown.bottom(), GetParam().height - BattleBottomBar::kHeight) << "OK stays above the bottom bar";
  // Goes together with the check before it: a window that is too tall could clear the bar by
  // moving up, and would then lose its heading at the top.
  EXPECT_GE(shown.top(), 0) << "the heading stays on the screen";
  EXPECT_TRUE(looksRight("level-up"));
}

TEST_P(BattleScreensGalleryTest, TheCardInfoWindowAboveTheBottomBar) {
  CardInfoWindow::open(card("i1"));
  advanceMs(1500);
  auto window = top<CardInfoWindow>();
  ASSERT_NE(window, nullptr);
  const Rect shown = boundsOf(*window, *uiLayer());
  // One pixel of tolerance, which the other windows do not get.
  EXPECT_LE(shown.bottom(), GetParam().height - BattleBottomBar::kHeight + 1);
  EXPECT_TRUE(looksRight("card-info"));
}

TEST_P(BattleScreensGalleryTest, ATipWithItsPictureInsideTheBubble) {
  // Asked of the manager directly, without the battle step that would lead to it. The result is
  // asserted because popup() has nothing to show if the tip is refused.
  ASSERT_TRUE(tips->tip(
      "tutorial_battle_collision_sums", PopupTarget{},
      Json{
          {"continueButton", true}, {"closable", false}, {"image", "/data/tutorial/summed_attributes.jpg"}}));
  advanceMs(1500);
  const auto& bubble = tips->popup();
  ASSERT_NE(bubble, nullptr);
  EXPECT_LE(bubble->y() + bubble->height(), GetParam().height - BattleBottomBar::kHeight);
  EXPECT_TRUE(looksRight("tip-picture"));
}

TEST_P(BattleScreensGalleryTest, TheVictoryWindowWithItsRewardTip) {
  // Both rewards are above zero, so the choice between gold and experience is on the window, and
  // the table has all seven rows. This is the fullest form of the window, the opposite of
  // expectFittedResult().
  push("winGame", {{"gameResult", "finish"},
                   {"receiveGold", 30},
                   {"receiveExp", 60},
                   {"defaultExp", 50},
                   {"score", 12},
                   {"favour", "won"},
                   {"table",
                    {{{"param", "turns"}, {"hero", 7}, {"opponent", 7}},
                     {{"param", "damage_dealt"}, {"hero", 41}, {"opponent", 28}},
                     {{"param", "damage_taken"}, {"hero", 28}, {"opponent", 41}},
                     {{"param", "healed"}, {"hero", 5}, {"opponent", 0}},
                     {{"param", "cards_played"}, {"hero", 9}, {"opponent", 11}},
                     {{"param", "cards_drawn"}, {"hero", 14}, {"opponent", 15}},
                     {{"param", "combos"}, {"hero", 1}, {"opponent", 0}}}}});
  advanceMs(4100);
  auto window = top<VictoryWindow>();
  ASSERT_NE(window, nullptr);
  // No line here asks for the tip: it has to come up with the window.
  const auto& bubble = tips->popup();
  ASSERT_NE(bubble, nullptr) << "the reward tip shows";
  // Built from the bubble's own position and size and then compared with bounds on the UI layer,
  // so it relies on the bubble being placed in that layer's coordinates.
  const Rect shown{bubble->x(), bubble->y(), bubble->width(), bubble->height()};
  // Beside the window where the screen has room; on a phone it may cover the statistics, never
  // the choice it explains.
  if (!GetParam().touch) {
    EXPECT_FALSE(shown.intersects(window->skin()->getBounds(*uiLayer())));
  }
  // These four parts make up the reward choice. They are checked on both screens, as the looser
  // rule for the phone covers the statistics only.
  for (const char* part : {"rewardText", "chooseGold", "orLabel", "chooseExperience"}) {
    auto control = SkinParts::findObject(window->skin(), part);
    ASSERT_NE(control, nullptr) << part;
    EXPECT_FALSE(shown.intersects(control->getBounds(*uiLayer()))) << "the tip covers " << part;
  }
  EXPECT_TRUE(looksRight("victory-reward-tip"));
}

// The tutorial's windows: no reward to choose and a short table. Each ends under its content,
// with OK just below the last line.
TEST_P(BattleScreensGalleryTest, AVictoryWithoutARewardEndsUnderItsContent) {
  expectFittedResult("winGame", "victory-no-reward");
}

TEST_P(BattleScreensGalleryTest, ADefeatWithoutARewardEndsUnderItsContent) {
  expectFittedResult("loseGame", "defeat-no-reward");
}

INSTANTIATE_TEST_SUITE_P(Screens, BattleScreensGalleryTest,
                         ::testing::Values(Screen{800, 480, "phone", true}, Screen{1280, 720, "wide", false}),
                         [](const ::testing::TestParamInfo<Screen>& info) {
                           // gtest accepts only letters, digits and underscores here, and the
                           // names must be unique. The tests end in "/phone" and "/wide", which
                           // can be used to filter for one screen.
                           return std::string(info.param.name);
                         });

}  // namespace
}  // namespace qv
