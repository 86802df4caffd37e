/*
 * Checks how cards, heroes and users are filled from server rows: which texts are translated,
 * which values are refused, and what is derived from the fields. Most tests are tables of a row
 * and its expected result. Translations come from scoped texts, which must be in place before a
 * record is built from its row. The last test follows the signed-in user's slot, which keeps one
 * record and refills it in place.
 */
#include <gtest/gtest.h>

#include <functional>

#include "core/app/SignedInUser.h"
#include "game/GameRegistration.h"
#include "game/GameTestTexts.h"
#include "game/card/Card.h"
#include "game/card/HeroCard.h"
#include "game/records/Hero.h"
#include "game/records/User.h"
#include "support/VirtualLoopTest.h"

namespace qv {
namespace {

// Each section maps a code to a list read by position, with the name first and the description
// second. "lonely" has only a name, and codes such as "troll" are left out, to show what happens
// when a text is missing.
const Json kTexts = {
    {"cards", {{"fireball", {"Feuerball", "Verbrennt alles"}}, {"lonely", {"Einsam"}}}},
    {"races", {{"orc", {"Ork"}}}},
    {"card_classes", {{"spell", {"Zauber"}}}},
    {"characters", {{"orc_warrior", {"Orkkrieger"}}}},
};

// One row with its own check. The name becomes part of the test's name, and GoogleTest allows no
// spaces or punctuation there.
struct CardCase {
  const char* name;
  Json row;
  std::function<void(const Card&)> check;
};

// GoogleTest finds this function by the argument's type and prints the name instead of the raw
// bytes of the struct.
void PrintTo(const CardCase& c, std::ostream* os) {
  *os << c.name;
}

class CardRowTest : public ::testing::TestWithParam<CardCase> {};

TEST_P(CardRowTest, FillsFromTheRow) {
  // Must stand before the card, because the card takes its translations while it is being built.
  test::ScopedTexts texts(kTexts);
  Card card(GetParam().row);
  GetParam().check(card);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, CardRowTest,
    ::testing::Values(CardCase{"TranslatesNameAndDescriptionByPosition",
                               {{"code", "fireball"}, {"name", "Fireball"}, {"description", "Burns"}},
                               [](const Card& c) {
                                 EXPECT_EQ(c.name, "Feuerball");
                                 EXPECT_EQ(c.description, "Verbrennt alles");
                               }},
                      CardCase{"AMissingTextKeepsTheServersText",
                               {{"code", "lonely"}, {"name", "Lonely"}, {"description", "Alone"}},
                               [](const Card& c) {
                                 EXPECT_EQ(c.name, "Einsam");
                                 // The list for this code ends after the name, so the description
                                 // from the row stays.
                                 EXPECT_EQ(c.description, "Alone");
                               }},
                      CardCase{"MissingKeysKeepTheDefaults",
                               {{"code", "bare"}},
                               [](const Card& c) {
                                 EXPECT_EQ(c.id, 0);
                                 EXPECT_TRUE(c.uid.empty());
                                 // The attributes are an empty object and not null, so code can
                                 // look up keys in them without a check first.
                                 EXPECT_TRUE(c.attributes.is_object() && c.attributes.empty());
                                 EXPECT_EQ(c.calmness, 0);
                                 EXPECT_FALSE(c.buff || c.hero);
                               }},
                      CardCase{
                          "AttributesOverrideDurationCostAndCalmness",
                          {{"duration", 1},
                           {"cost_ep", 1},
                           {"attributes", {{"duration", 3}, {"cost_ep", 4}, {"calmness", 2}, {"damage", 5}}}},
                          [](const Card& c) {
                            // The row also has a duration and a cost of 1 at its top level, and
                            // the values inside "attributes" win over them.
                            EXPECT_EQ(c.duration, 3);
                            EXPECT_EQ(c.cost_ep, 4);
                            EXPECT_EQ(c.calmness, 2);
                          }},
                      CardCase{"NumbersOutOfRangeAreRefused",
                               {{"id", 1e12}, {"cost_ep", -1e15}, {"race_id", "7"}},
                               [](const Card& c) {
                                 // 1e12 does not fit a 32-bit integer. The field keeps its default
                                 // of 0 and is not cut to some other number, while the text "7" is
                                 // read as 7.
                                 EXPECT_EQ(c.id, 0);
                                 EXPECT_EQ(c.cost_ep, 0);
                                 EXPECT_EQ(c.race_id, 7);
                               }},
                      CardCase{"FlagsAreReadAsIntegers",
                               {{"buff", "1"}, {"hero", 0}},
                               [](const Card& c) {
                                 EXPECT_TRUE(c.buff);
                                 EXPECT_FALSE(c.hero);
                               }},
                      CardCase{"RestrictionNamesAreTranslatedOrKept",
                               {{"heroRace", "orc"},
                                {"heroRaceName", "Orc"},
                                {"cardClass", "missing"},
                                {"cardClassName", "Trick"},
                                {"heroCharacter", "orc_warrior"}},
                               [](const Card& c) {
                                 // The name is looked up by the code next to it, so "orc" gives
                                 // "Ork". An unknown code keeps the name that was sent.
                                 EXPECT_EQ(c.params()["heroRaceName"], "Ork");
                                 EXPECT_EQ(c.params()["cardClassName"], "Trick");
                                 // The row has only the character's code and no name, so the name
                                 // is added from the texts. No hero class is given at all, and
                                 // none is made up.
                                 EXPECT_EQ(c.params()["heroCharacterName"], "Orkkrieger");
                                 EXPECT_FALSE(c.params().contains("heroClassName"));
                               }}),
    [](const auto& info) { return std::string(info.param.name); });

// A card can be played while its cost is at most the player's energy of 3 and the battle's
// calmness is at most its own: 2 against 2 is allowed, 3 against 2 is not. A restriction that is
// not in the row does not count, and one that is must match the player.
TEST(CardPlayTest, PlayabilityFollowsRestrictionsEnergyAndCalmness) {
  Hero player(Json{{"character_id", 5}, {"class_id", 1}, {"race_id", 3}, {"currentEp", 3}});
  struct Case {
    Json row;
    int calmness;
    bool playable;
  } cases[] = {
      {{{"cost_ep", 3}}, 0, true},                      // cost equal to the energy
      {{{"cost_ep", 4}}, 0, false},                     // too dear
      {{{"attributes", {{"calmness", 2}}}}, 3, false},  // the battle is too calm
      {{{"attributes", {{"calmness", 2}}}}, 2, true},
      {{{"race_id", 1}}, 0, false},  // another race's card
      {{{"character_id", 5}, {"class_id", 1}, {"race_id", 3}}, 0, true},
      {{{"class_id", 2}}, 0, false},
  };
  for (const auto& c : cases) {
    Card card(c.row);
    EXPECT_EQ(card.canPlayFor(player, c.calmness), c.playable) << c.row.dump() << " calmness " << c.calmness;
  }
}

// HeroCard adds a type to tell it by but no data, so the same row must give the same JSON as a
// plain card.
TEST(CardPlayTest, AHeroCardIsACardOfItsOwnType) {
  const Json row{{"id", 7}, {"code", "orc_ferocity_hero"}, {"hero", 1}, {"cost_ep", 2}};
  std::shared_ptr<Card> card = std::make_shared<HeroCard>(row);
  Card plain(row);
  EXPECT_NE(std::dynamic_pointer_cast<HeroCard>(card), nullptr);
  EXPECT_EQ(card->toJSON(), plain.toJSON());
  EXPECT_EQ(card->cost_ep, plain.cost_ep);
  EXPECT_TRUE(card->hero);
}

// A received counter is used if it is above 0, otherwise the total. So currentHp 12 stays 12 with
// a maximum of 30, while 0 becomes 30, and an energy sent as the text "4" is read as 4.
TEST(HeroRecordTest, ResetTakesTheReceivedCountersOrTheTotals) {
  struct Case {
    Json row;
    int currentHp, maxHp, currentEp;
  } cases[] = {
      {{{"hpTotal", 30}, {"epTotal", 6}}, 30, 30, 6},
      {{{"hpTotal", 30}, {"epTotal", 6}, {"currentHp", 12}}, 12, 30, 6},
      {{{"hpTotal", 30}, {"epTotal", 6}, {"currentHp", 0}, {"currentEp", "4"}}, 30, 30, 4},
  };
  for (const auto& c : cases) {
    Hero hero(c.row);
    hero.reset();
    EXPECT_EQ(hero.currentHp, c.currentHp) << c.row.dump();
    EXPECT_EQ(hero.maxHp, c.maxHp) << c.row.dump();
    EXPECT_EQ(hero.currentEp, c.currentEp) << c.row.dump();
  }
  // The slot counts arrive under names without "current", and reset() copies them into the current
  // fields. The values are mostly different so that swapped fields would show.
  Hero slots(
      Json{{"buffSlots", 2}, {"handSlots", 5}, {"playSlots", 3}, {"dismissSlots", 1}, {"drawCards", 2}});
  slots.reset();
  EXPECT_EQ(std::vector({slots.currentBuffSlots, slots.currentHandSlots, slots.currentPlaySlots,
                         slots.currentDismissSlots, slots.currentDrawCards}),
            std::vector({2, 5, 3, 1, 2}));
}

// The pointer must stay the same, since others may hold the avatar. Its layers are replaced and
// not merged: only the image of the new row is left.
TEST(HeroRecordTest, ANewAvatarRowRefillsTheSameAvatar) {
  Hero hero(
      Json{{"id", 1}, {"avatar", {{"id", 5}, {"images", {{{"id", 1}, {"image", "/a.png"}, {"z", 1}}}}}}});
  auto avatar = hero.heroAvatar;
  hero.setData(
      {{"avatar", {{"id", 5}, {"flip", 1}, {"images", {{{"id", 2}, {"image", "/b.png"}, {"z", 0}}}}}}});
  EXPECT_EQ(hero.heroAvatar, avatar);
  EXPECT_EQ(avatar->getImageUrls(), std::vector<std::string>{"/b.png"});
  EXPECT_TRUE(avatar->flip());
}

TEST(HeroRecordTest, TranslationExperienceAndUndestructable) {
  test::ScopedTexts texts(kTexts);
  Hero known(Json{{"characterCode", "orc_warrior"}, {"characterName", "Orc Warrior"}});
  Hero unknown(Json{{"characterCode", "troll"}, {"characterName", "Troll"}});
  EXPECT_EQ(known.characterName, "Orkkrieger");
  EXPECT_EQ(unknown.characterName, "Troll");

  // Both levels are 100, so the range is 0 and a plain division would fail. The progress counts as
  // full instead. Below it is (150 - 100) / (200 - 100) = 0.5.
  Hero flat(Json{{"exp", 150}, {"prev_level", 100}, {"next_level", 100}});
  EXPECT_EQ(flat.experienceProgress(), 1.0);
  Hero half(Json{{"exp", 150}, {"prev_level", 100}, {"next_level", 200}});
  EXPECT_DOUBLE_EQ(half.experienceProgress(), 0.5);

  Hero kept(Json{{"name", "Edric"}, {"avatar", {{"images", {{{"id", 1}, {"image", "/a.png"}}}}}}});
  // Set before destroy(), which must then leave the hero, its avatar's images and its name
  // untouched.
  kept.undestructable = true;
  kept.destroy();
  EXPECT_FALSE(kept.destroyed());
  EXPECT_TRUE(kept.heroAvatar->hasImages());
  EXPECT_EQ(kept.toJSON()["name"], "Edric");
}

TEST(UserRecordTest, FieldsFullNameAndRefusedNumbers) {
  User user(Json{{"id", 101},
                 {"name", "alice"},
                 {"first_name", ""},
                 {"last_name", "Arden"},
                 {"credits", 120},
                 {"guest", 0},
                 {"tutorial_completed", "1"},
                 {"survey_result", nullptr},
                 {"music_volume", 6}});
  // An empty first name is replaced by three dots, so the full name does not begin with a blank.
  EXPECT_EQ(user.playerFullName(), "... Arden");
  EXPECT_TRUE(user.tutorial_completed);
  EXPECT_FALSE(user.guest);
  EXPECT_FALSE(user.surveyAnswered());
  EXPECT_EQ(user.credits, 120);
  // Each field is judged by itself: the volume is refused and keeps its 6, while the survey result
  // from the same row is taken.
  user.setData({{"music_volume", 1e12}, {"survey_result", "5"}});
  EXPECT_EQ(user.music_volume, 6) << "a volume out of range is refused";
  EXPECT_TRUE(user.surveyAnswered());
  // Only these four fields are written out. Credits, flags and settings from the row do not
  // appear.
  EXPECT_EQ(user.toJSON(),
            (Json{{"id", 101.0}, {"name", "alice"}, {"first_name", ""}, {"last_name", "Arden"}}));
}

class SignedInUserTest : public test::VirtualLoopTest {};

TEST_F(SignedInUserTest, TheRegisteredRecordIsATypedUserFilledInPlace) {
  // Has to run before the first update, as it decides that the slot creates a User and the cast
  // below can succeed.
  GameRegistration::install();
  SignedInUser slot;
  slot.update({{"id", 101}, {"name", "alice"}, {"credits", 5}});
  auto user = std::dynamic_pointer_cast<User>(slot.record());
  ASSERT_NE(user, nullptr);
  // The same id arrives with other credits. The test still holds the first record and must see the
  // new value through it.
  slot.update({{"id", 101}, {"name", "alice"}, {"credits", 7}});
  EXPECT_EQ(slot.record(), user) << "holders keep seeing the one record";
  EXPECT_EQ(user->credits, 7);
  // A null row empties the slot, so no record is left to ask for.
  slot.update(nullptr);
  EXPECT_EQ(slot.record(), nullptr);
}

}  // namespace
}  // namespace qv
