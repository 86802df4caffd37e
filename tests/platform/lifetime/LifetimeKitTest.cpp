/*
 * Ownership helpers are driven here through the moment their owner, timer, loop or listed object
 * goes away. Tokens cut off guarded calls, timer handles cancel what they hold, a live list
 * forgets objects that nobody else keeps, and CurrentInstance swaps the loop or tween engine that
 * main() returns. Inner braces end lifetimes at a chosen point, and the expectations after them
 * check what is left. Timers run on virtual time, so nothing fires until the loop is advanced.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/lifetime/CurrentInstance.h"
#include "platform/lifetime/LifetimeToken.h"
#include "platform/lifetime/LiveList.h"
#include "platform/loop/Loop.h"
#include "platform/tween/TweenEngine.h"
#include "support/VirtualLoopTest.h"

namespace qv {
namespace {

using namespace std::chrono_literals;

class LifetimeKitTest : public test::VirtualLoopTest {};

TEST_F(LifetimeKitTest, AWatchAndAGuardedCallEndWithTheToken) {
  std::vector<int> calls;
  LifetimeToken::Watch watch;
  std::function<void(int)> late;
  {
    LifetimeToken token;
    watch = token.watch();
    // The vector is declared outside the token's scope because the guarded call is made again
    // after the token is gone.
    late = token.guard([&](int value) { calls.push_back(value); });
    late(1);
    EXPECT_TRUE(watch.alive());
    token.end();  // teardown begins before the owner's members go
    late(2);
    EXPECT_FALSE(watch.alive());
  }
  // The token is destroyed by now, and the call still does nothing, so the value 1 stays the sole
  // entry.
  late(3);
  EXPECT_FALSE(watch);
  EXPECT_EQ(calls, std::vector<int>{1});
  EXPECT_FALSE(LifetimeToken::Watch{}.alive());
}

TEST_F(LifetimeKitTest, ATimerHandleClearsItsTimerWhenDroppedOrReplaced) {
  std::vector<std::string> fired;
  TimerHandle kept = loop().after(10, [&] { fired.push_back("kept"); });
  {
    TimerHandle dropped = loop().after(10, [&] { fired.push_back("dropped"); });
  }
  TimerHandle replaced = loop().after(10, [&] { fired.push_back("first"); });
  // Assigning over the handle clears the timer it held. Of the two, just the one due at 20 ms
  // fires.
  replaced = loop().after(20, [&] { fired.push_back("second"); });
  // The move hands over the pending timer without clearing it, so "kept" still fires at 10 ms
  // although its first handle is empty.
  TimerHandle moved = std::move(kept);
  EXPECT_FALSE(kept.pending());
  EXPECT_TRUE(moved.pending());
  loop().advance(30ms);
  EXPECT_EQ(fired, (std::vector<std::string>{"kept", "second"}));
  EXPECT_FALSE(moved.pending());  // fired
}

TEST_F(LifetimeKitTest, ATimerHandleMayOutliveItsLoop) {
  TimerHandle handle;
  {
    Loop shortLived(std::make_shared<VirtualClock>());
    handle = shortLived.after(10, [] {});
    EXPECT_TRUE(handle.pending());
  }
  EXPECT_FALSE(handle.pending());
  handle.cancel();  // nothing to clear: the loop is gone
}

struct Item {
  std::string name;
};

TEST_F(LifetimeKitTest, ALiveListHoldsNothingAndKeepsOrder) {
  LiveList<Item> list;
  auto a = std::make_shared<Item>(Item{"a"});
  auto b = std::make_shared<Item>(Item{"b"});
  auto c = std::make_shared<Item>(Item{"c"});
  list.add(a);
  list.add(b);
  list.addOnce(a);  // listed already
  list.add(c);
  // A null pointer is not listed. With the repeated "a" also ignored, five calls leave three
  // entries.
  list.add(nullptr);
  EXPECT_EQ(list.size(), 3u);
  // This was the last shared_ptr to the item, and the list does not keep it alive.
  b.reset();  // gone: drops out by itself
  auto names = [&] {
    std::vector<std::string> out;
    for (const auto& item : list.items()) out.push_back(item->name);
    return out;
  };
  EXPECT_EQ(names(), (std::vector<std::string>{"a", "c"}));
  EXPECT_EQ(list.newest(), c);
  EXPECT_TRUE(list.contains(a.get()));
  EXPECT_TRUE(list.remove(a.get()));
  EXPECT_FALSE(list.remove(a.get()));
  list.add(a);
  list.removeIf([](const auto& item) { return item->name == "c"; });
  EXPECT_EQ(names(), std::vector<std::string>{"a"});
  // Taking hands the remaining item to the caller and leaves the list empty.
  auto taken = list.take();
  EXPECT_EQ(taken.size(), 1u);
  EXPECT_TRUE(list.empty());
}

TEST_F(LifetimeKitTest, AnOwnedLoopAndTweensAreCurrentWhileTheirOwnerLives) {
  Loop& processWide = Loop::main();
  {
    Loop outer(std::make_shared<VirtualClock>());
    // Declared after the loop it names, so it is destroyed first and main() never refers to a
    // destroyed loop. The tween engine and its own CurrentInstance follow the same order.
    CurrentInstance<Loop> currentOuter(outer);
    TweenEngine tweens(outer);
    CurrentInstance<TweenEngine> currentTweens(tweens);
    EXPECT_EQ(&Loop::main(), &outer);
    EXPECT_EQ(&TweenEngine::main(), &tweens);
    {
      Loop inner(std::make_shared<VirtualClock>());
      CurrentInstance<Loop> currentInner(inner);
      EXPECT_EQ(&Loop::main(), &inner);
    }
    EXPECT_EQ(&Loop::main(), &outer) << "the one current before comes back";
  }
  EXPECT_EQ(&Loop::main(), &processWide);
  // With the scoped engine gone, main() gives an engine bound to the process-wide loop again.
  EXPECT_EQ(&TweenEngine::main().loop(), &processWide);
}

}  // namespace
}  // namespace qv
