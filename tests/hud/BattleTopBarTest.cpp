/*
 * Follows the battle's top bar through hits, heals, turns, phases and the end of a battle, by
 * raising battle events and moving the clock. Much of it concerns one shared resource, the glow on
 * each portrait frame: a focus glow marks the side holding the turn, and a three second flash for
 * damage or healing takes its place and blocks focus changes until it ends. The remaining tests
 * cover the hero popups, which a recording window owner collects instead of opening, the phase
 * icon and the portrait hook.
 */
#include "hud/bars/BattleTopBar.h"

#include <gtest/gtest.h>

#include "HudBattleFixture.h"
#include "game/RecordingWindowOwner.h"
#include "game/manager/BattleViews.h"
#include "game/records/Avatar.h"
#include "game/records/Hero.h"
#include "hud/bars/AvatarGlow.h"
#include "hud/bars/HeroStatusBars.h"
#include "hud/bars/PhaseIcon.h"
#include "hud/turn/TurnMessage.h"
#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/GlowFilter.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Shape.h"
#include "platform/text/TextField.h"
#include "platform/tween/TweenEngine.h"
#include "ui/effects/FlyText.h"
#include "ui/skin/SkinParts.h"

namespace qv {
namespace {

class BattleTopBarTest : public test::HudBattleTest {
 protected:
  ~BattleTopBarTest() override {
    if (bar) bar->dispose();
    test::RecordingWindowOwner::uninstall();
  }

  void open(bool tutorial = false) {
    startBattle();
    // Set between startBattle() and create(), so the bar never exists without them. The avatar
    // code gives the opponent an injury sound, which the player's avatar lacks.
    manager->tutorialMode = tutorial;
    manager->opponent()->heroAvatar->code = "male_orc_warrior";
    bar = BattleTopBar::create();
    bar->render();
  }
  std::string text(const std::string& path) {
    auto field = SkinParts::find<TextField>(bar->visual(), path);
    return field ? field->text() : "<none>";
  }
  // The colour of the glow on a side's portrait frame, 0 for none. The face itself never glows.
  std::uint32_t glowOn(bool own) {
    const std::string side = own ? "avatarLeft.avatar" : "avatarRight.avatar";
    EXPECT_TRUE(SkinParts::findObject(bar->visual(), side)->filtersView().empty());
    EXPECT_TRUE(SkinParts::findObject(bar->visual(), side + ".holder")->filtersView().empty());
    auto frame = SkinParts::findObject(bar->visual(), side + ".frame");
    const auto& filters = frame->filtersView();
    if (filters.empty()) return 0;
    auto glow = std::dynamic_pointer_cast<GlowFilter>(filters.front());
    EXPECT_TRUE(glow && !glow->inner()) << "a halo around the frame, not a fill over the face";
    // A filter of another kind gives 0xBAD, so it is never mistaken for 0, which means no glow.
    return glow ? glow->color() : 0xBAD;
  }
  double glowAlpha(bool own) {
    const auto& shown = bar->glow(own)->shown();
    // -1 lies outside the range of alpha and so tells "no glow" from one faded out to 0.
    return shown ? shown->alpha() : -1;
  }
  void health(bool own, int hp, int diff) {
    // A negative diff is damage and a positive one a heal; the event name only picks the side. The
    // maximum is 30 for both, so the opponent's text turns from "28/28" into "20/30" after the
    // first hit.
    raise(own ? "onTakeDamage" : "onInflictDamage", Params{{"hp", hp}, {"maxHp", 30}, {"hpDiff", diff}});
  }

