/*
 * Checks a group that tracks several animations and reports once when the last has ended. Members
 * can be started through the group at once, or added first and started together. The fixture
 * counts the group's reports, and the tests make members end in different ways: on time, by force,
 * by losing their property, or by the group being stopped or dropped.
 */
#include "platform/tween/TweenGroup.h"

#include <gtest/gtest.h>

#include "TweenFixtures.h"
#include "platform/tween/Timeline.h"

namespace qv {
namespace {

using namespace std::chrono_literals;
using test::Point;
using test::xOf;
using test::yOf;

class TweenGroupTest : public test::VirtualLoopTest {
 protected:
  std::shared_ptr<Point> topBar = std::make_shared<Point>();
  std::shared_ptr<Point> bottomBar = std::make_shared<Point>();
  std::shared_ptr<TweenGroup> group = TweenGroup::create();
  int completions = 0;
  void SetUp() override {
    group->setOnComplete([this] { ++completions; });
  }
};

TEST_F(TweenGroupTest, ReportsOnceWhenEveryMemberHasEnded) {
  group->to({yOf(topBar).to(0)}, {.duration = 0.3});
  group->run(Timeline::sequence({Tween::create({yOf(bottomBar).to(400)}, {.duration = 0.25}),
                                 Tween::create({xOf(bottomBar).to(10)}, {.duration = 0.25})}));
  // The single tween ended at 300 ms, but the sequence lasts 0.25 + 0.25 = 0.5 s and keeps the
  // group running until then.
  loop().advance(450ms);
  EXPECT_EQ(completions, 0);
  EXPECT_TRUE(group->running());
  loop().advance(50ms);
  EXPECT_EQ(completions, 1);
  // Ended members leave the group, so its size counts what is still to finish.
  EXPECT_EQ(group->size(), 0u);
  loop().advance(1s);
  EXPECT_EQ(completions, 1);
}

TEST_F(TweenGroupTest, MembersAddedFirstStartTogether) {
  auto a = Tween::create({xOf(topBar).to(1)}, {.duration = 0.2});
  auto b = Tween::create({xOf(bottomBar).to(1)}, {.duration = 0.2});
  // `add` just enrols a member and leaves it standing until `start`, whereas `to` starts its tween
  // at once.
  group->add(a);
  group->add(b);
  loop().advance(100ms);
  EXPECT_FALSE(a->started());
  group->start();
  EXPECT_TRUE(a->running() && b->running());
  loop().advance(200ms);
  EXPECT_EQ(completions, 1);
}

TEST_F(TweenGroupTest, StopKillsEveryMemberWithoutAnyCompletion) {
  bool memberCompleted = false;
  group->to({xOf(topBar).to(100)},
            {.duration = 1, .ease = Ease::linear, .onComplete = [&] { memberCompleted = true; }});
  group->to({xOf(bottomBar).to(100)}, {.duration = 1, .ease = Ease::linear});
  loop().advance(500ms);
  group->stop();
  loop().advance(1s);
  // The tween had run for half of its second, so x stays at 50. Stopping reports neither the
  // member's completion nor the group's.
  EXPECT_DOUBLE_EQ(topBar->x, 50);
  EXPECT_FALSE(memberCompleted);
  EXPECT_EQ(completions, 0);
  EXPECT_FALSE(group->running());
}

TEST_F(TweenGroupTest, DisposedGroupTakesNoMoreAndDroppedGroupStopsItsMembers) {
  group->dispose();
  // A disposed group still hands back a tween, so callers needn't check for null, but that tween
  // isn't started.
  auto late = group->to({xOf(topBar).to(100)});
  EXPECT_FALSE(late->started());
  EXPECT_TRUE(group->disposed());

  auto other = TweenGroup::create();
  auto member = other->to({xOf(bottomBar).to(100)}, {.duration = 1});
  // This drops the test's last handle to the group. The member survives through its own handle but
  // is already ended, before the loop has moved at all.
  other.reset();
  EXPECT_TRUE(member->ended());
  loop().advance(1s);
  EXPECT_DOUBLE_EQ(bottomBar->x, 0);
}

TEST_F(TweenGroupTest, AMemberTakenOverFromOutsideCountsAsEnded) {
  group->to({xOf(topBar).to(100)}, {.duration = 1});
  Tween::run({xOf(topBar).to(-100)}, {.duration = 0.2});
  // The outside tween takes x, the one property the member had, and that ends the member. The
  // group reports right away, without waiting for a frame.
  EXPECT_EQ(completions, 1);
}

TEST_F(TweenGroupTest, AMemberThatAddsTheNextStepInItsCompletionKeepsTheGroupGoing) {
  // The next step joins while the first is still reporting its end. The group must look for
  // remaining members after that callback, or it would report at 200 ms.
  group->to({xOf(topBar).to(10)}, {.duration = 0.2, .onComplete = [this] {
                                     group->to({xOf(bottomBar).to(10)}, {.duration = 0.2});
                                   }});
  loop().advance(200ms);
  EXPECT_EQ(completions, 0);
  loop().advance(200ms);
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(bottomBar->x, 10.0);
}

TEST_F(TweenGroupTest, CompleteRunsEveryMemberToItsEndAndReports) {
  group->to({xOf(topBar).to(7)}, {.duration = 3});
  group->to({xOf(bottomBar).to(8)}, {.duration = 1, .repeat = Animation::kEndless});
  group->complete();
  EXPECT_EQ(topBar->x, 7.0);
  // An endless member has no natural end, so completing puts it at the end value of its run.
  EXPECT_EQ(bottomBar->x, 8.0);
  EXPECT_EQ(completions, 1);
}

}  // namespace
}  // namespace qv
