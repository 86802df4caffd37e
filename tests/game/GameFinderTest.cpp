/*
 * Covers what the finder kinds have in common: the countdown, the handling of a found or cancelled
 * game, and the lifetime of a finder that the manager releases in the middle of a call. Events
 * raised by a finder are heard through the manager, and `gameFound` fills the manager's opponent,
 * enemy and favor before listeners are told. The finders here get no loader, so none of this
 * depends on one. The last test checks how the manager merges a new hero list into the one it
 * holds.
 */
#include "game/finder/GameFinder.h"

#include <gtest/gtest.h>

#include "BattleFixture.h"
#include "game/records/Hero.h"
#include "game/records/User.h"

namespace qv {
namespace {

using Names = std::vector<std::string>;

// A kind that counts down before it asks for the game, and stops its search from its own call.
class CountingFinder : public GameFinder {
 public:
  using GameFinder::GameFinder;
  void begin() { startCountdown(); }
  void halt() { stopCountdown(); }
  void onCountdownComplete() override { ++completions; }
  void stopFromInside() {
    stop();
    afterStop = searching;  // reads its own state after the manager let go of it
  }
  int completions = 0;
  // Starts as true, so that false proves the read in `stopFromInside` took place and saw the
  // search ended.
  bool afterStop = true;
};

class GameFinderTest : public test::BattleTest {
 protected:
  GameFinderTest() {
    for (auto type : {GameFinderEvent::ON_START_GAME_SEARCH, GameFinderEvent::ON_COUNTDOWN_CHANGE,
                      GameFinderEvent::ON_COUNTDOWN_FINISH, GameFinderEvent::ON_COUNTDOWN_STOP})
      listeners.push_back(manager->on(type, [this](GameFinderEvent& e) {
        // Adds the countdown value where the event carries one: "onCountdownChange 3", but plain
        // "onCountdownStop".
        finderEvents.push_back(e.type() + (e.params && e.params->has("value")
                                               ? " " + std::to_string(e.params->getInt("value"))
                                               : std::string()));
      }));
  }
  Names finderEvents;
};

TEST_F(GameFinderTest, TheCountdownAnnouncesThreeToZeroAndFinishes) {
  auto finder = std::make_shared<CountingFinder>(manager, nullptr);
  manager->setFinder(finder);
  finder->begin();
  // One millisecond short of the end, zero must not have been announced; the next one brings both
  // the zero and the finish.
  advanceMs(3999);
  EXPECT_EQ(finderEvents, (Names{"onCountdownChange 3", "onCountdownChange 2", "onCountdownChange 1"}));
  advanceMs(1);
  EXPECT_EQ(finderEvents, (Names{"onCountdownChange 3", "onCountdownChange 2", "onCountdownChange 1",
                                 "onCountdownChange 0", "onCountdownFinish 0"}));
  EXPECT_EQ(finder->completions, 1);

  finderEvents.clear();
  // The same finder can count again, and starts over from 3. Halted at 1500 ms, it has announced
  // only that first value, and the 5000 ms that follow must bring neither another value nor a
  // second completion.
  finder->begin();
  advanceMs(1500);
  finder->halt();
  advanceMs(5000);
  EXPECT_EQ(finderEvents, (Names{"onCountdownChange 3", "onCountdownStop"}));
  EXPECT_EQ(finder->completions, 1);
}

TEST_F(GameFinderTest, AFoundGameFillsTheBattleUnlessTheSearchWasStopped) {
  auto kept = manager->setHero(Json{{"id", 1}, {"name", "Selected"}});
  manager->setBattleHero(kept);
  auto finder = std::make_shared<GameFinder>(manager, nullptr);
  manager->setFinder(finder);
  finder->find();
  EXPECT_TRUE(finder->searching);
  int found = 0;
  auto listener = finder->on(GameFinderEvent::ON_GAME_FOUND, [&](GameFinderEvent& e) {
    ++found;
    // The event's hero is the opponent and its user the enemy. Both are already in the manager
    // when the event is raised, so a listener may read them from either place.
    EXPECT_EQ(e.hero, manager->opponent());
    EXPECT_EQ(e.user, manager->enemy());
  });
  push("gameFound", {{"enemy", {{"name", "Rival"}}}, {"favor", -1}, {"opponent", {{"name", "Grukk"}}}});
  EXPECT_EQ(found, 1);
  EXPECT_TRUE(finder->found);
  EXPECT_EQ(manager->hero(), kept) << "a found game without a hero keeps the selected one";
  EXPECT_EQ(manager->favor(), -1);
  EXPECT_EQ(manager->opponent()->name, "Grukk");

  push("gameCanceled", Json::object());
  push("gameFound", {{"opponent", {{"name", "Late"}}}});
  EXPECT_EQ(found, 1) << "a late find after a cancellation is ignored";
  EXPECT_EQ(manager->opponent()->name, "Grukk");
}

TEST_F(GameFinderTest, AFinderThatStopsItselfOutlivesItsOwnCall) {
  auto finder = std::make_shared<CountingFinder>(manager, nullptr);
  std::weak_ptr<GameFinder> watched = finder;
  // Moving the pointer in leaves the manager with the only lasting reference; `watched` does not
  // count as one.
  manager->setFinder(std::move(finder));
  std::static_pointer_cast<CountingFinder>(manager->finder())->stopFromInside();
  EXPECT_EQ(manager->finder(), nullptr);
  // The manager has let go by now, yet the finder can still be locked: its release waits for the
  // event loop, which runs only with the advance below.
  EXPECT_FALSE(std::static_pointer_cast<CountingFinder>(watched.lock())->afterStop);
  loop().advance(std::chrono::milliseconds(1));
  EXPECT_TRUE(watched.expired()) << "freed once its call has returned";
}

TEST_F(GameFinderTest, TheHeroRegistryMergesInPlace) {
  manager->updateHeroList(Json{{{"id", 1}, {"name", "A"}}, {{"id", 2}, {"name", "B"}}});
  auto first = manager->getHeroById(1);
  // The new list decides who stays: 2 is missing from it and goes. Hero 1 stays first although the
  // update names 3 before it, and the two records for 3 make one hero with the later name, leaving
  // 1 and 3.
  manager->updateHeroList(
      Json{{{"id", 3}, {"name", "C"}}, {{"id", 1}, {"name", "A2"}}, {{"id", 3}, {"name", "C2"}}});
  ASSERT_EQ(manager->heroList().size(), 2u);
  EXPECT_EQ(manager->heroList()[0], first) << "a known hero keeps its place and identity";
  EXPECT_EQ(first->name, "A2");
  EXPECT_EQ(manager->heroList()[1]->name, "C2") << "a repeated id updates the same hero";
  EXPECT_EQ(manager->getHeroById(2), nullptr);
  manager->updateHeroList(Json::array());
  EXPECT_TRUE(manager->heroList().empty());
}

}  // namespace
}  // namespace qv
