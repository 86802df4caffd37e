#include <gtest/gtest.h>

#include "../ui/UiTestFixture.h"
#include "game/records/Hero.h"
#include "heroes/options/PlayerOptionHero.h"
#include "platform/display/Sprite.h"
#include "play/common/HeroPreviewOpponentPanel.h"
#include "play/common/UserCaharactersIconSet.h"

namespace qv::test {
namespace {

class HeroTilesTest : public UiTest {};

// Both tiles fill the experience bar alike; a level without a span is full, never a division by 0.
TEST_F(HeroTilesTest, TheExperienceBarCoversTheLevelsShare) {
  struct Case {
    int exp, prev, next;
    double shown;
  };
  const Case cases[] = {{150, 100, 200, 0.5}, {100, 100, 200, 0}, {500, 100, 200, 1},
                        {50, 100, 200, 0},    {100, 100, 100, 1}, {0, 0, 0, 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.exp) + " of " + std::to_string(c.prev) + ".." + std::to_string(c.next));
    auto hero = std::make_shared<Hero>(
        Json{{"id", 1}, {"exp", c.exp}, {"prev_level", c.prev}, {"next_level", c.next}});
    PlayerOptionHero::Config row;
    row.hero = hero;
    EXPECT_DOUBLE_EQ(PlayerOptionHero::create(row)->experienceShown(), c.shown);
    HeroPreviewOpponentPanel::Config preview;
    preview.hero = hero;
    EXPECT_DOUBLE_EQ(HeroPreviewOpponentPanel::create(preview)->experienceShown(), c.shown);
  }
}

TEST_F(HeroTilesTest, TheIconSetShowsAtMostThreeHeroesAndTheCross) {
  Json four = Json::array();
  for (int level : {2, 5, 9, 11}) four.push_back({{"code", "elf_archer"}, {"level", level}});
  auto set = UserCaharactersIconSet::render({.heroes = four, .cross = true});
  EXPECT_EQ(UserCaharactersIconSet::iconCount(four), 3);
  EXPECT_TRUE(set->getChildByName("level2"));
  EXPECT_FALSE(set->getChildByName("level3"));
  EXPECT_TRUE(set->getChildByName("cross"));
  EXPECT_EQ(UserCaharactersIconSet::iconCount(Json("x")), 0);
  EXPECT_FALSE(UserCaharactersIconSet::render({})->getChildByName("cross"));
}

}  // namespace
}  // namespace qv::test
