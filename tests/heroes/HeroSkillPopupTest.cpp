/*
 * Covers the skill popup in two halves: the static functions that turn a skill's data into a title
 * and a description, and the window that shows them beside a target. The fixture's skill has a
 * line break in its name and levels with attributes, so an opened popup puts both functions to
 * use. The fixture also installs the text formats, which is why the expected strings can be
 * written out in full. openOn lets a second pass before a test looks at the window.
 */
#include "heroes/popups/HeroSkillPopup.h"

#include <gtest/gtest.h>

#include "game/GameTestTexts.h"
#include "game/reference/HeroSkill.h"
#include "support/render/RenderToPng.h"
#include "ui/content/TextPanel.h"
#include "ui/interaction/StagedUiTest.h"

namespace qv {
namespace {

// The level label takes level, hero level, gold and time in that order; the time is itself built
// from one of the other two formats, with days or without.
const Json kTexts = {
    {"hero_profile_hero_skill_description_level_label", "Level %d: hero level %d, %d gold, %s"},
    {"time_remaining_format_day_hour_minute", "%d d %d h %d min"},
    {"time_remaining_format_hour_minute", "%d h %d min"},
};

Json level(int number, int requirement, int gold, int minutes, Json attributes = Json::array()) {
  return {{"level", number},
          {"level_requirement", requirement},
          {"gold_price", gold},
          {"time_minutes", minutes},
          {"attributes", attributes}};
}

class HeroSkillPopupTest : public test::StagedUiTest {
 protected:
  std::shared_ptr<Sprite> target = tile(120, 120, 40, 40);
  std::shared_ptr<HeroSkill> skill = std::make_shared<HeroSkill>(
      Json{{"name", "Sharp\n  eye"},
           {"description", "Strikes true."},
           {"levels",
            Json::array({level(1, 3, 200, 90, {{{"name", "Damage"}, {"value", 2}}}),
                         level(2, 6, 500, 1500,
                               {{{"name", "Damage"}, {"value", 3}}, {{"name", "Rage"}, {"value", 1}}})})}});
  test::ScopedTexts texts{kTexts};

  std::shared_ptr<HeroSkillPopup> openOn(const std::shared_ptr<DisplayObject>& on) {
    HeroSkillPopup::Config config;
    config.target = on;
    config.skill = skill;
    auto popup = HeroSkillPopup::open(config);
    advanceMs(1000);
    return popup;
  }
};

TEST_F(HeroSkillPopupTest, TheTextListsEveryLevelWithItsAttributesIndentedBelow) {
  struct Case {
    const char* what;
    Json levels;
    const char* text;
  };
  // 90 minutes read 1 h 30 min, 0 reads 0 h 0 min, and 1500 exceed a day's 1440, so the day format
  // gives 1 d 1 h 0 min. Attributes follow their level behind two tabs and end with a blank line,
  // which a level without attributes leaves out.
  const Case cases[] = {
      {"no levels", Json::array(), "Strikes true.\n\n"},
      {"a level without attributes adds no blank line",
       Json::array({level(1, 3, 200, 90), level(2, 6, 500, 0)}),
       "Strikes true.\n\nLevel 1: hero level 3, 200 gold, 1 h 30 min\nLevel 2: hero level 6, 500 gold, 0 h 0 "
       "min\n"},
      {"attributes, then a blank line",
       Json::array(
           {level(1, 3, 200, 1500, {{{"name", "Damage"}, {"value", 2}}, {{"name", "Rage"}, {"value", 1}}}),
            level(2, 6, 500, 60)}),
       "Strikes true.\n\nLevel 1: hero level 3, 200 gold, 1 d 1 h 0 min\n\t\tDamage: 2\n\t\tRage: 1\n\n"
       "Level 2: hero level 6, 500 gold, 1 h 0 min\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    HeroSkill own(Json{{"description", "Strikes true."}, {"levels", c.levels}});
    EXPECT_EQ(HeroSkillPopup::descriptionText(own), c.text);
  }
  // A run of spaces, tabs and line breaks inside a name becomes a single space.
  for (const auto& [name, title] : std::vector<std::pair<std::string, std::string>>{
           {"Sharp\neye", "Sharp eye"}, {"Iron \t\r\n skin", "Iron skin"}, {"Guard", "Guard"}})
    EXPECT_EQ(HeroSkillPopup::titleText(name), title) << name;
}

TEST_F(HeroSkillPopupTest, ShowsTheSkillOnThreeHundredUnits) {
  auto popup = openOn(target);
  EXPECT_EQ(popup->title(), "Sharp eye");
  ASSERT_TRUE(popup->textPanel());
  EXPECT_EQ(popup->textPanel()->text(), HeroSkillPopup::descriptionText(*skill));
  EXPECT_DOUBLE_EQ(popup->height(), HeroSkillPopup::kHeight);
  EXPECT_FALSE(popup->skinChild("region")->visible()) << "the text stands in the placeholder's place";
  EXPECT_TRUE(test::looksLikeGolden(*uiLayer(), "heroes/golden", "hero-skill",
                                    {.width = 1024, .height = 600, .background = 0xFF20242A}));
  popup->close();
}

TEST_F(HeroSkillPopupTest, ClosesOnANewerSkillOnATapOutsideAndWhenItsTargetLeaves) {
  auto first = openOn(target);
  auto second = openOn(tile(700, 120, 40, 40));
  EXPECT_TRUE(first->closed()) << "one skill popup at a time, whatever its target";
  EXPECT_FALSE(second->closed());
  // A tap is a press and a release at the same point; this one lies far from the second target at
  // (700, 120) and outside its popup.
  press(1000, 590);
  release(1000, 590);
  EXPECT_TRUE(second->closed()) << "a tap outside";

  auto third = openOn(target);
  press(third->x() + 20, third->y() + 150);
  release(third->x() + 20, third->y() + 150);
  EXPECT_FALSE(third->closed()) << "a tap inside keeps it";
  // Taking the target off the layer closes the popup at once: no time is advanced before the
  // check.
  uiLayer()->removeChild(target);
  EXPECT_TRUE(third->closed()) << "its target left the screen";
}

}  // namespace
}  // namespace qv