  using Popup = test::RecordingWindowOwner::HeroInfo;
  // Must stay declared before popups, which is a reference into it and is bound right after.
  std::shared_ptr<test::RecordingWindowOwner> owner = test::RecordingWindowOwner::install();
  std::vector<Popup>& popups = owner->heroInfos;
  std::shared_ptr<BattleTopBar> bar;
};

TEST_F(BattleTopBarTest, ShowsBothHeroesAndTheirStartingBars) {
  open();
  EXPECT_EQ(text("heroNameLeft"), "Aldric");
  EXPECT_EQ(text("heroNameRight"), "Grukk");
  EXPECT_EQ(text("healthLeft.healthLeft"), "30/30");
  EXPECT_EQ(text("healthRight.healthLeft"), "28/28");
  auto ownFrame = SkinParts::findObject(bar->visual(), "healthLeft.frame");
  auto ownFill = SkinParts::findObject(bar->visual(), "healthLeft.health");
  auto theirFrame = SkinParts::findObject(bar->visual(), "healthRight.frame");
  auto theirFill = SkinParts::findObject(bar->visual(), "healthRight.health");
  EXPECT_DOUBLE_EQ(ownFill->x(), ownFrame->x()) << "full: the own fill stands on the frame";
  EXPECT_DOUBLE_EQ(theirFill->x(), theirFrame->x() + theirFrame->width());
  // The bars are mirrored. With a frame at x 10 and 100 wide, the own fill slides from 10 when
  // full to -90 when empty, the opponent's from 110 to 210.
  EXPECT_DOUBLE_EQ(bar->bars(true)->fillX(0), ownFrame->x() - ownFrame->width()) << "empty: one width out";
  EXPECT_DOUBLE_EQ(bar->bars(false)->fillX(0), theirFrame->x() + 2 * theirFrame->width());
}

TEST_F(BattleTopBarTest, HitPointChangesSlideTheBarPlayTheirSoundAndFlashTheirGlow) {
  open();
  phase(1, "equip", 1);
  advanceMs(1000);
  struct Case {
    const char* name;
    bool own;
    int hp;
    int diff;
    std::vector<std::string> sounds;
    std::uint32_t glow;
  };
  // After a flash only the side holding the turn (here the player's) gets its focus back.
  const Case cases[] = {
      {"damage to the opponent",
       false,
       20,
       -8,
       {*SoundAssets::injure("male_orc_warrior")},
       AvatarGlow::kDamageColor},
      {"a heal", true, 30, 5, {SoundAssets::HEAL}, AvatarGlow::kHealColor},
      {"no change", true, 30, 0, {}, AvatarGlow::kFocusColor},
      {"damage to an avatar without an injury sound", true, 15, -15, {}, AvatarGlow::kDamageColor},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Empties the record of sounds, so each case is compared with its own only.
    played();
    health(c.own, c.hp, c.diff);
    EXPECT_EQ(played(), c.sounds);
    EXPECT_EQ(glowOn(c.own), c.glow);
    // A change of 0 starts no flash: the focus glow stays and is not blocked.
    EXPECT_EQ(bar->focusEffectsDisabled(), c.diff != 0);
    EXPECT_EQ(text(c.own ? "healthLeft.healthLeft" : "healthRight.healthLeft"), std::to_string(c.hp) + "/30");
    advanceMs(3100);
    auto fill = SkinParts::findObject(bar->visual(), c.own ? "healthLeft.health" : "healthRight.health");
    // 30.0 keeps the division out of whole numbers, where 20 / 30 would be 0 and the bar would be
    // expected empty.
    EXPECT_DOUBLE_EQ(fill->x(), bar->bars(c.own)->fillX(c.hp / 30.0));
    EXPECT_EQ(glowOn(c.own), c.own ? AvatarGlow::kFocusColor : 0u) << "the flash is over after 3 s";
    EXPECT_FALSE(bar->focusEffectsDisabled());
  }
}

TEST_F(BattleTopBarTest, TheFocusFollowsTheTurnAndWaitsForAFlashToEnd) {
  open();
  phase(1, "equip", 1);
  EXPECT_EQ(glowOn(true), AvatarGlow::kFocusColor);
  advanceMs(1000);
  EXPECT_NEAR(glowAlpha(true), 1, 1e-6) << "the own focus rises in 1 s";
  health(true, 25, -5);
  EXPECT_EQ(glowOn(true), AvatarGlow::kDamageColor);
  // Two of the flash's three seconds pass before the heal comes in and starts the three seconds
  // again.
  advanceMs(2000);
  health(true, 28, 3);
  EXPECT_EQ(glowOn(true), AvatarGlow::kHealColor) << "a second hit restarts the glow in its own colour";
  EXPECT_NEAR(glowAlpha(true), 1, 1e-6);
  // 3500 ms after the first hit but only 1500 ms after the heal, so the flash still running is the
  // second one.
  advanceMs(1500);
  EXPECT_TRUE(bar->focusEffectsDisabled()) << "the first flash's end was cut short and restores nothing";
  phase(2, "equip", 0);
  EXPECT_EQ(glowOn(false), 0u) << "a turn change during a flash leaves the focus glows alone";
  // 3100 ms after the heal the flash ends. It goes by who holds the turn now, not by who held it
  // when the flash began, so the own side stays dark.
  advanceMs(1600);
  EXPECT_FALSE(bar->focusEffectsDisabled());
  EXPECT_EQ(glowOn(true), 0u) << "the own side no longer holds the turn";
  phase(3, "attack", 0);
  // The turn number stays 3 while the active side changes: the focus follows the side named by
  // each phase.
  phase(3, "defense", 1);
  EXPECT_EQ(glowOn(true), AvatarGlow::kFocusColor);
  raise("onCollideCards");
  advanceMs(1000);
  EXPECT_NEAR(glowAlpha(true), 0, 1e-6) << "a collision fades the focus out";

  health(true, 20, -8);
  advanceMs(1000);
  raise("onCollideCards");
  advanceMs(1000);
  EXPECT_EQ(glowOn(true), AvatarGlow::kDamageColor) << "a collision during a flash leaves it fading";
  // 3100 ms after the hit in all: the collision in between has neither shortened nor prolonged the
  // flash.
  advanceMs(1100);
  EXPECT_FALSE(bar->focusEffectsDisabled()) << "the flash ended and gave the focus back";
  EXPECT_EQ(glowOn(true), AvatarGlow::kFocusColor);
}

// The focus pulses a few times and then holds lit, so a table where nothing else moves stops drawing.
TEST_F(BattleTopBarTest, TheFocusPulsesAFewTimesThenHoldsLit) {
  open();
  phase(1, "equip", 1);
  // Each run takes a second, rising first and then falling. 3900 ms is 900 ms into the fourth run,
  // a falling one, hence the low alpha.
  advanceMs(3900);
  EXPECT_LT(glowAlpha(true), 0.9) << "still pulsing, near the bottom of its fourth run";
  advanceMs(3600);
  EXPECT_EQ(glowOn(true), AvatarGlow::kFocusColor);
  EXPECT_NEAR(glowAlpha(true), 1, 1e-6);
  // Counts the tweens of the whole main engine, so the rest of the bar has to be at rest too.
  EXPECT_EQ(TweenEngine::main().runningCount(), 0u) << "no animation left to ask for frames";
}

// The last collision's hit still glows when the battle ends: the result window finds both avatars
// plain, and the flash's end lights no focus.
TEST_F(BattleTopBarTest, TheBattlesEndPutsOutEveryGlow) {
  open();
  // The opponent holds the turn, so the end of the flash would light the focus again if the end of
  // the battle did not prevent it.
  phase(4, "defense", 0);
  EXPECT_EQ(glowOn(false), AvatarGlow::kFocusColor);
  health(false, 0, -4);
  EXPECT_EQ(glowOn(false), AvatarGlow::kDamageColor);
  raise("onEndGame");
  EXPECT_EQ(glowOn(false), 0u);
  // Well past the three seconds at which the flash would have ended.
  advanceMs(5000);
  EXPECT_EQ(glowOn(false), 0u);
  EXPECT_EQ(glowOn(true), 0u);
}

TEST_F(BattleTopBarTest, TheOpponentsInfoOpensByItselfOutsideTheTutorialAndAvatarsOpenTheirs) {
  for (const bool tutorial : {false, true}) {
    SCOPED_TRACE(tutorial ? "tutorial" : "battle");
    popups.clear();
    open(tutorial);
    advanceMs(1400);
    EXPECT_TRUE(popups.empty());
    // 1600 ms after opening in all, so the popup's delay lies between 1.4 and 1.6 seconds.
    advanceMs(200);
    if (tutorial)
      EXPECT_TRUE(popups.empty());
    else
      EXPECT_EQ(popups, (std::vector<Popup>{{"avatarRight", "Grukk", false, 5}}));
    popups.clear();
    MouseEvent tap(MouseEvent::kClick, true);  // the battle's waiting notice covers the table here
    SkinParts::findObject(bar->visual(), "avatarLeft")->dispatchEvent(tap);
    EXPECT_EQ(popups, (std::vector<Popup>{{"avatarLeft", "Aldric", true, 0}}));
    bar->dispose();
    // Cleared after dispose(), so the second pass starts with a new bar and the destructor does
    // not dispose the old one again.
    bar.reset();
  }
}

// Both open over the table at a battle's start: the popup waits until the banner has gone.
TEST_F(BattleTopBarTest, TheOpponentsInfoWaitsUntilTheTurnBannerHasGone) {
  // The banner has to be up before the bar opens, as the bar is expected to hold its popup back
  // for it.
  TurnMessage::instance()->setMessage("Turn 1", "Your move");
  TurnMessage::instance()->render();
  open();
  // The same 1600 ms after which the popup is already open when there is no banner.
  advanceMs(1600);
  EXPECT_TRUE(popups.empty()) << "the banner is still up";
  advanceMs(6000);
  EXPECT_EQ(popups, (std::vector<Popup>{{"avatarRight", "Grukk", false, 5}}));
}

TEST_F(BattleTopBarTest, APhaseChangeShowsItsFrameAndEmptiesThePie) {
  open();
  auto icon = SkinParts::find<MovieClip>(bar->visual(), "phaseIcon");
  // Half of the duration draws a piece of the pie, which gives the first phase change something to
  // clear.
  raise("onPhaseTick", Params{{"tick", 40}, {"duration", 80}});
  EXPECT_TRUE(bar->phaseIcon()->fill());
  struct Case {
    const char* phase;
    int frame;
  };
  std::shared_ptr<FlyText> before;
  // The order matters: "unknown" follows "dismiss", so its expected 5 is the frame already shown.
  // It still gets a new text and an emptied pie like the others.
  for (const auto& c : {Case{"attack", 3}, Case{"dismiss", 5}, Case{"unknown", 5}, Case{"draw", 1}}) {
    SCOPED_TRACE(c.phase);
    raise("onPhaseChange", Params{{"phase", c.phase}});
    EXPECT_EQ(icon->currentFrame(), c.frame);
    auto text = bar->phaseText();
    ASSERT_TRUE(text && text->textFldBitmap());
    if (before) {
      // Each change must take down the previous name at once, or two would fly over each other.
      EXPECT_FALSE(before->textFldBitmap()) << "the name before has gone";
    }
    before = text;
    EXPECT_FALSE(bar->phaseIcon()->fill());
    EXPECT_DOUBLE_EQ(bar->phaseIcon()->scale, 0);
  }
  raise("onPhaseTick", Params{{"tick", 10}, {"duration", 80}});
  // Looked up after the last phase change, because the pie belongs in the layer of the frame shown
  // now.
  auto pie = SkinParts::find<DisplayObjectContainer>(bar->visual(), "phaseIcon.pieLayer");
  ASSERT_TRUE(bar->phaseIcon()->fill());
  EXPECT_TRUE(pie->contains(*bar->phaseIcon()->fill())) << "drawn in the pie layer of the frame shown";
}

TEST_F(BattleTopBarTest, TheCollisionDisplaysPortraitsAreTheShownBarsAvatarCloseUps) {
  // Refers to the hook itself, so the same function is asked before a bar exists, while one is
  // shown and after it has gone.
  const auto& portrait = BattleViews::hooks().closeupBitmap;
  ASSERT_TRUE(portrait) << "the HUD fills the hook at start-up";
  EXPECT_EQ(portrait("hero"), nullptr) << "no bar, no portrait";
  open();
  auto face = BitmapData::create(105, 105, true, 0xFF336699);
  bar->closeupBitmaps.hero = Bitmap::create(face);
  // Compares pointers: the hook hands out the bar's bitmap data and makes no copy.
  EXPECT_EQ(portrait("hero"), face) << "the bar's own pixels, shared";
  EXPECT_EQ(portrait("opponent"), nullptr) << "an avatar without a picture";
  EXPECT_EQ(portrait("nobody"), nullptr);
  bar->dispose();
  bar.reset();
  EXPECT_EQ(portrait("hero"), nullptr) << "a bar that has gone is not asked";
}

}  // namespace
}  // namespace qv
