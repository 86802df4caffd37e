/*
 * Runs the colour effects, the touch circles and the small preloader through simulated time and
 * reads the outcome from their display objects. An effect given in a component's config is bound
 * to that component's graphic or layout layer at creation, and startEffect and stopEffect on the
 * component then drive it. Colour effects are read as channel offsets of the colour transform.
 * Tweens move on only as advanceMs is called here, so the waits are chosen to land just past the
 * end of a tween or in the middle of a fade.
 */
#include <gtest/gtest.h>

#include "platform/display/MovieClip.h"
#include "platform/tween/TweenEngine.h"
#include "ui/UiTestFixture.h"
#include "ui/effects/ComponentBlink.h"
#include "ui/effects/ComponentTint.h"
#include "ui/effects/SmallPreloader.h"
#include "ui/effects/TouchCircleFeedback.h"
#include "ui/layout/ListLayout.h"
#include "ui/panel/Panel.h"

namespace qv {
namespace {

class EffectsTest : public test::UiTest {
 protected:
  static const ColorTransform& colors(const std::shared_ptr<Panel>& panel) {
    return panel->graphic()->colorTransform();
  }
};

TEST_F(EffectsTest, BlinkGoesToAndFroUntilStopped) {
  auto blink = ComponentBlink::create();
  auto panel = Panel::create({.effects = {blink}});
  EXPECT_EQ(blink->displayObject(), panel->graphic());
  panel->startEffect();
  panel->startEffect();  // already blinking: one tween only
  EXPECT_EQ(TweenEngine::main().runningCount(), 1u);
  // One way takes about 750 ms. At 760 ms the offsets are just past their peak, at 1510 ms they
  // are back near zero and at 2260 ms near the peak again; the tolerance of 0.5 absorbs the extra
  // 10 ms.
  advanceMs(760);
  EXPECT_NEAR(colors(panel).redOffset, 70, 0.5);
  EXPECT_NEAR(colors(panel).greenOffset, 40, 0.5);
  advanceMs(750);
  EXPECT_NEAR(colors(panel).redOffset, 0, 0.5);
  advanceMs(750);
  EXPECT_NEAR(colors(panel).redOffset, 70, 0.5);

  // Stop brings every channel home, the blue one the blink never touched as well.
  ColorTransform touched = colors(panel);
  // Changed on a copy and set as a whole, so red and green keep the values the blink has given
  // them.
  touched.blueOffset = 90;
  panel->graphic()->setColorTransform(touched);
  panel->stopEffect();
  // The blink counts as over at once, but the colours get another 760 ms to return before exact
  // zeros are expected.
  EXPECT_FALSE(blink->blinking());
  advanceMs(760);
  EXPECT_DOUBLE_EQ(colors(panel).redOffset, 0);
  EXPECT_DOUBLE_EQ(colors(panel).greenOffset, 0);
  EXPECT_DOUBLE_EQ(colors(panel).blueOffset, 0);
  // Long enough for several more blinks, so a tween that lived on or started again would show up
  // in the count.
  advanceMs(2000);
  EXPECT_EQ(TweenEngine::main().runningCount(), 0u);
}

TEST_F(EffectsTest, BlinkWithoutADisplayObjectDoesNothing) {
  // These offsets replace the default peaks of 70 red and 40 green.
  auto blink = ComponentBlink::create({.blinkConfig = ColorOffsets{.redOffset = 250, .greenOffset = 170}});
  blink->stop();  // never started
  auto plain = Component::create({.effects = {blink}});
  // A plain Component offers nothing to colour, so the start below is ignored and leaves no
  // blinking state behind.
  EXPECT_EQ(blink->displayObject(), nullptr);
  blink->start();
  EXPECT_FALSE(blink->blinking());

  auto bare = Sprite::create();
  // A display object set by hand serves as well as one taken from a component, and the same effect
  // can then start.
  blink->setDisplayObject(bare);
  blink->start();
  advanceMs(760);
  EXPECT_NEAR(bare->colorTransform().redOffset, 250, 1);
  plain->destroy();  // destroys the effect: the colours stay as they are
  // A blink still running would be two thirds of its way back by now, so a value still near 250
  // shows that destroying ended the tween without resetting anything, unlike stop.
  advanceMs(500);
  EXPECT_NEAR(bare->colorTransform().redOffset, 250, 1);
}

TEST_F(EffectsTest, TintHoldsUntilStopped) {
  auto tint = ComponentTint::create({.redOffset = 50, .greenOffset = 27});
  auto panel = Panel::create({.effects = {tint}});
  panel->startEffect();
  advanceMs(1010);
  EXPECT_DOUBLE_EQ(colors(panel).redOffset, 50);
  EXPECT_DOUBLE_EQ(colors(panel).greenOffset, 27);
  // The tint stays at its full offsets, where a blink would have gone back and forth several times
  // in these 5 seconds.
  advanceMs(5000);
  EXPECT_DOUBLE_EQ(colors(panel).redOffset, 50);
  EXPECT_TRUE(tint->tinted());
  panel->stopEffect();
  // The way back is given the same time as the way there, after which the values must be exactly
  // zero.
  advanceMs(1010);
  EXPECT_DOUBLE_EQ(colors(panel).redOffset, 0);
  EXPECT_DOUBLE_EQ(colors(panel).greenOffset, 0);
}

TEST_F(EffectsTest, BlinkAndTintOnALayoutColourItsLayer) {
  auto layered = [](std::shared_ptr<ComponentEffect> effect) {
    ListLayout::Config config;
    config.effects = {std::move(effect)};
    return ListLayout::create(config);
  };
  auto blink = ComponentBlink::create();
  auto blinking = layered(blink);
  // The binding to the layer already exists after create, before any start.
  EXPECT_EQ(blink->displayObject(), blinking->layoutLayer());
  blinking->startEffect();
  advanceMs(760);
  EXPECT_NEAR(blinking->layoutLayer()->colorTransform().redOffset, 70, 0.5);
  blinking->stopEffect();

  auto tinted = layered(ComponentTint::create({.redOffset = 50}));
  tinted->startEffect();
  advanceMs(1010);
  EXPECT_DOUBLE_EQ(tinted->layoutLayer()->colorTransform().redOffset, 50);
  tinted->stopEffect();
}

TEST_F(EffectsTest, TouchCircleBySreenClass) {
  // The circle is created anew after each change of device, so its width shows the state at that
  // moment. Off the desktop the larger 1280 × 720 screen gets the smaller circle, 140 against 200;
  // desktop mode gives 40 at that same scale.
  context().mutableDevice().setDesktop(false);
  context().mutableDevice().scaleUI(800, 460);
  EXPECT_DOUBLE_EQ(TouchCircleFeedback::create()->width(), 200);
  context().mutableDevice().scaleUI(1280, 720);
  EXPECT_DOUBLE_EQ(TouchCircleFeedback::create()->width(), 140);
  context().mutableDevice().setDesktop(true);
  EXPECT_DOUBLE_EQ(TouchCircleFeedback::create()->width(), 40);
  EXPECT_DOUBLE_EQ(SwipeFeedbackObject::create()->width(), 40);
}

TEST_F(EffectsTest, PreloaderFadesOutThenLeavesAndComesBackOnShow) {
  auto spinner = SmallPreloader::create();
  spinner->stretch(0, 0, 200, 100);
  // Centres the spinner in the stretched box: 200 / 2 = 100 and 100 / 2 = 50.
  spinner->doSize();
  EXPECT_EQ(spinner->x(), 100);
  EXPECT_EQ(spinner->y(), 50);
  spinner->renderTo(uiLayer());
  auto clip = std::dynamic_pointer_cast<MovieClip>(spinner->graphic());
  ASSERT_TRUE(clip);
  EXPECT_TRUE(clip->isPlaying());
  EXPECT_EQ(clip->alpha(), 1);  // the first appearance is at full opacity

  spinner->hide();
  // Falls inside the fade-out, so the opacity must lie strictly between its two ends.
  advanceMs(250);
  EXPECT_GT(clip->alpha(), 0);
  EXPECT_LT(clip->alpha(), 1);
  spinner->show();  // cancels the fade-out without taking it away
  // Longer than a whole fade-out, which is over within 520 ms. Were its final step still pending,
  // the clip would have lost its parent by now.
  advanceMs(600);
  EXPECT_EQ(clip->alpha(), 1);
  EXPECT_EQ(clip->parentObject(), uiLayer().get());

  spinner->hide();
  advanceMs(520);
  EXPECT_EQ(clip->parentObject(), nullptr);
  spinner->show();
  // The spinner remembers its layer while it is off the display list, so show needs no second
  // renderTo.
  EXPECT_EQ(clip->parentObject(), uiLayer().get());
  spinner->destroy();
}

TEST_F(EffectsTest, PreloaderWithoutAnimations) {
  context().setAllowUIAnimations(false);
  auto spinner = SmallPreloader::create();
  spinner->renderTo(uiLayer());
  spinner->hide();
  // With UI animations off there is no fade to wait for: the clip leaves and returns within the
  // calls themselves.
  EXPECT_EQ(uiLayer()->numChildren(), 0);
  spinner->show();
  EXPECT_EQ(uiLayer()->numChildren(), 1);
  EXPECT_EQ(spinner->graphic()->alpha(), 1);
}

}  // namespace
}  // namespace qv
