/*
 * Checks a table of hero widgets and popups against their skins, so that a part renamed or dropped
 * in a skin shows up here and not first when the widget looks it up.
 */
#include <gtest/gtest.h>

#include "heroes/decks/AddCollectorDeckButton.h"
#include "heroes/decks/CollectorDeckButton.h"
#include "heroes/options/PlayerOptionHero.h"
#include "heroes/popups/HeroInfoPopup.h"
#include "heroes/popups/HeroInfoPopupSkill.h"
#include "heroes/popups/HeroSkillPopup.h"
#include "heroes/profile/AchievementButton.h"
#include "heroes/profile/AddHeroButton.h"
#include "heroes/profile/CareerStat.h"
#include "heroes/profile/HeroProfileHero.h"
#include "heroes/profile/HeroSkillPanel.h"
#include "heroes/profile/PlayerProfileHero.h"
#include "ui/UiTestFixture.h"
#include "ui/skin/SkinPartsWalk.h"

namespace qv {
namespace {

using HeroesSkinPartsTest = test::UiTest;
using test::skinned;

TEST_F(HeroesSkinPartsTest, EverySkinHoldsThePartsItsClassLooksUp) {
  // The last two rows add part lists to classes that already have a row: the narrow layout of
  // HeroProfileHero, looked up with its own frame, and the stat parts of HeroInfoPopup. A class
  // that gains a further list of parts needs such a row as well.
  const test::Skinned classes[] = {
      skinned<PlayerOptionHero>(),
      skinned<AchievementButton>(),
      skinned<HeroProfileHero>(),
      skinned<PlayerProfileHero>(),
      skinned<AddHeroButton>(),
      skinned<HeroSkillPanel>(),
      skinned<CareerStat>(),
      skinned<HeroSkillPopup>(),
      skinned<HeroInfoPopup>(),
      skinned<HeroInfoPopupSkill>(),
      skinned<CollectorDeckButton>(),
      skinned<AddCollectorDeckButton>(),
      {HeroProfileHero::kSkin, HeroProfileHero::kNarrowParts, HeroProfileHero::kNarrowFrame},
      {HeroInfoPopup::kSkin, HeroInfoPopup::kStatParts},
  };
  test::expectEveryPartInItsSkin(classes);
}

}  // namespace
}  // namespace qv
