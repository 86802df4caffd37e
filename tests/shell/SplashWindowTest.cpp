/*
 * Builds the splash window from a prepared battle and checks its names, favoured marker, layout,
 * tip and progress fill. The fixture puts both heroes, the enemy and the player's record in place
 * first, since the window draws on them when it is created. Tests likewise set favour, stage size,
 * texts and random value before calling build(), then read the parts by name. Progress is the
 * exception: it is reported to a window that already stands.
 */
#include "shell/splash/SplashWindow.h"

#include <gtest/gtest.h>

#include "core/records/DataMapper.h"
#include "game/records/Hero.h"
#include "game/records/User.h"
#include "platform/text/TextField.h"
#include "shell/ShellTestFixture.h"

namespace qv {
namespace {

class SplashWindowTest : public test::ShellTest {
 protected:
  SplashWindowTest() {
    auto manager = AppManager::managers().get<GameManager>();
    manager->setBattleHero(std::make_shared<Hero>(Json{{"name", "Aldric"}, {"level", 7}}));
    manager->setOpponent(std::make_shared<Hero>(Json{{"name", "Grukk"}, {"level", 9}}));
    enemy = std::make_shared<User>();
    enemy->setData({{"name", "Rival"}});
    manager->setEnemy(enemy);
    ShellHost::current().user = [] { return Json{{"name", "Hero player"}}; };
    // The lambda reads the field at each call, so a test can change randomValue between two
    // builds. It holds `this`, which is why the destructor removes it.
    SplashWindow::setRandom([this] { return randomValue; });
  }
  ~SplashWindowTest() override { SplashWindow::setRandom(nullptr); }
  std::shared_ptr<SplashWindow> build(int favor = 0) {
    AppManager::managers().get<GameManager>()->setFavor(favor);
    return SplashWindow::create();
  }
  double y(const std::shared_ptr<SplashWindow>& window, const std::string& part) {
    return window->part(part)->y();
  }
  double x(const std::shared_ptr<SplashWindow>& window, const std::string& part) {
    return window->part(part)->x();
  }

  std::shared_ptr<User> enemy;
  double randomValue = 0;
};

TEST_F(SplashWindowTest, ShowsBothPlayersAndStartsTheLoading) {
  auto window = build();
  EXPECT_EQ(window->part<TextField>("playerLeft.playerName")->text(), "Hero player");
  EXPECT_EQ(window->part<TextField>("playerRight.playerName")->text(), "Rival");
  EXPECT_DOUBLE_EQ(window->fillScale(), 0);
  // Nothing in the test starts the loader, so the one loading comes from creating the window.
  EXPECT_EQ(AppManager::managers().get<GameLoader>()->loadingsStarted(), 1);
}

TEST_F(SplashWindowTest, TheFavouredMarkerStandsOverTheFavouredSide) {
  // Zero favours nobody, a positive value the left side and a negative one the right.
  for (int favor : {0, 1, -1}) {
    SCOPED_TRACE(favor);
    auto window = build(favor);
    auto marker = window->part("favoredPlayer");
    EXPECT_EQ(marker->visible(), favor != 0);
    if (favor == 0) continue;
    const char* panel = favor > 0 ? "playerLeft" : "playerRight";
    EXPECT_DOUBLE_EQ(marker->x(), x(window, panel) + 18);
    EXPECT_DOUBLE_EQ(marker->y(), y(window, panel) - 45);
  }
}

TEST_F(SplashWindowTest, ProgressAndTipMoveToTheBottomOnANarrowStage) {
  useTexts({{"splash_screen_tips", {"Combos need two cards.", "Heal before you attack."}}});
  struct Case {
    double width;
    bool atBottom;
  };
  for (const Case& c : {Case{1024, false}, Case{800, true}}) {
    SCOPED_TRACE(c.width);
    context().setStage(c.width, 600);
    auto window = build();
    auto progress = window->part("progress");
    const double panelHeight = window->part("playerRight")->height();
    // The top of a panel in the middle of the 600 high stage: a panel 200 high would start at (600
    // - 200) / 2 = 200.
    const double centred = (600 - panelHeight) / 2;
    EXPECT_DOUBLE_EQ(progress->x(), (c.width - progress->width()) / 2);
    auto tipBox = window->part("tipBox");
    ASSERT_TRUE(tipBox->visible());
    // The tip is measured by its mask, not by the height of the whole box.
    const double tipHeight = window->part("tipBox.crudeMask")->height();
    if (c.atBottom) {
      // A bar 20 high would start at 600 - 20 - 10 = 570. The panels move up by 25 on this stage.
      EXPECT_DOUBLE_EQ(progress->y(), 600 - progress->height() - 10);
      EXPECT_DOUBLE_EQ(y(window, "playerLeft"), centred - 25);
      EXPECT_DOUBLE_EQ(tipBox->y(), progress->y() - tipHeight - 10) << "the tip stands above the progress";
    } else {
      EXPECT_DOUBLE_EQ(progress->y(), (600 - progress->height()) / 2);
      EXPECT_DOUBLE_EQ(y(window, "playerLeft"), centred);
      EXPECT_DOUBLE_EQ(tipBox->y(), progress->y() + progress->height() + 10) << "the tip stands below it";
    }
    EXPECT_DOUBLE_EQ(y(window, "playerRight"), y(window, "playerLeft"));
  }
}

TEST_F(SplashWindowTest, OneTipIsPickedAtRandomAndNoneHidesTheBox) {
  useTexts({{"splash_screen_tips", {"first", "second", "third"}}});
  randomValue = 0.7;  // floor(0.7 * 3) = 2
  EXPECT_EQ(build()->tip(), "third");
  randomValue = 0;
  EXPECT_EQ(build()->tip(), "first");
  // An empty table has no entry for the tips, so there is nothing to pick from and the box is
  // hidden.
  useTexts(Json::object());
  auto window = build();
  EXPECT_FALSE(window->part("tipBox")->visible());
  EXPECT_TRUE(window->tip().empty());
}

TEST_F(SplashWindowTest, TheFillFollowsTheDownloads) {
  auto window = build();
  window->progress(40);
  EXPECT_DOUBLE_EQ(window->fillScale(), 0.4);
  window->progress(100);  // the end of a download run
  EXPECT_DOUBLE_EQ(window->fillScale(), 1);
  // A new window starts at 0 again, so the full bar below can't be left over from the progress
  // calls above.
  auto fresh = build();
  fresh->nothingToLoad();  // every image was there already
  EXPECT_DOUBLE_EQ(fresh->fillScale(), 1);
}

}  // namespace
}  // namespace qv
