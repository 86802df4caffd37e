/*
 * Builds game events from a loose parameter map and checks the typed fields filled from it. The
 * map stays available beside the fields, and is absent when the event was built without one.
 */
#include "core/events/GameEvent.h"

#include <gtest/gtest.h>

namespace qv {

// Defined outside the unnamed namespace so that it is qv::Hero, the type the event's hero pointer
// refers to.
class Hero {};

namespace {

TEST(GameEvent, CopiesTruthyKeysIntoTypedFields) {
  auto hero = std::make_shared<Hero>();
  GameEvent event(GameEvent::ON_TAKE_DAMAGE, Params{{"hp", 12.7},
                                                    {"hpDiff", -12},
                                                    {"maxHp", 0},
                                                    {"phase", ""},
                                                    {"yourTurn", false},
                                                    {"player", "Ann"},
                                                    {"hero", hero},
                                                    {"combos", Json::array({1})}});
  // A fraction is cut off, not rounded: 12.7 becomes 12.
  EXPECT_EQ(event.hp, 12);
  EXPECT_EQ(event.hpDiff, -12);
  // The values 0, "" and false are falsy and aren't copied; the fields keep defaults that happen
  // to equal them.
  EXPECT_EQ(event.maxHp, 0);
  EXPECT_EQ(event.phase, "");
  EXPECT_FALSE(event.yourTurn);
  EXPECT_EQ(event.player, "Ann");
  EXPECT_EQ(event.hero, hero);
  EXPECT_EQ(event.params->getJson("combos"), Json::array({1}));
  EXPECT_FALSE(event.bubbles());
  EXPECT_FALSE(event.cancelable());
}

TEST(GameEvent, WithoutParametersEverythingIsDefault) {
  GameEvent event(GameEvent::ON_START_GAME);
  EXPECT_FALSE(event.params.has_value());
  EXPECT_EQ(event.tick, 0);
  EXPECT_EQ(event.hero, nullptr);
}

TEST(GameEvent, CloneKeepsTypeAndParameters) {
  GameEvent event(GameEvent::ON_PHASE_TICK, Params{{"tick", 3}, {"duration", 80}});
  auto copy = event.clone();
  // The clone comes back as a base pointer, so the cast proves that the derived type survived.
  auto* typed = dynamic_cast<GameEvent*>(copy.get());
  ASSERT_NE(typed, nullptr);
  EXPECT_EQ(typed->type(), "onPhaseTick");
  EXPECT_EQ(typed->duration, 80);
  EXPECT_NE(event.toString().find("GameEvent"), std::string::npos);
  EXPECT_NE(event.toString().find("\"tick\":3"), std::string::npos);
}

}  // namespace
}  // namespace qv
