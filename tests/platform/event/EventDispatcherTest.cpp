/*
 * Checks the order, filtering and lifetime of listeners on a dispatcher with no display tree.
 * Registering returns a Subscription that keeps the listener in place until it is cancelled or
 * dropped, unless it is released. Listeners may change the registrations, or destroy the
 * dispatcher, while an event is on its way, and the dispatch has to cope with both.
 */
#include "platform/event/EventDispatcher.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace qv {
namespace {

// Carries a payload that plain Event lacks. A test sends both classes under one type string, so
// only the class can tell them apart.
class NamedEvent : public Event {
 public:
  NamedEvent(std::string type, std::string name) : Event(std::move(type)), name(std::move(name)) {}
  std::string name;
};

// Owner for a weak registration. Setting destroyedFlag silences it while the object still exists,
// which is a different case from the object being gone.
struct Listener {
  std::vector<std::string> heard;
  bool destroyedFlag = false;
  bool destroyed() const { return destroyedFlag; }
};

TEST(EventDispatcher, CallsListenersInPriorityThenRegistrationOrder) {
  EventDispatcher dispatcher;
  std::vector<int> order;
  auto a = dispatcher.on("x", [&](Event&) { order.push_back(1); });
  auto b = dispatcher.on("x", [&](Event&) { order.push_back(2); }, {.priority = 5});
  auto c = dispatcher.on("x", [&](Event&) { order.push_back(3); });
  Event event("x");
  dispatcher.dispatchEvent(event);
  EXPECT_EQ(order, (std::vector<int>{2, 1, 3}));
}

TEST(EventDispatcher, PassesOnlyEventsOfTheListenedClass) {
  EventDispatcher dispatcher;
  std::vector<std::string> names;
  // The parameter type of the lambda sets which class gets through; the plain event with the same
  // type string is skipped.
  auto s = dispatcher.on("x", [&](NamedEvent& e) { names.push_back(e.name); });
  Event plain("x");
  NamedEvent named("x", "n");
  dispatcher.dispatchEvent(plain);
  dispatcher.dispatchEvent(named);
  EXPECT_EQ(names, std::vector<std::string>{"n"});
}

TEST(EventDispatcher, DroppingTheSubscriptionRemovesTheListener) {
  EventDispatcher dispatcher;
  int calls = 0;
  {
    auto s = dispatcher.on("x", [&](Event&) { ++calls; });
    EXPECT_TRUE(dispatcher.hasEventListener("x"));
  }
  Event event("x");
  dispatcher.dispatchEvent(event);
  EXPECT_EQ(calls, 0);
  EXPECT_FALSE(dispatcher.hasEventListener("x"));
}

TEST(EventDispatcher, OwnerRegistrationIsWeakAndSkipsDestroyedOwners) {
  EventDispatcher dispatcher;
  auto owner = std::make_shared<Listener>();
  // The owner comes in as self. Capturing the shared pointer in the lambda would keep the owner
  // alive and defeat the weak registration.
  auto s = dispatcher.on("x", std::weak_ptr<Listener>(owner),
                         [](Listener& self, NamedEvent& e) { self.heard.push_back(e.name); });
  s.release();  // only the owner's lifetime bounds it now
  NamedEvent first("x", "1");
  dispatcher.dispatchEvent(first);
  owner->destroyedFlag = true;
  NamedEvent second("x", "2");
  dispatcher.dispatchEvent(second);
  EXPECT_EQ(owner->heard, std::vector<std::string>{"1"});
  std::weak_ptr<Listener> weak = owner;
  owner.reset();
  EXPECT_TRUE(weak.expired()) << "the registration must not keep its owner alive";
  NamedEvent third("x", "3");
  dispatcher.dispatchEvent(third);
  EXPECT_FALSE(dispatcher.hasEventListener("x")) << "a listener whose owner is gone is pruned";
}

TEST(EventDispatcher, ToleratesChangesDuringDispatch) {
  EventDispatcher dispatcher;
  std::vector<std::string> calls;
  Subscription second, added;
  auto first = dispatcher.on("x", [&](Event&) {
    calls.push_back("first");
    second.cancel();  // removed before its turn: not called
    // The guard makes the registration happen once. A listener added during a dispatch waits for
    // the next one, so it is missing from the first list and last in the second.
    if (!added.active()) added = dispatcher.on("x", [&](Event&) { calls.push_back("added"); });
  });
  second = dispatcher.on("x", [&](Event&) { calls.push_back("second"); });
  auto third = dispatcher.on("x", [&](Event&) { calls.push_back("third"); });
  Event event("x");
  dispatcher.dispatchEvent(event);
  EXPECT_EQ(calls, (std::vector<std::string>{"first", "third"}));
  calls.clear();
  dispatcher.dispatchEvent(event);
  EXPECT_EQ(calls, (std::vector<std::string>{"first", "third", "added"}));
}

TEST(EventDispatcher, SurvivesItsOwnDestructionDuringDispatch) {
  auto dispatcher = std::make_unique<EventDispatcher>();
  int after = 0;
  // The dispatcher goes away inside its own dispatch call; the later listener must then not run,
  // so after stays 0.
  auto killer = dispatcher->on("x", [&](Event&) { dispatcher.reset(); });
  auto later = dispatcher->on("x", [&](Event&) { ++after; });
  Event event("x");
  dispatcher->dispatchEvent(event);
  EXPECT_EQ(dispatcher, nullptr);
  EXPECT_EQ(after, 0);
  // Subscriptions outliving their dispatcher cancel harmlessly.
  killer.cancel();
  later.cancel();
}

TEST(EventDispatcher, StopImmediatePropagationAndPreventDefault) {
  EventDispatcher dispatcher;
  int calls = 0;
  auto a = dispatcher.on("x", [&](Event& e) {
    ++calls;
    e.preventDefault();
    e.stopImmediatePropagation();
  });
  auto b = dispatcher.on("x", [&](Event&) { ++calls; });
  Event cancelable("x", false, true);
  EXPECT_FALSE(dispatcher.dispatchEvent(cancelable));
  Event plain("x");
  EXPECT_TRUE(dispatcher.dispatchEvent(plain)) << "only cancelable events can be prevented";
  // One call for each dispatch, both from a, as its stop keeps b from running.
  EXPECT_EQ(calls, 2);
}

}  // namespace
}  // namespace qv
