#include <gtest/gtest.h>

#include "core/records/DataMapper.h"
#include "game/records/Hero.h"
#include "game/records/User.h"
#include "heroes/HeroesRegistration.h"
#include "platform/display/Sprite.h"
#include "shell/ShellTestFixture.h"
#include "shell/sections/GameTable.h"
#include "support/render/RenderToPng.h"
#include "threeD/table/TableScene.h"

namespace qv {
namespace {

// The splash before a battle and the battle section, as a player sees them, written to
// build/screens/shell/ to be looked at.
class BattleScreensTest : public test::ShellTest {
 protected:
  BattleScreensTest() {
    HeroesRegistration::install();
    useTexts({{"splash_screen_tips",
               {"A combo of two cards of one family deals double damage. Watch the hints at "
                "the bottom of the table."}}});
    auto manager = AppManager::managers().get<GameManager>();
    manager->setBattleHero(std::make_shared<Hero>(Json{{"name", "Aldric"},
                                                       {"characterName", "Human knight"},
                                                       {"level", 7},
                                                       {"avatar", {{"code", "male_human_knight"}}}}));
    manager->setOpponent(std::make_shared<Hero>(Json{{"name", "Grukk"},
                                                     {"characterName", "Orc warrior"},
                                                     {"level", 9},
                                                     {"avatar", {{"code", "male_orc_warrior"}}}}));
    manager->setFavor(1);
    enemy = std::make_shared<User>();
    enemy->setData({{"name", "Morgra"}});
    manager->setEnemy(enemy);
    ShellHost::current().user = [] { return Json{{"name", "Aldric's keeper"}}; };
  }
  static constexpr test::RenderOptions kScreen{.width = 1024, .height = 600, .background = 0xFF000000};
  std::shared_ptr<User> enemy;
};

TEST_F(BattleScreensTest, SplashAndTable) {
  open("GamePage", Params{{"openPage", "HomePage"}});
  serveBattle();
  SectionManager::moveToSection("GameSplash");
  advanceMs(1900);  // the lobby has gone and the splash has faded in; the loader still waits
  ASSERT_EQ(SectionManager::sectionName(), "GameSplash");
  EXPECT_TRUE(test::looksLikeGolden(*uiLayer(), "heroes/golden", "splash", kScreen));
  advanceMs(GameLoader::kMinimumSplashMs);
  settle();
  auto table = sectionAs<GameTable>();
  ASSERT_NE(table, nullptr);
  // The table is drawn on the world layer, under the whole UI layer.
  auto screen = Sprite::create();
  screen->addChild(table->scene()->container());
  screen->addChild(uiLayer());
  // Only to look at: the table's drawing is still changing.
  test::renderToScreens(*screen, "shell/battle.png", kScreen);
}

}  // namespace
}  // namespace qv
