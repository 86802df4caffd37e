/*
 * Fills an avatar tile from a hero and reads the texts and the picture back from the clip's named
 * parts, and the tooltip from the test context.
 */
#include "heroes/profile/HeroProfileAvatar.h"

#include <gtest/gtest.h>

#include "game/records/Hero.h"
#include "platform/display/Bitmap.h"
#include "platform/display/MovieClip.h"
#include "platform/text/TextField.h"
#include "ui/UiTestFixture.h"
#include "ui/skin/SkinParts.h"
#include "ui/skin/UiSkins.h"

namespace qv {
namespace {

class HeroProfileAvatarTest : public test::UiTest {
 protected:
  std::shared_ptr<MovieClip> tile() { return UiSkins::clip("HeroAvatarTile"); }
  static std::shared_ptr<Hero> hero(const std::string& valign) {
    return std::make_shared<Hero>(Json{{"name", "Grukk"},
                                       {"characterName", "Orc warrior"},
                                       {"level", 12},
                                       {"avatar", {{"code", "male_orc_warrior"}, {"valign", valign}}}});
  }
};

TEST_F(HeroProfileAvatarTest, FillsTheTileWithThePictureNameClassAndLevel) {
  auto clip = tile();
  auto holder = SkinParts::find<DisplayObjectContainer>(clip, "holder");
  // Measured before the fill: afterwards the holder contains the picture, and its size would be
  // that of the very picture under test.
  const double boxWidth = holder->width(), boxHeight = holder->height();
  HeroProfileAvatar::fill(hero("top"), clip);
  EXPECT_EQ(SkinParts::find<TextField>(clip, "heroName")->text(), "Grukk");
  EXPECT_EQ(SkinParts::find<TextField>(clip, "heroClass")->text(), "Orc warrior");
  EXPECT_EQ(SkinParts::find<TextField>(clip, "level.heroLevel")->text(), "12");
  ASSERT_EQ(holder->numChildren(), 1) << "the picture replaces the holder's first child";
  auto picture = std::dynamic_pointer_cast<Bitmap>(holder->getChildAt(0));
  ASSERT_NE(picture, nullptr);
  // The picture meets the box's width within one unit; its height may fall short of the box but
  // may not exceed it by more than one unit.
  EXPECT_NEAR(picture->width(), boxWidth, 1);
  EXPECT_LE(picture->height(), boxHeight + 1);
  // One fill registers one tooltip, compared here by its text key.
  ASSERT_EQ(context().toolTips().size(), 1u);
  EXPECT_EQ(context().toolTips()[0].second, "tip_hero_avatar_level");
}

}  // namespace
}  // namespace qv
