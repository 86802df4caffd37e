/*
 * Checks single tweens: how values move over time, when start values are read, how repeats and
 * callbacks behave, and what happens when two tweens want the same property or the target goes
 * away. A tween is built from property tracks plus options and then advanced by the engine on the
 * loop's frames. Most tests use linear easing on a plain point, so an expected value is simply the
 * elapsed share of the distance. The engine keeps started tweens going, which lets a test drop the
 * handle.
 */
#include "platform/tween/Tween.h"

#include <gtest/gtest.h>

#include "TweenFixtures.h"
#include "platform/display/Sprite.h"
#include "platform/tween/TweenEngine.h"

namespace qv {
namespace {

using namespace std::chrono_literals;
using test::Point;
using test::Trace;
using test::xOf;
using test::yOf;

class TweenTest : public test::VirtualLoopTest {
 protected:
  std::shared_ptr<Point> point = std::make_shared<Point>();
};

TEST_F(TweenTest, MovesAPlainStructFieldOverItsDuration) {
  auto tween = Tween::run({xOf(point).to(100)}, {.duration = 1, .ease = Ease::linear});
  loop().advance(500ms);
  EXPECT_DOUBLE_EQ(point->x, 50);
  EXPECT_TRUE(tween->running());
  loop().advance(500ms);
  EXPECT_DOUBLE_EQ(point->x, 100);
  EXPECT_TRUE(tween->completed());
}

TEST_F(TweenTest, NamingNoEasingMeansQuinticEaseOutOverHalfASecond) {
  Tween::run({xOf(point).fromTo(0, 1)});
  loop().advance(250ms);
  // The default curve at half time is 1 - (1 - 0.5)^5 = 1 - 0.03125 = 0.96875.
  EXPECT_NEAR(point->x, 0.96875, 1e-9);
  loop().advance(250ms);
  EXPECT_EQ(point->x, 1.0);
}

TEST_F(TweenTest, StartValuesAreTakenWhenTheDelayIsOver) {
  Trace trace;
  Tween::run({xOf(point).to(10)}, {.duration = 0.5,
                                   .ease = Ease::linear,
                                   .delay = 0.25,
                                   .onStart = trace.mark("start"),
                                   .onComplete = trace.mark("complete")});
  loop().advance(200ms);
  // A tween given just a target reads its start value when the delay ends, so it runs from 6 to 10
  // and stands at 8 half-way.
  point->x = 6;  // moved by someone else during the delay
  EXPECT_TRUE(trace.events.empty());
  loop().advance(50ms);
  EXPECT_EQ(trace.events, std::vector<std::string>{"start"});
  EXPECT_DOUBLE_EQ(point->x, 6);
  loop().advance(250ms);
  EXPECT_DOUBLE_EQ(point->x, 8);
  loop().advance(250ms);
  EXPECT_EQ(trace.events, (std::vector<std::string>{"start", "complete"}));
}

TEST_F(TweenTest, UpdatesComeOncePerFrameAndCompletionOnTheFirstFrameAtOrAfterTheEnd) {
  int updates = 0;
  bool done = false;
  // Starting from a timer at 5 ms puts the tween between two frames, so its end at 105 ms falls
  // between frames as well.
  loop().setTimeout(5, [&] {
    Tween::run({xOf(point).to(1)},
               {.duration = 0.1, .onUpdate = [&] { ++updates; }, .onComplete = [&] { done = true; }});
  });
  loop().advance(100ms);  // frames at 16.7 ... 100 ms; the tween began at 5 ms
  EXPECT_FALSE(done);
  EXPECT_EQ(updates, 1 + 6);  // the start itself, then six frames
  // This passes the frame at about 116.7 ms, the first one after the end at 105 ms. The value is
  // exactly 1 there and doesn't overshoot.
  loop().advance(17ms);
  EXPECT_TRUE(done);
  EXPECT_EQ(point->x, 1.0);
}

// One row of the repeat table: the options, the moment to look, and what a tween from 0 to 100
// over one second should show then. `repeat` counts the extra runs, so 1 means two runs.
struct RepeatCase {
  int repeat;
  bool yoyo;
  std::chrono::milliseconds at;
  double x;
  bool running;
};

TEST_F(TweenTest, RepeatsAndYoyo) {
  // With yoyo, runs alternate in direction. At 11,250 ms eleven runs are over and the twelfth goes
  // back, a quarter of the way: 100 - 25 = 75. Three runs, an odd number, end at 100, while two
  // end at 0.
  const std::vector<RepeatCase> cases{
      {1, false, 1250ms, 25, true},  // second run, forward again
      {1, false, 2000ms, 100, false},
      {1, true, 1250ms, 75, true},  // second run goes back
      {1, true, 2000ms, 0, false},  // ends where it began
      {2, true, 3000ms, 100, false},
      {Animation::kEndless, true, 10'250ms, 25, true},
      {Animation::kEndless, true, 11'250ms, 75, true},
      {Animation::kEndless, false, 11'250ms, 25, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "repeat " << c.repeat << " yoyo " << c.yoyo << " at " << c.at.count());
    // Each row needs a clock and an engine of its own. Endless tweens from an earlier row would
    // otherwise go on running.
    Loop::resetForTesting();
    TweenEngine::resetForTesting();
    auto p = std::make_shared<Point>();
    auto tween = Tween::run({xOf(p).fromTo(0, 100)},
                            {.duration = 1, .ease = Ease::linear, .repeat = c.repeat, .yoyo = c.yoyo});
    Loop::main().advance(c.at);
    EXPECT_NEAR(p->x, c.x, 1e-6);
    EXPECT_EQ(tween->running(), c.running);
  }
}

TEST_F(TweenTest, ByAndColourTracks) {
  // The colour is reached through a getter and a setter here, not as a field, which shows that a
  // track needs no display object for that either.
  struct Label {
    std::uint32_t colour = 0xFF0000;
    std::uint32_t color() const { return colour; }
    void setColor(std::uint32_t value) { colour = value; }
  };
  auto label = std::make_shared<Label>();
  point->y = 40;
  // `by` is relative to the value at the start: 40 - 30 = 10, with 25 half-way.
  Tween::run({yOf(point).by(-30),
              TweenProperty::color(label, "color", &Label::color, &Label::setColor).to(0x0000FF)},
             {.duration = 1, .ease = Ease::linear});
  loop().advance(500ms);
  EXPECT_DOUBLE_EQ(point->y, 25);
  // Half of 0xFF is 127.5, which rounds up to 0x80 in the falling red channel as well as in the
  // rising blue one.
  EXPECT_EQ(label->colour, 0x800080u);  // each channel half-way, rounded
  loop().advance(500ms);
  EXPECT_DOUBLE_EQ(point->y, 10);
  EXPECT_EQ(label->colour, 0x0000FFu);
}

TEST_F(TweenTest, KillStopsWhereItStandsAndCompleteJumpsToTheEnd) {
  Trace trace;
  auto killed =
      Tween::run({xOf(point).to(100)}, {.duration = 1, .ease = Ease::linear, .onComplete = trace.mark("x")});
  auto other = std::make_shared<Point>();
  auto completed = Tween::run({yOf(other).to(100)}, {.duration = 1,
                                                     .delay = 5,
                                                     .repeat = 3,
                                                     .yoyo = true,
                                                     .onStart = trace.mark("y start"),
                                                     .onComplete = trace.mark("y")});
  loop().advance(250ms);
  killed->kill();
  // This tween is still inside its delay of 5 s. Completing it fires the start callback first, so
  // listeners see a start before an end here too.
  completed->complete();
  EXPECT_DOUBLE_EQ(point->x, 25);
  EXPECT_DOUBLE_EQ(other->y, 0);  // four yoyo runs end where they began
  EXPECT_EQ(trace.events, (std::vector<std::string>{"y start", "y"}));
  loop().advance(2s);
  EXPECT_DOUBLE_EQ(point->x, 25);
  EXPECT_EQ(trace.events.size(), 2u);
  // `ended` is true however a tween stops, while `completed` tells that it got to its end.
  EXPECT_TRUE(killed->ended());
  EXPECT_FALSE(killed->completed());
  completed->complete();  // once only
  EXPECT_EQ(trace.count("y"), 1u);
}

TEST_F(TweenTest, DisplayObjectPropertiesThroughAccessors) {
  auto sprite = Sprite::create();
  auto alpha = TweenProperty::accessor(sprite, "alpha", &DisplayObject::alpha, &DisplayObject::setAlpha);
  // The offset is part of a whole transform, so the setter reads the transform, changes one member
  // and writes it back. Building a new one would reset the other members.
  auto redOffset = TweenProperty::accessor(
      sprite, "redOffset", [](const DisplayObject& o) { return o.colorTransform().redOffset; },
      [](DisplayObject& o, double value) {
        ColorTransform transform = o.colorTransform();
        transform.redOffset = value;
        o.setColorTransform(transform);
      });
  // A blink: to the offsets and back, without end.
  Tween::run({redOffset.to(70)},
             {.duration = 0.75, .ease = Ease::linear, .repeat = Animation::kEndless, .yoyo = true});
  Tween::run({alpha.fromTo(0, 1)}, {.duration = 0.4, .ease = Ease::linear, .delay = 0.05});
  loop().advance(250ms);
  // After the delay of 50 ms, 200 of the 400 ms have run, which gives 0.5. The offset has had 250
  // of its 750 ms, a third of 70.
  EXPECT_NEAR(sprite->alpha(), 0.5, 1e-9);
  EXPECT_NEAR(sprite->colorTransform().redOffset, 70.0 / 3, 1e-9);
  loop().advance(1000ms);
  EXPECT_EQ(sprite->alpha(), 1.0);
  // At 1250 ms the second run is 500 of 750 ms on its way back, so a third of the distance is
  // left, the same value as before.
  EXPECT_NEAR(sprite->colorTransform().redOffset, 70.0 / 3, 1e-9);  // on its way back
}

TEST_F(TweenTest, ANewerTweenOfAPropertyTakesItOver) {
  Trace trace;
  auto older = Tween::run({xOf(point).to(100), yOf(point).to(100)},
                          {.duration = 1, .ease = Ease::linear, .onComplete = trace.mark("older")});
  loop().advance(500ms);
  auto newer = Tween::run({xOf(point).to(0)},
                          {.duration = 1, .ease = Ease::linear, .onComplete = trace.mark("newer")});
  // Takeover works per property. The older tween loses x but keeps y, and it still completes when
  // y arrives.
  EXPECT_EQ(older->liveTrackCount(), 1u);
  loop().advance(500ms);
  EXPECT_DOUBLE_EQ(point->x, 25);  // from 50 half-way to 0, not pulled back to 100
  EXPECT_DOUBLE_EQ(point->y, 100);
  EXPECT_EQ(trace.events, std::vector<std::string>{"older"});

  // Losing every property ends a tween without completion.
  auto third = Tween::run({xOf(point).to(-10)}, {.duration = 0.1});
  // The third tween takes x as soon as it starts, without a frame passing. That was the newer
  // tween's only track, so nothing is left for it to do.
  EXPECT_TRUE(newer->ended());
  EXPECT_FALSE(newer->completed());
  loop().advance(1s);
  EXPECT_DOUBLE_EQ(point->x, -10);
  EXPECT_EQ(trace.count("newer"), 0u);
}

TEST_F(TweenTest, DelayedTweenTakesThePropertyOnlyWhenItBegins) {
  auto running = Tween::run({xOf(point).to(100)}, {.duration = 1, .ease = Ease::linear});
  auto waiting = Tween::run({xOf(point).to(0)}, {.duration = 0.5, .ease = Ease::linear, .delay = 0.5});
  loop().advance(250ms);
  // A waiting tween claims nothing yet, so the running one keeps moving x during the delay.
  EXPECT_EQ(running->liveTrackCount(), 1u);
  EXPECT_DOUBLE_EQ(point->x, 25);
  loop().advance(250ms);
  // The delay ends at 500 ms and the waiting tween takes x. The first one ends there, half-way,
  // and no longer pulls towards 100.
  EXPECT_TRUE(running->ended());
  loop().advance(500ms);
  EXPECT_DOUBLE_EQ(point->x, 0);
}

TEST_F(TweenTest, ATweenOfAnObjectThatIsGoneStopsSilently) {
  // This local type hides the display class of the same name. Its `destroyed` function lets a
  // target count as gone while a shared pointer still holds it.
  struct Sprite {
    double alpha = 1;
    bool dead = false;
    bool destroyed() const { return dead; }
  };
  Trace trace;
  auto sprite = std::make_shared<Sprite>();
  auto alpha = TweenProperty::field(sprite, "alpha", &Sprite::alpha);
  auto fade = Tween::run({alpha.to(0)}, {.duration = 1, .onComplete = trace.mark("fade")});
  auto moving = Tween::run({xOf(point).to(50)}, {.duration = 1, .onComplete = trace.mark("move")});
  loop().advance(100ms);
  // The two targets go in different ways: this one is marked destroyed but still exists, while the
  // point below is really released, because the tween's property doesn't keep it alive.
  sprite->dead = true;
  double alphaWhenDestroyed = sprite->alpha;
  point.reset();
  loop().advance(2s);
  EXPECT_EQ(sprite->alpha, alphaWhenDestroyed);
  EXPECT_TRUE(fade->ended());
  EXPECT_TRUE(moving->ended());
  // Neither tween reports completion, so a callback that touches the lost object isn't run.
  EXPECT_TRUE(trace.events.empty());
}

TEST_F(TweenTest, TheEngineHoldsStartedTweensAndLeavesTheFramesAloneWhenIdle) {
  Tween::run({xOf(point).to(1)}, {.duration = 0.2});  // handle dropped at once
  // The engine shares a single frame listener and removes it when the last tween is over, so an
  // idle program does no work per frame.
  EXPECT_EQ(loop().frames().listenerCount(Loop::kFrameEvent), 1u);
  loop().advance(100ms);
  EXPECT_GT(point->x, 0);
  loop().advance(100ms);
  EXPECT_EQ(point->x, 1.0);
  EXPECT_EQ(TweenEngine::main().runningCount(), 0u);
  EXPECT_EQ(loop().frames().listenerCount(Loop::kFrameEvent), 0u);
}

TEST_F(TweenTest, ZeroDurationCompletesAtStartAndCallbacksMayStartTheNextTween) {
  bool second = false;
  // With no duration, the value is set and the callback runs inside `run` itself, before any
  // frame. The next tween therefore starts while the first is still finishing, on the same
  // property.
  Tween::run({xOf(point).to(5)}, {.duration = 0, .onComplete = [&, p = point] {
                                    Tween::run({xOf(p).to(10)},
                                               {.duration = 0.1, .onComplete = [&] { second = true; }});
                                  }});
  EXPECT_DOUBLE_EQ(point->x, 5);
  // This is just the second tween's 100 ms, which shows that the first one took no time.
  loop().advance(100ms);
  EXPECT_DOUBLE_EQ(point->x, 10);
  EXPECT_TRUE(second);
}

TEST_F(TweenTest, AnEndedTweenStartsOverWhenStartedAgain) {
  auto tween = Tween::create({xOf(point).fromTo(0, 10)}, {.duration = 0.5, .ease = Ease::linear});
  EXPECT_FALSE(tween->started());
  tween->start();
  loop().advance(500ms);
  EXPECT_TRUE(tween->completed());
  tween->start();
  // Starting again puts the explicit start value back at once, before the next frame.
  EXPECT_DOUBLE_EQ(point->x, 0);
  loop().advance(250ms);
  EXPECT_DOUBLE_EQ(point->x, 5);
}

}  // namespace
}  // namespace qv
