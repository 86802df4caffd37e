/*
 * Exercises a registry that maps a name to an ordered list of callbacks with bound arguments, and
 * fires that list on request. Entries are either one-shot or persistent. The later tests change
 * the registry from inside a running callback, by adding, removing, destroying, deleting or firing
 * again, because the firing walks the live list and must cope with each of these.
 */
#include "core/callbacks/CallbackManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace qv {
namespace {

// Records each call as "name(arg,arg)".
struct Recorder {
  std::vector<std::string> calls;
  Callback make(const std::string& name) {
    return Callback([this, name](const Args& args) {
      std::string text = name + "(";
      for (std::size_t i = 0; i < args.size(); ++i) text += (i ? "," : "") + args[i].text();
      calls.push_back(text + ")");
    });
  }
};

TEST(CallbackManager, ConfigCallbacksAreOneShotWithBoundArguments) {
  Recorder r;
  CallbackManager manager({.callbacks = {{"ok", {r.make("f"), {1, 2}}}}});
  // Bound arguments come before those of the firing: {1, 2} and {3} give f(1,2,3). The second
  // firing finds the one-shot gone.
  manager.execute("ok", {3});
  manager.execute("ok", {3});
  EXPECT_EQ(r.calls, std::vector<std::string>{"f(1,2,3)"});
}

TEST(CallbackManager, ConfigEventsArePersistent) {
  Recorder r;
  CallbackManager manager({.events = {{"click", {r.make("g")}}}});
  for (int i = 0; i < 3; ++i) manager.execute("click", {"x"});
  EXPECT_EQ(r.calls, std::vector<std::string>(3, "g(x)"));
}

TEST(CallbackManager, OneShotFromConfigRunsBeforePersistentOfTheSameName) {
  Recorder r;
  CallbackManager manager(
      {.callbacks = {{"close", {r.make("once")}}}, .events = {{"close", {r.make("always")}}}});
  manager.execute("close");
  manager.execute("close");
  EXPECT_EQ(r.calls, (std::vector<std::string>{"once()", "always()", "always()"}));
}

TEST(CallbackManager, HasReportsNamesAndFunctions) {
  Recorder r;
  CallbackManager manager;
  Callback f = r.make("f");
  EXPECT_FALSE(manager.has("left"));
  manager.bind("left", f);
  EXPECT_TRUE(manager.has("left"));
  EXPECT_TRUE(manager.has("left", f));
  manager.remove("left");
  EXPECT_TRUE(manager.has("left")) << "the name's list stays once created";
  EXPECT_FALSE(manager.has("left", f));
}

TEST(CallbackManager, RemovingAFunctionRemovesItsLatestEntryOnly) {
  Recorder r;
  CallbackManager manager;
  Callback f = r.make("f");
  manager.bind("x", f, {1});
  manager.bind("x", f, {2});
  // The newest entry, bound to 2, is the one removed. The entry bound to 1 outlasts the second
  // removal too, so firing gives f(1).
  manager.remove("x", f);
  manager.remove("x", f);  // no slot left: nothing happens
  manager.execute("x");
  EXPECT_EQ(r.calls, std::vector<std::string>{"f(1)"});
  manager.remove("never", f);
}

TEST(CallbackManager, FiringWalksTheListAsItStandsNow) {
  CallbackManager manager;
  std::vector<std::string> calls;
  Callback second([&] { calls.push_back("second"); });
  Callback added([&] { calls.push_back("added"); });
  // The first callback removes the second before its turn and appends another, which this same
  // firing still reaches. The size check lets only the first run append.
  manager.bind("x", Callback([&] {
                 calls.push_back("first");
                 manager.remove("x", second);
                 if (calls.size() == 1) manager.bind("x", added);
               }));
  manager.bind("x", second);
  manager.execute("x");
  EXPECT_EQ(calls, (std::vector<std::string>{"first", "added"}));
}

TEST(CallbackManager, EmptyingTheListStopsTheFiring) {
  CallbackManager manager;
  int later = 0;
  manager.bind("x", Callback([&] { manager.remove("x"); }));
  manager.bind("x", Callback([&] { ++later; }));
  manager.execute("x");
  EXPECT_EQ(later, 0);
}

TEST(CallbackManager, DestroyDuringAFiringEndsIt) {
  auto manager = std::make_unique<CallbackManager>();
  int later = 0;
  // The one-shot destroys the manager in mid-firing, so the persistent entry behind it isn't
  // reached. Afterwards bind, execute and remove do nothing.
  manager->one("x", Callback([&] { manager->destroy(); }));
  manager->bind("x", Callback([&] { ++later; }));
  manager->execute("x");
  EXPECT_EQ(later, 0);
  EXPECT_TRUE(manager->destroyed());
  EXPECT_FALSE(manager->has("x"));
  manager->bind("x", Callback([&] { ++later; }));
  manager->execute("x");
  manager->remove("x");
  EXPECT_EQ(later, 0);
}

TEST(CallbackManager, DeletingTheOwnerDuringAFiringIsSafe) {
  auto manager = std::make_unique<CallbackManager>();
  // The reset deletes the manager while its own execute is still on the stack, so execute has to
  // finish without using the deleted object.
  manager->one("x", Callback([&] { manager.reset(); }));
  manager->execute("x");
  EXPECT_EQ(manager, nullptr);
}

TEST(CallbackManager, OneShotFiringItsOwnNameAgainIsCalledInTheNestedFiring) {
  CallbackManager manager;
  int calls = 0;
  // The one-shot is still bound while it runs, so the nested firing calls it again. The counter
  // stops the recursion after two calls, and the firing after that finds nothing.
  manager.one("x", Callback([&] {
                if (++calls == 1) manager.execute("x");
              }));
  manager.execute("x");
  EXPECT_EQ(calls, 2);
  manager.execute("x");
  EXPECT_EQ(calls, 2);
}

}  // namespace
}  // namespace qv
