/*
 * Builds reference and campaign records from JSON rows and checks the value their fields end up
 * with while a language table is installed. A record looks up its code in the table section for
 * its kind, and a text found there replaces the one sent in the row; with no text, the row's value
 * stays. The table is the state the tests share, and the fixture sets it up before a record is
 * built. Lists, pictures, times and ownership are checked on the same records.
 */
#include <gtest/gtest.h>

#include "game/GameTestTexts.h"
#include "game/campaign/Campaign.h"
#include "game/campaign/CampaignMap.h"
#include "game/campaign/Landmark.h"
#include "game/campaign/Quest.h"
#include "game/reference/AiDifficulty.h"
#include "game/reference/Character.h"
#include "game/reference/Combo.h"
#include "game/reference/HeroSkill.h"
#include "game/reference/HeroStat.h"
#include "game/reference/Tournament.h"

namespace qv {
namespace {

// Sections are keyed by code, and an entry's texts are read by position: name, then description,
// then the completion text of a quest. The German names differ from the names in the rows, so a
// record that skipped the lookup would fail its comparison. Section names are part of the lookup
// and must keep their spelling.
const Json kTexts = {
    {"hero_stats", {{"might", {"Macht", "Stärkere Schläge"}}}},
    {"characters", {{"orc_warrior", {"Orkkrieger", "Grob"}}}},
    {"combos", {{"firestorm", {"Feuersturm"}}}},
    {"play_page_ai_dfficulty_levels", {{"hard", {"Schwer"}}}},
    {"campaigns", {{"border_wars", {"Grenzkriege"}}}},
    {"quests", {{"the_bridge", {"Die Brücke", "", "%s hält die Brücke."}}}},
    {"enemies", {{"troll", {"Troll"}}}},
    {"landmarks", {{"old_crypt", {"Alte Gruft"}}}},
    {"time_remaining_format_day_hour_minute", "%d d %d h %d min"},
    {"time_remaining_format_hour_minute", "%d h %d min"},
};

class ReferenceRecordsTest : public ::testing::Test {
 protected:
  // As a member it is constructed before the test body runs, so records built there find the table
  // in place.
  test::ScopedTexts texts{kTexts};
};

TEST_F(ReferenceRecordsTest, FieldsTakeTheirKeysAndTextsByPosition) {
  HeroStat stat(Json{{"id", 3},
                     {"code", "might"},
                     {"name", "Might"},
                     {"description", "Harder"},
                     {"cost", 2.5},
                     {"upgrade", 1},
                     {"unknown", 7}});
  EXPECT_EQ(stat.name, "Macht");
  EXPECT_EQ(stat.description, "Stärkere Schläge");
  EXPECT_EQ(stat.cost, 2.5);
  EXPECT_EQ(stat.params()["unknown"], 7) << "every key is kept in the parameters";

  // The firestorm entry holds a single text, so the name is translated while the second position
  // is missing and "Two fires" stays.
  Combo combo(Json{{"code", "firestorm"},
                   {"name", "Firestorm"},
                   {"description", "Two fires"},
                   {"level", 2},
                   {"attributes", {{"damage", 4}}}});
  EXPECT_EQ(combo.name, "Feuersturm");
  EXPECT_EQ(combo.description, "Two fires") << "a missing text keeps the server's";
  EXPECT_EQ(combo.attributes["damage"], 4);
  EXPECT_EQ(AiDifficulty(Json{{"code", "hard"}, {"name", "Hard"}}).name, "Schwer");
  AiDifficulty blank(Json{{"code", ""}, {"name", "Kept"}});
  EXPECT_EQ(blank.name, "Kept") << "no code, no translation";
}

TEST_F(ReferenceRecordsTest, RacePicturesSkillLevelsAndTournamentStart) {
  // The row has no name, so "Orkkrieger" can come only from the table. The single image leads, and
  // the entries of the images list follow it.
  Character character(
      Json{{"code", "orc_warrior"}, {"image", "/a.jpg"}, {"images", {{{"image", "/b.jpg"}}}}});
  EXPECT_EQ(character.name, "Orkkrieger");
  EXPECT_EQ(character.getImageUrls(), (std::vector<std::string>{"/a.jpg", "/b.jpg"}));
  EXPECT_EQ(Race(Json{{"image", "/a.jpg"}}).getImageUrls(), std::vector<std::string>{"/a.jpg"});

  // The outer braces make attributes a list with one row, unlike the combo's attributes, which are
  // an object keyed by name.
  HeroSkill skill(Json{{"code", "sharp_eye"},
                       {"levels", Json::array()},
                       {"attributes", {{{"code", "damage"}, {"value", 2}}}},
                       {"training", 1}});
  EXPECT_TRUE(skill.levels.empty());
  // ASSERT ends the test here if the list is empty, before element 0 is read.
  ASSERT_EQ(skill.attributes.size(), 1u);
  EXPECT_EQ(skill.attributes[0]->value, 2);
  EXPECT_TRUE(skill.training);
  // 1500 minutes are one day (1440) and 60 minutes, so the day format gives 1 d 1 h 0 min. 59 and
  // 0 hold no whole day and take the hour format, which still writes zero hours and minutes.
  struct {
    int minutes;
    const char* text;
  } times[] = {{1500, "1 d 1 h 0 min"}, {59, "0 h 59 min"}, {0, "0 h 0 min"}};
  for (const auto& t : times)
    EXPECT_EQ(HeroSkillLevel(Json{{"time_minutes", t.minutes}}).formatedTime(), t.text);

  // Either sign is enough for a start: running 0 with a null date is not started, running 0 with a
  // date is, and running 1 needs no date.
  EXPECT_FALSE(Tournament(Json{{"running", 0}, {"started_on", ""}}).started());
  EXPECT_FALSE(Tournament(Json{{"running", 0}, {"started_on", nullptr}}).started());
  EXPECT_TRUE(Tournament(Json{{"running", 0}, {"started_on", "2027-03-01"}}).started());
  EXPECT_TRUE(Tournament(Json{{"running", 1}}).started());
}

TEST_F(ReferenceRecordsTest, CampaignQuestsEnemiesAndMap) {
  // The previous campaign's name is found by its code in the campaigns section; the campaign's own
  // code needs no entry for that.
  Campaign known(Json{{"code", "shadow"}, {"previous_campaign_code", "border_wars"}});
  Campaign unknown(Json{{"code", "later"}, {"previous_campaign_code", "nowhere"}});
  EXPECT_EQ(known.previousCampaignName, "Grenzkriege");
  EXPECT_EQ(unknown.previousCampaignName, "");

  // The two enemies cover opposite cases: the troll has a text for itself and its hero character
  // and carries an avatar, the ghost has none of these.
  Quest quest(Json{{"code", "the_bridge"},
                   {"name", "The Bridge"},
                   {"description", "Hold it"},
                   {"complete_description", "Held"},
                   {"enemies",
                    {{{"code", "troll"},
                      {"heroCharacter", "orc_warrior"},
                      {"heroCharacterName", "Orc"},
                      {"avatar", {{"images", {{{"id", 1}, {"image", "/t.png"}}}}}}}}},
                   {"lockedEnemies",
                    {{{"code", "ghost"}, {"heroCharacter", "wraith"}, {"heroCharacterName", "Wraith"}}}}});
  EXPECT_EQ(quest.name, "Die Brücke");
  EXPECT_EQ(quest.description, "Hold it");
  // The placeholder is still in the field, so a name has to be filled in after the record is
  // built.
  EXPECT_EQ(quest.complete_description, "%s hält die Brücke.");
  EXPECT_EQ(quest.rewardCard, nullptr) << "a quest without a reward card has none";
  ASSERT_EQ(quest.enemies.size(), 1u);
  EXPECT_EQ(quest.enemies[0]->name, "Troll");
  EXPECT_EQ(quest.enemies[0]->heroCharacterName, "Orkkrieger");
  ASSERT_NE(quest.enemies[0]->heroAvatar, nullptr);
  EXPECT_EQ(quest.lockedEnemies[0]->heroCharacterName, "Wraith") << "no text keeps the row's name";
  EXPECT_EQ(quest.lockedEnemies[0]->heroAvatar, nullptr) << "no avatar without an avatar object";
  // Taken before destroy(), so the check below does not depend on what the quest leaves in its
  // list.
  auto enemy = quest.enemies[0];
  quest.destroy();
  EXPECT_TRUE(enemy->destroyed()) << "the quest owns its enemies";

  Quest rewarded(Json{{"rewardCard", {{"id", 201}, {"code", "vicious_cleave"}}}});
  ASSERT_NE(rewarded.rewardCard, nullptr);
  EXPECT_EQ(rewarded.rewardCard->id, 201);

  CampaignMap map(
      Json{{"code", "great"}, {"questLandmarkCodes", {{"old_crypt", 1}}}, {"landmarks", {{{"id", 3}}}}});
  EXPECT_EQ(map.questLandmarkCodes["old_crypt"], 1);
  // The name comes from the table, the position straight from the row.
  Landmark landmark(Json{{"code", "old_crypt"}, {"name", "Old Crypt"}, {"x", 760}, {"label_size", 16}});
  EXPECT_EQ(landmark.name, "Alte Gruft");
  EXPECT_EQ(landmark.x, 760);
}

}  // namespace
}  // namespace qv
