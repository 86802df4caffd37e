/*
 * Checks the child list of display containers: stacking order, moves, refused changes, parent
 * links and the events that follow a child on and off the stage. Child order is drawing order with
 * the last child on top, so most tests build a few named sprites, change the list and compare the
 * names from bottom to top. Impossible requests are answered with null or false and leave no
 * exception to catch. The last test sends an event through the tree itself, to see that parents
 * hear it in both phases.
 */
#include "platform/display/DisplayObjectContainer.h"

#include <gtest/gtest.h>

#include "platform/display/DisplayEvents.h"
#include "platform/display/Shape.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "support/VirtualLoopTest.h"

namespace qv {
namespace {

class DisplayObjectContainerTest : public test::VirtualLoopTest {
 protected:
  std::vector<std::string> names(const DisplayObjectContainer& c) {
    std::vector<std::string> out;
    for (const auto& child : c.children()) out.push_back(child->name());
    return out;
  }
  SpritePtr named(const std::string& name) {
    auto s = Sprite::create();
    s->setName(name);
    return s;
  }
};

TEST_F(DisplayObjectContainerTest, AddsOnTopAtIndexAndMovesAnExistingChild) {
  auto parent = Sprite::create();
  auto a = named("a"), b = named("b"), c = named("c");
  parent->addChild(a);
  parent->addChild(b);
  // Inserting at 0 puts the sprite below the others and moves each of them up by one.
  parent->addChildAt(c, 0);
  EXPECT_EQ(names(*parent), (std::vector<std::string>{"c", "a", "b"}));
  parent->addChild(c);  // already a child: moves to the top
  EXPECT_EQ(names(*parent), (std::vector<std::string>{"a", "b", "c"}));
  EXPECT_EQ(parent->getChildIndex(*b), 1);
  EXPECT_EQ(parent->getChildByName("b"), b);
  EXPECT_EQ(c->parent(), parent);
}

TEST_F(DisplayObjectContainerTest, SetChildIndexShiftsTheOthers) {
  struct Case {
    std::string child;
    int index;
    std::vector<std::string> expected;
  };
  // The index is the child's final place, counted after it has been taken out: "b" moved to 2 ends
  // up behind "c". Moving "c" to 2, where it already is, succeeds and changes nothing.
  for (const auto& c : std::vector<Case>{{"a", 3, {"b", "c", "d", "a"}},
                                         {"d", 0, {"d", "a", "b", "c"}},
                                         {"b", 2, {"a", "c", "b", "d"}},
                                         {"c", 2, {"a", "b", "c", "d"}}}) {
    auto parent = Sprite::create();
    for (auto n : {"a", "b", "c", "d"}) parent->addChild(named(n));
    EXPECT_TRUE(parent->setChildIndex(parent->getChildByName(c.child), c.index));
    EXPECT_EQ(names(*parent), c.expected) << c.child << " to " << c.index;
  }
}

TEST_F(DisplayObjectContainerTest, RefusesImpossibleChanges) {
  auto parent = Sprite::create();
  auto child = named("child");
  auto grandchild = named("grandchild");
  parent->addChild(child);
  child->addChild(grandchild);
  // Accepting an ancestor would close a loop in the tree, and any walk up or down it would never
  // end. Adding a container to itself is the shortest such loop.
  EXPECT_EQ(child->addChild(parent), nullptr) << "an ancestor cannot become a child";
  EXPECT_EQ(parent->addChild(parent), nullptr);
  EXPECT_EQ(parent->addChildAt(named("x"), 5), nullptr);
  // With a single child the only valid place is 0, so 1 is already out of range.
  EXPECT_FALSE(parent->setChildIndex(child, 1));
  EXPECT_EQ(parent->getChildAt(-1), nullptr);
  EXPECT_EQ(parent->removeChild(grandchild), nullptr) << "not a direct child";
  // contains() looks through all levels and counts the container itself, whereas removeChild()
  // above accepts direct children only.
  EXPECT_TRUE(parent->contains(*grandchild));
  EXPECT_TRUE(parent->contains(*parent));
  EXPECT_FALSE(child->contains(*parent));
}

TEST_F(DisplayObjectContainerTest, ReparentingRemovesFromTheOldParent) {
  auto first = Sprite::create(), second = Sprite::create();
  auto child = named("child");
  first->addChild(child);
  // Adding to a new parent takes the child out of the old one, so the caller need not remove it
  // first and a child never sits in two lists.
  second->addChild(child);
  EXPECT_EQ(first->numChildren(), 0);
  EXPECT_EQ(child->parent(), second);
  child->removeFromParent();
  EXPECT_EQ(child->parent(), nullptr);
  EXPECT_EQ(second->numChildren(), 0);
}

TEST_F(DisplayObjectContainerTest, ParentLinkIsWeak) {
  auto child = named("child");
  {
    // The parent's only owner is this block. The parent holds its child strongly, so a strong link
    // back would keep both alive for ever.
    auto parent = Sprite::create();
    parent->addChild(child);
  }
  EXPECT_EQ(child->parent(), nullptr);
  EXPECT_EQ(child->parentObject(), nullptr);
}

TEST_F(DisplayObjectContainerTest, StageNotificationsReachTheWholeSubtree) {
  auto stage = Stage::create();
  auto branch = named("branch");
  auto leaf = named("leaf");
  branch->addChild(leaf);
  std::vector<std::string> log;
  // Each listener writes the object's name and the event's name to one shared log, so the order
  // across both objects can be compared at the end.
  auto listen = [&](const DisplayObjectPtr& object, EventType<Event> type) {
    return object->on(type,
                      [&log, object, type](Event&) { log.push_back(object->name() + " " + type.name()); });
  };
  auto s1 = listen(branch, DisplayEvents::kAdded);
  auto s2 = listen(branch, DisplayEvents::kAddedToStage);
  auto s3 = listen(leaf, DisplayEvents::kAddedToStage);
  auto s4 = listen(branch, DisplayEvents::kRemovedFromStage);
  auto s5 = listen(leaf, DisplayEvents::kRemovedFromStage);
  auto s6 = listen(branch, DisplayEvents::kRemoved);
  // Only the branch is added, yet the leaf inside it must learn of the stage too.
  stage->addChild(branch);
  EXPECT_TRUE(leaf->onStage());
  EXPECT_EQ(leaf->stage(), stage);
  stage->removeChild(branch);
  EXPECT_FALSE(leaf->onStage());
  // The object that was added or removed hears that first, and then the stage event runs from
  // parent to child. The plain added and removed events concern the branch alone.
  EXPECT_EQ(log,
            (std::vector<std::string>{"branch added", "branch addedToStage", "leaf addedToStage",
                                      "branch removed", "branch removedFromStage", "leaf removedFromStage"}));
}

TEST_F(DisplayObjectContainerTest, ListenerThatRemovesTheChildDuringRemovalIsHarmless) {
  auto stage = Stage::create();
  auto child = named("child");
  stage->addChild(child);
  // The listener asks for the same removal while the first is still under way. The inner call must
  // not upset the outer one, which still returns the child and leaves it without a parent.
  auto s = child->on(DisplayEvents::kRemovedFromStage, [&](Event&) { stage->removeChild(child); });
  EXPECT_EQ(stage->removeChild(child), child);
  EXPECT_EQ(stage->numChildren(), 0);
  EXPECT_EQ(child->parent(), nullptr);
}

TEST_F(DisplayObjectContainerTest, RemoveChildrenAndSwaps) {
  auto parent = Sprite::create();
  for (auto n : {"a", "b", "c", "d", "e"}) parent->addChild(named(n));
  EXPECT_TRUE(parent->swapChildrenAt(0, 4));
  EXPECT_EQ(names(*parent), (std::vector<std::string>{"e", "b", "c", "d", "a"}));
  // Both ends count, so 1 to 2 takes out "b" and "c" and leaves three. Without arguments every
  // child goes.
  parent->removeChildren(1, 2);
  EXPECT_EQ(names(*parent), (std::vector<std::string>{"e", "d", "a"}));
  parent->removeChildren();
  EXPECT_EQ(parent->numChildren(), 0);
}

TEST_F(DisplayObjectContainerTest, ADisplayObjectSeenAsADispatcherStillCapturesAndBubbles) {
  auto parent = Sprite::create();
  auto child = Sprite::create();
  parent->addChild(child);
  std::vector<std::string> heard;
  auto capture = parent->on("ping", [&](Event&) { heard.push_back("capture"); }, {.capture = true});
  auto bubble = parent->on("ping", [&](Event&) { heard.push_back("bubble"); });
  Event event("ping", true);
  // The call goes through the base class on purpose: dispatchEvent() must still take the display
  // object's route through its parents. The parent hears the event once on the way down, as a
  // capture listener, and once on the way up, since the event was created as bubbling.
  EventDispatcher& asDispatcher = *child;
  asDispatcher.dispatchEvent(event);
  EXPECT_EQ(heard, (std::vector<std::string>{"capture", "bubble"}));
}

}  // namespace
}  // namespace qv
