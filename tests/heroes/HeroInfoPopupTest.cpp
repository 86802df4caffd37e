/*
 * Opens the hero popup on two plain squares and reads back its texts, height and visible parts as
 * test time is advanced. The tests work on a hero whose battle values partly differ from its
 * totals, and one test gives that hero skills. Open popups are found through the current
 * WindowStack, which shows whether one has replaced another. The tests that loop close their popup
 * and let a second pass, so that a pass starts without the popup of the pass before.
 */
#include "heroes/popups/HeroInfoPopup.h"

#include <gtest/gtest.h>

#include "game/records/Hero.h"
#include "heroes/HeroesRegistration.h"
#include "heroes/popups/HeroInfoPopupSkill.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/SimpleButton.h"
#include "platform/display/Sprite.h"
#include "support/render/RenderToPng.h"
#include "ui/UiTestFixture.h"
#include "ui/scroll/ScrollableLayout.h"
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
    // Against the hero's totals, hp is 22 of 30 and the hand 3 of 5, while ep (6) and play slots
    // (4) equal theirs, so one popup shows both forms of valueText.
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
  // The base follows in brackets when it differs from the current value and is dropped when the
  // two are equal.
  EXPECT_EQ(HeroInfoPopup::valueText(3, 5), "3 (5)");
  EXPECT_EQ(HeroInfoPopup::valueText(4, 4), "4");
  auto openInfo = [](const std::shared_ptr<DisplayObject>& target, const std::shared_ptr<Hero>& shown,
                     bool current, int closeSeconds) {
    HeroInfoPopup::Config config;
    config.target = target;
    config.hero = shown;
    config.currentValues = current;
    config.closeInterval = closeSeconds;
    HeroInfoPopup::open(config);
  };
  // With an interval of 0 this popup is still open after a second; it goes when the next one
  // opens.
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

  // The same hero on the other square, now without battle values, so hp reads 30 instead of 22
  // (30).
  openInfo(avatars[1], hero, false, 5);
  advanceMs(1000);
  EXPECT_TRUE(popup->closed()) << "one popup of the group at a time, whatever its target";
  ASSERT_EQ(open().size(), 1u);
  EXPECT_EQ(open().front()->fieldText("hp"), "30") << "the totals without the battle's values";
  // With the 1000 ms above this makes 5600 ms since opening, past the 5 s interval.
  advanceMs(4600);
  EXPECT_TRUE(open().empty()) << "closed by itself after 5 s";
}

TEST_F(HeroInfoPopupTest, SkillsListUnderTheStatsOrBehindTheCompactToggle) {
  hero->skillsList =
      Json::array({{{"name", "Fury"},
                    {"level", 2},
                    {"attributes", {{{"name", "Damage"}, {"value", 3}}, {{"name", "Rage"}, {"value", 1}}}}},
                   {{"name", "Guard"}, {"level", 1}}});
  struct Case {
    const char* screen;
    bool desktop;
    int stageHeight;
    bool compact;
  };
  // The compact form needs both a low stage and a device that is not a desktop: a height of 540 is
  // compact on the phone but not on the desktop, and the tablet's 768 has room for the full form.
  for (const auto& c : {Case{"tablet", false, 768, false}, Case{"medium phone", false, 540, true},
                        Case{"desktop", true, 540, false}}) {
    SCOPED_TRACE(c.screen);
    // The stage and the device hold the height separately, so both are set before the popup opens.
    context().setStage(1024, c.stageHeight);
    context().mutableDevice().setDesktop(c.desktop);
    context().mutableDevice().setStageHeight(c.stageHeight);
    HeroInfoPopup::Config config;
    config.target = avatars[0];
    config.hero = hero;
    auto popup = HeroInfoPopup::open(config);
    advanceMs(1000);
    ASSERT_EQ(popup->skillRows().size(), 2u);
    EXPECT_EQ(popup->skillRows()[0]->text("skillName"), "Fury");
    EXPECT_EQ(popup->skillRows()[0]->text("skillIcon.level"), "2");
    EXPECT_EQ(popup->skillRows()[0]->text("skillAttributes"), "Damage: 3\nRage: 1\n");
    EXPECT_EQ(popup->compact(), c.compact);
    test::renderToScreens(*uiLayer(), std::string("heroes/hero-info-") + c.screen + ".png",
                          {.width = 1024, .height = c.stageHeight, .background = 0xFF20242A});
    EXPECT_FALSE(popup->skinChild("noSkillsText")->visible());
    auto train = popup->skinChild("trainSkills");
    auto list = popup->skillList()->graphic();
    if (!c.compact) {
      // The full form takes the stage height less 50: 718 on the tablet, 490 on the desktop.
      EXPECT_DOUBLE_EQ(popup->height(), c.stageHeight - 50)
          << "stats and skills together on the whole height";
      EXPECT_FALSE(train->visible());
      EXPECT_TRUE(list->visible());
      EXPECT_TRUE(popup->skinChild("hp")->visible());
    } else {
      EXPECT_DOUBLE_EQ(popup->height(), HeroInfoPopup::kHeight);
      EXPECT_TRUE(train->visible());
      // Three checks with a tap after each: stats, skills, stats again. The last tap leaves the
      // skills showing, which no longer matters because the popup is closed next.
      for (const bool stats : {true, false, true}) {  // opens on the stats; each tap flips
        SCOPED_TRACE(stats ? "stats" : "skills");
        EXPECT_EQ(popup->showingStats(), stats);
        EXPECT_EQ(popup->skinChild("hp")->visible(), stats);
        EXPECT_EQ(popup->skinChild("drawLabel")->visible(), stats);
        EXPECT_EQ(list->visible(), !stats);
        EXPECT_EQ(popup->skinChild("skillsLabel")->visible(), !stats);
        MouseEvent tap(MouseEvent::kClick, true);
        train->dispatchEvent(tap);
      }
    }
    popup->close();
    advanceMs(1000);
  }
}

TEST_F(HeroInfoPopupTest, AHeroWithoutSkillsShowsTheNoteAndTheTrainButtonOnlyWhenAllowed) {
  for (const bool allowTrain : {false, true}) {
    SCOPED_TRACE(allowTrain);
    HeroInfoPopup::Config config;
    config.target = avatars[0];
    config.hero = hero;
    config.allowTrain = allowTrain;
    auto popup = HeroInfoPopup::open(config);
    advanceMs(1000);
    EXPECT_TRUE(popup->skinChild("noSkillsText")->visible());
    EXPECT_TRUE(popup->skillRows().empty());
    // The skin part that flips the compact form serves here as the way to training, and stays
    // hidden unless the caller allows it.
    EXPECT_EQ(popup->skinChild("trainSkills")->visible(), allowTrain);
    EXPECT_DOUBLE_EQ(popup->height(), HeroInfoPopup::kHeight);
    if (allowTrain) {
      MouseEvent tap(MouseEvent::kClick, true);
      popup->skinChild("trainSkills")->dispatchEvent(tap);
      EXPECT_TRUE(popup->closed()) << "closes before the hero's skills page opens";
    }
    // In the second pass the tap has already closed the popup, so this call reaches a closed one.
    popup->close();
    advanceMs(1000);
  }
}

}  // namespace
}  // namespace qv
