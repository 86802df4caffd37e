/*
 * Checks timelines that run tweens one after another, side by side or at set offsets, as well as
 * repeating, killing and completing them. The steps are mostly linear fades on plain points, so a
 * value read at a given moment tells how far its step has come. Callbacks write into a shared
 * trace whose order is then compared. Time passes when a test advances the virtual loop.
 */
#include "platform/tween/Timeline.h"

#include <gtest/gtest.h>

#include "TweenFixtures.h"
#include "platform/tween/Tween.h"

namespace qv {
namespace {

using namespace std::chrono_literals;
using test::Point;
using test::Trace;
using test::xOf;
using test::yOf;

class TimelineTest : public test::VirtualLoopTest {
 protected:
  std::shared_ptr<Point> logo = std::make_shared<Point>();
  std::shared_ptr<Point> screen = std::make_shared<Point>();
  Trace trace;

  // The fade runs x from 1 to 0 in a straight line, so x is 1 minus the elapsed share of the
  // duration. The callbacks write to the fixture's trace, which therefore has to outlive the
  // tween's run.
  std::shared_ptr<Tween> fade(const std::shared_ptr<Point>& target, std::string name, double duration = 0.5) {
    return Tween::create({xOf(target).fromTo(1, 0)}, {.duration = duration,
                                                      .ease = Ease::linear,
                                                      .onStart = trace.mark(name + " start"),
                                                      .onComplete = trace.mark(name + " end")});
  }
};

TEST_F(TimelineTest, TwoStepSequenceRunsTheSecondStepWhenTheFirstHasEnded) {
  // This is the value the second fade starts from. Setting it here keeps the check at 250 ms from
  // depending on whether a waiting step writes its start value early.
  screen->x = 1;
  auto sequence =
      Timeline::sequence({fade(logo, "logo"), fade(screen, "screen")}, {.onComplete = trace.mark("done")});
  sequence->start();
  loop().advance(250ms);
  EXPECT_DOUBLE_EQ(logo->x, 0.5);
  EXPECT_DOUBLE_EQ(screen->x, 1);
  // At 750 ms the first step has been over for 250 ms, which puts the second half-way through its
  // 500 ms.
  loop().advance(500ms);
  EXPECT_DOUBLE_EQ(logo->x, 0);
  EXPECT_DOUBLE_EQ(screen->x, 0.5);
  loop().advance(250ms);
  EXPECT_DOUBLE_EQ(screen->x, 0);
  EXPECT_EQ(trace.events,
            (std::vector<std::string>{"logo start", "logo end", "screen start", "screen end", "done"}));
  EXPECT_DOUBLE_EQ(sequence->totalDuration(), 1.0);
}

TEST_F(TimelineTest, ParallelPartsRunTogetherAndTheTimelineEndsWithTheLongest) {
  auto both = Timeline::parallel({fade(logo, "logo", 0.5), fade(screen, "screen", 1.0)},
                                 {.onComplete = trace.mark("done")});
  both->start();
  loop().advance(500ms);
  EXPECT_DOUBLE_EQ(logo->x, 0);
  EXPECT_DOUBLE_EQ(screen->x, 0.5);
  EXPECT_TRUE(both->running());
  loop().advance(500ms);
  EXPECT_EQ(trace.events.back(), "done");
}

TEST_F(TimelineTest, StaggeredStartsOffsetsDelayAndCalls) {
  std::vector<std::int64_t> starts;
  Timeline::Steps parts;
  std::vector<std::shared_ptr<Point>> items(3, nullptr);
  for (auto& item : items) {
    item = std::make_shared<Point>();
    // The start callback records the virtual time, so the list below shows when each part began as
    // well as the order.
    parts.push_back(Tween::create({xOf(item).to(1)},
                                  {.duration = 0.2, .onStart = [&] { starts.push_back(loop().nowMs()); }}));
  }
  auto timeline = Timeline::staggered(std::move(parts), 0.1, {.delay = 0.05});
  // The time is stored as a negative number to tell this call apart from the starts. Its offset
  // counts from the end of the delay: 50 + 250 = 300 ms.
  timeline->call([&] { starts.push_back(-loop().nowMs()); }, 0.25);
  timeline->add(Tween::create({yOf(logo).to(9)}, {.duration = 0.1}), 0.5);
  timeline->start();
  loop().advance(1s);
  EXPECT_EQ(starts, (std::vector<std::int64_t>{50, 150, 250, -300}));
  EXPECT_DOUBLE_EQ(logo->y, 9);
  // The total includes the delay and reaches to the end of the last step: 0.05 + 0.5 + 0.1 = 0.65.
  EXPECT_DOUBLE_EQ(timeline->totalDuration(), 0.65);
  for (const auto& item : items) EXPECT_EQ(item->x, 1.0);
}

TEST_F(TimelineTest, RepeatingTimelineRunsItsStepsAgainFromTheirStarts) {
  auto timeline = Timeline::sequence({fade(logo, "a", 0.25), fade(screen, "b", 0.25)},
                                     {.repeat = 1, .onComplete = trace.mark("done")});
  timeline->start();
  // One run takes 500 ms, so 750 ms is the middle of the second run, where the first step has
  // ended again and the next is about to begin.
  loop().advance(750ms);
  EXPECT_DOUBLE_EQ(logo->x, 0);
  EXPECT_DOUBLE_EQ(screen->x, 1);  // second run: b not begun again yet
  loop().advance(250ms);
  EXPECT_EQ(trace.count("a end"), 2u);
  EXPECT_EQ(trace.count("b end"), 2u);
  // Steps report in each run, but the timeline itself reports after the last one.
  EXPECT_EQ(trace.count("done"), 1u);
}

TEST_F(TimelineTest, KillStopsTheRunningStepAndCompleteRunsEveryStepInOrder) {
  auto killed = Timeline::sequence({fade(logo, "a"), fade(screen, "b")});
  killed->start();
  loop().advance(250ms);
  killed->kill();
  loop().advance(1s);
  EXPECT_DOUBLE_EQ(logo->x, 0.5);
  // Killing leaves x where it stood and fires no end callback, and the second step doesn't start
  // afterwards.
  EXPECT_EQ(trace.events, std::vector<std::string>{"a start"});

  trace.events.clear();
  auto completed =
      Timeline::sequence({fade(logo, "a"), fade(screen, "b")}, {.onComplete = trace.mark("done")});
  completed->start();
  // No time passes between the start and this call, yet the steps still fire their start and end
  // callbacks in sequence before the timeline reports.
  completed->complete();
  EXPECT_DOUBLE_EQ(screen->x, 0);
  EXPECT_EQ(trace.events, (std::vector<std::string>{"a start", "a end", "b start", "b end", "done"}));
}

TEST_F(TimelineTest, AStepBelongsToItsTimeline) {
  auto step = fade(logo, "a");
  step->start();  // running on its own, then taken into the timeline
  auto timeline = Timeline::create();
  timeline->add(step, 0.5);
  step->start();  // no effect: the timeline runs it
  loop().advance(400ms);
  // The step wrote its start value when it was started alone. It then stands still, because its
  // timeline hasn't been started and a direct start is ignored.
  EXPECT_DOUBLE_EQ(logo->x, 1);
  timeline->start();
  loop().advance(750ms);
  // The step sits at 0.5 s, so at 750 ms it has run for 250 ms, half its length.
  EXPECT_DOUBLE_EQ(logo->x, 0.5);
}

}  // namespace
}  // namespace qv
