#include "heroes/popups/HeroInfoPopup.h"

#include <gtest/gtest.h>

#include "game/manager/BattleViews.h"
#include "game/records/Hero.h"
#include "heroes/HeroesRegistration.h"
#include "platform/display/Sprite.h"
#include "ui/UiTestFixture.h"
#include "ui/window/WindowStack.h"

namespace qv {
namespace {

class HeroInfoPopupTest : public test::UiTest {
 protected:
  HeroInfoPopupTest() {
    HeroesRegistration::install();
    for (auto& avatar : avatars) {
      avatar = Sprite::create();
      avatar->graphics().beginFill(0x336699);
      avatar->graphics().drawRect(0, 0, 50, 50);
      uiLayer()->addChild(avatar);
    }
    avatars[1]->setX(900);
    hero->currentHp = 22;
    hero->maxEp = 6;
    hero->currentHandSlots = 3;
    hero->currentPlaySlots = 4;
  }
  std::vector<std::shared_ptr<HeroInfoPopup>> open() {
    return WindowStack::current().openWindowsOf<HeroInfoPopup>();
  }

  std::shared_ptr<Sprite> avatars[2];
  std::shared_ptr<Hero> hero = std::make_shared<Hero>(Json{{"name", "Aldric"},
                                                           {"characterName", "Human knight"},
                                                           {"level", 7},
                                                           {"hpTotal", 30},
                                                           {"epTotal", 6},
                                                           {"handSlots", 5},
                                                           {"playSlots", 4},
                                                           {"mightTotal", 9}});
};

TEST_F(HeroInfoPopupTest, TheBattleValuesShowTheirBaseWhereTheyDiffer) {
  EXPECT_EQ(HeroInfoPopup::valueText(3, 5), "3 (5)");
  EXPECT_EQ(HeroInfoPopup::valueText(4, 4), "4");
  auto& openInfo = BattleViews::hooks().openHeroInfo;
  ASSERT_TRUE(openInfo) << "the heroes layer serves the battle bar's avatars";
  openInfo(avatars[0], hero, true, 0);
  advanceMs(1000);
  ASSERT_EQ(open().size(), 1u);
  auto popup = open().front();
  EXPECT_EQ(popup->fieldText("heroName"), "Aldric");
  EXPECT_EQ(popup->fieldText("heroClass"), "Human knight");
  EXPECT_EQ(popup->fieldText("hp"), "22 (30)");
  EXPECT_EQ(popup->fieldText("ep"), "6");
  EXPECT_EQ(popup->fieldText("hand"), "3 (5)");
  EXPECT_EQ(popup->fieldText("playSlots"), "4");
  EXPECT_EQ(popup->fieldText("might"), "9");

  openInfo(avatars[1], hero, false, 5);
  advanceMs(1000);
  EXPECT_TRUE(popup->closed()) << "one popup of the group at a time, whatever its target";
  ASSERT_EQ(open().size(), 1u);
  EXPECT_EQ(open().front()->fieldText("hp"), "30") << "the totals without the battle's values";
  advanceMs(4600);
  EXPECT_TRUE(open().empty()) << "closed by itself after 5 s";
}

}  // namespace
}  // namespace qv
