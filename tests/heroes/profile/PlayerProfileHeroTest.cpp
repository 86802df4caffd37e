/*
 * Checks a hero's tile on a player profile: the rank and experience it draws from the hero's row,
 * its height limit, and its two separate actions, tapping the avatar and removing the hero. tile()
 * builds one from a row and records its callbacks in clicked and removed. Drawn parts are looked
 * up by path in the tile's graphic, while removal goes through alert boxes and a scripted
 * hero:archiveHero call.
 */
#include <gtest/gtest.h>

#include "ProfileTest.h"
#include "game/records/Hero.h"
#include "heroes/profile/PlayerProfileHero.h"
#include "platform/display/MovieClip.h"
#include "platform/text/TextField.h"
#include "ui/skin/SkinParts.h"

namespace qv::test {
namespace {

class PlayerProfileHeroTest : public ProfileTest {
 protected:
  // The height of 500 is above maxheight on purpose, so the 375 checked later can come only from
  // the limit.
  std::shared_ptr<PlayerProfileHero> tile(Json row, bool canRemove = false) {
    PlayerProfileHero::Config config;
    config.params = std::move(row);
    config.canRemove = canRemove;
    config.width = 235;
    config.height = 500;
    config.maxheight = 375;
    config.onClick = [this](PlayerProfileHero& tapped) { clicked.push_back(tapped.hero()->id); };
    config.removeHero = [this] { ++removed; };
    auto made = PlayerProfileHero::create(config);
    made->doLayout();
    return made;
  }
  static std::string text(const PlayerProfileHero& tile, const char* path) {
    auto field = SkinParts::find<TextField>(tile.graphic(), path);
    return field ? field->text() : "<none>";
  }
  std::vector<int> clicked;
  int removed = 0;
};

// The rank line and the experience follow the row, with the fallbacks of a row that has none;
// the star's first frame is only for the server's "-"; a level without a span is a full bar.
TEST_F(PlayerProfileHeroTest, ShowsTheRankLineAndTheExperienceOfTheRow) {
  // The bar is the share of the level covered: hero() gives exp 150 between 100 and 200, so (150 -
  // 100) / (200 - 100) = 0.5, and exp 100 gives 0. With both bounds at 200 the span is zero, and
  // the bar is full instead of divided by it. A row without a position shows the same "-" as one
  // that sends it, so the star's frame is what tells them apart.
  const struct {
    Json extra;
    std::string score, position;
    int frame;
    double bar;
  } cases[] = {
      {{{"position", "-"}}, "(0)", "-", 1, 0.5},
      {{{"position", 12}, {"score", 340}}, "(340)", "12", 2, 0.5},
      {{{"exp", 100}}, "(0)", "-", 2, 0},
      {{{"exp", 400}, {"prev_level", 200}, {"next_level", 200}}, "(0)", "-", 2, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.extra.dump());
    auto made = tile(hero(7, c.extra));
    EXPECT_EQ(text(*made, "rankStats.score"), c.score);
    EXPECT_EQ(text(*made, "rankStats.position"), c.position);
    EXPECT_EQ(SkinParts::find<MovieClip>(made->graphic(), "rankStats.rank")->currentFrame(), c.frame);
    EXPECT_DOUBLE_EQ(made->experienceShown(), c.bar);
  }
  auto made = tile(hero(7));
  EXPECT_EQ(text(*made, "expDisplay.expNextLevel"), "(200)");
  EXPECT_DOUBLE_EQ(made->height(), 375) << "cut to the maximum height";
  const auto frame = SkinParts::findObject(made->graphic(), "bgr");
  for (const char* row : {"rankStats", "expDisplay"}) {
    const auto part = SkinParts::findObject(made->graphic(), row);
    EXPECT_LE(part->y() + part->height(), frame->y() + frame->height()) << row << " stands inside the frame";
  }
  // Without canRemove the part is found under its plain name and hidden; on a removable tile it is
  // looked up with the hero's id appended, as removeHero7.
  EXPECT_FALSE(SkinParts::findObject(made->graphic(), "removeHero")->visible());
}

// The avatar reports the tile; the remove button asks first, archives on OK, fires removeHero
// once on success and never the tile's click; a refusal warns with the server's reason.
TEST_F(PlayerProfileHeroTest, TheRemoveButtonConfirmsArchivesAndReportsOnce) {
  // The confirm text is a pair, and the box's message is its second entry.
  useTexts({{"player_profile_remove_hero_confirm", Json::array({"Remove?", "Remove this hero?"})},
            {"hero_not_yours", "Not your hero."}});
  auto made = tile(hero(7), true);
  press(SkinParts::findObject(made->graphic(), "profileHero7"));
  EXPECT_EQ(clicked, std::vector<int>{7});

  auto remove = SkinParts::findObject(made->graphic(), "removeHero7");
  ASSERT_TRUE(remove && remove->visible());
  press(remove);
  EXPECT_EQ(topMessage(), "Remove this hero?");
  press(topBox()->cancelButton());
  advanceMs(0);
  EXPECT_TRUE(sentOf("hero:archiveHero").empty()) << "cancel sends nothing";

  press(remove);
  press(topBox()->okButton());
  advanceMs(0);
  ASSERT_EQ(sentOf("hero:archiveHero").size(), 1u);
  EXPECT_EQ(sentOf("hero:archiveHero")[0].data, Json({{"heroId", 7}}));
  // The server sends an error code, and the warning shows the text registered for it.
  answer("hero:archiveHero", false, Json(), Json::array({"hero_not_yours"}));
  EXPECT_EQ(topMessage(), "Not your hero.");
  EXPECT_EQ(removed, 0);
  press(topBox()->okButton());
  advanceMs(0);

  press(remove);
  press(topBox()->okButton());
  advanceMs(0);
  // The second answer replies to the same call again, since the sent list keeps answered calls. A
  // repeated success must not fire removeHero twice.
  answer("hero:archiveHero", true);
  answer("hero:archiveHero", true);
  EXPECT_EQ(removed, 1) << "once";
  EXPECT_EQ(clicked, std::vector<int>{7}) << "the remove button is not the avatar";
}

}  // namespace
}  // namespace qv::test
