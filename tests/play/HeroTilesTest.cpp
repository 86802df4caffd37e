#include <gtest/gtest.h>

#include "../ui/UiTestFixture.h"
#include "game/records/Hero.h"
#include "heroes/options/PlayerOptionHero.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Sprite.h"
#include "platform/text/TextField.h"
#include "play/common/HeroPreviewOpponentPanel.h"
#include "play/common/UserCaharactersIconSet.h"
#include "ui/skin/SkinParts.h"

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

// The ranking column shows each figure on its own, with the fallbacks of a hero the server sent
// none for; the rank star's first frame is only for the server's own position "-".
TEST_F(HeroTilesTest, TheOpponentPreviewShowsItsRankingFiguresAndColumn) {
  const struct {
    Json params;
    std::vector<std::string> texts;  // score, position, wins, losses, drops, next level
    int frame;
  } cases[] = {
      {Json{{"id", 1}, {"exp", 150}, {"prev_level", 100}}, {"(0)", "-", "0", "0", "0", "(0)"}, 2},
      {Json{{"id", 1}, {"score", 0}, {"position", "-"}, {"wins", ""}, {"losses", nullptr}},
       {"(0)", "-", "0", "0", "0", "(0)"},
       1},
      {Json{{"id", 1},
            {"score", 340},
            {"position", 7},
            {"wins", 12},
            {"losses", "3"},
            {"drops", 1},
            {"next_level", 1900}},
       {"(340)", "7", "12", "3", "1", "(1900)"},
       2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.params.dump());
    HeroPreviewOpponentPanel::Config config;
    config.params = c.params;
    auto panel = HeroPreviewOpponentPanel::create(config);
    ASSERT_TRUE(panel->graphic());
    const char* paths[] = {"rankStats.score",  "rankStats.position", "rankStats.wins",
                           "rankStats.losses", "rankStats.drops",    "expDisplay.expNextLevel"};
    for (std::size_t i = 0; i < std::size(paths); ++i) {
      auto field = SkinParts::find<TextField>(panel->graphic(), paths[i]);
      ASSERT_TRUE(field) << paths[i];
      EXPECT_EQ(field->text(), c.texts[i]) << paths[i];
    }
    auto rank = SkinParts::find<MovieClip>(panel->graphic(), "rankStats.rank");
    ASSERT_TRUE(rank);
    EXPECT_EQ(rank->currentFrame(), c.frame);
  }
  // The column is 130 wide at the right; the experience sits 5 above the bottom; the avatar tile
  // keeps 10 clear of the column.
  HeroPreviewOpponentPanel::Config config;
  config.params = Json{{"id", 1}};
  auto panel = HeroPreviewOpponentPanel::create(config);
  panel->setWidth(500);
  panel->setHeight(320);
  panel->doSize();
  auto stats = SkinParts::findObject(panel->graphic(), "rankStats");
  auto exp = SkinParts::findObject(panel->graphic(), "expDisplay");
  auto avatar = SkinParts::findObject(panel->graphic(), "avatar");
  ASSERT_TRUE(stats && exp && avatar);
  EXPECT_DOUBLE_EQ(stats->x(), 370);
  EXPECT_DOUBLE_EQ(exp->x(), 370);
  EXPECT_NEAR(exp->y() + exp->height(), 315, 0.01);
  EXPECT_LE(avatar->x() + avatar->width(), 360 + 0.01);
  EXPECT_LE(avatar->height(), 320 + 0.01);
}

TEST_F(HeroTilesTest, TheIconSetShowsAtMostThreeHeroesAndTheCross) {
  Json four = Json::array();
  for (int level : {2, 5, 9, 11}) four.push_back({{"code", "elf_archer"}, {"level", level}});
  auto set = UserCaharactersIconSet::render({.heroes = four, .crossed = "yes"});
  EXPECT_EQ(UserCaharactersIconSet::iconCount(four), 3);
  ASSERT_TRUE(set->getChildByName("level2"));
  EXPECT_FALSE(set->getChildByName("level3"));
  EXPECT_TRUE(set->getChildByName("cross"));
  // Each label sits beside its icon, centred on it; the next icon is two icon widths on.
  auto label = std::dynamic_pointer_cast<TextField>(set->getChildByName("level1"));
  ASSERT_TRUE(label);
  EXPECT_DOUBLE_EQ(label->x(), 48 + 24 + 2);
  EXPECT_NEAR(label->y() + label->height() / 2, 12, 0.5);
  EXPECT_EQ(label->text(), "5");
  EXPECT_EQ(UserCaharactersIconSet::iconCount(Json("x")), 0);
  for (const Json& crossed : {Json(), Json(0), Json("")})
    EXPECT_FALSE(
        UserCaharactersIconSet::render({.heroes = four, .crossed = crossed})->getChildByName("cross"));
}

// Odd levels from the server show as no level and never stop the drawing.
TEST_F(HeroTilesTest, TheIconSetShowsBadLevelsAsAbsent) {
  Json heroes = Json::array({{{"code", "elf_archer"}, {"level", "seven"}},
                             {{"code", 12}, {"level", nullptr}},
                             {{"code", "orc"}, {"level", 1e300}}});
  std::shared_ptr<Sprite> set;
  ASSERT_NO_THROW(set = UserCaharactersIconSet::render({.heroes = heroes}));
  for (int i = 0; i < 3; ++i) {
    auto label = std::dynamic_pointer_cast<TextField>(set->getChildByName("level" + std::to_string(i)));
    ASSERT_TRUE(label) << i;
    EXPECT_EQ(label->text(), "") << i;
  }
  EXPECT_EQ(UserCaharactersIconSet::levelText({{"level", "12"}}), "12");
}

}  // namespace
}  // namespace qv::test
