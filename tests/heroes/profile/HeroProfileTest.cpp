#include <gtest/gtest.h>

#include "ProfileTest.h"
#include "game/records/Hero.h"
#include "game/records/User.h"
#include "heroes/profile/HeroProfile.h"
#include "heroes/profile/HeroProfileHero.h"
#include "heroes/profile/HeroSkillsTab.h"
#include "heroes/profile/HeroStatsTab.h"
#include "ui/button/Button.h"
#include "ui/controls/IncrementField.h"
#include "ui/layout/CardLayout.h"
#include "ui/windows/TabbedWindow.h"

namespace qv::test {
namespace {

const Json kStats =
    Json::array({{{"id", 1}, {"code", "hp"}, {"name", "Hit points"}, {"cost", 1}, {"upgrade", 2}},
                 {{"id", 2}, {"code", "ep"}, {"name", "Energy"}, {"cost", 3}, {"upgrade", 1}}});

class HeroProfileTest : public ProfileTest {
 protected:
  std::shared_ptr<HeroProfile> openHero(const Params& params, bool mine, const Json& withUser = Json()) {
    if (SectionManager::sectionName() != "GamePage") {
      open("GamePage", Params{{"openPage", std::string(HeroProfile::kName)},
                              {"openPageParams", std::make_shared<Params>(params)}});
    } else {
      SectionManager::moveToPage(HeroProfile::kName, params);
      settle();
    }
    answer("hero:isMine", true, mine ? 1 : 0);
    answer("hero:getHeroCollectorDecks", true, Json::array());
    answer("hero:getHeroAchievements", true, Json::array());
    answer("hero:getHeroCareerStats", true,
           Json::array({{{"code", "quick"}, {"quickWins", 4}, {"quickGames", 9}}}));
    answer("hero:getHeroStats", true, kStats);
    if (!withUser.is_null()) answer("hero:getHeroWithUser", true, withUser);
    answer("market:getPrice", true, {{"price", 30}});
    settle();
    return std::dynamic_pointer_cast<HeroProfile>(section()->page());
  }
  static std::vector<std::string> tabIds(const HeroProfile& page) {
    std::vector<std::string> ids;
    for (const char* id : {"hero", "stats", "skills", "deck", "career"})
      if (page.tabs()->cards()->getTrigger(id)) ids.push_back(id);
    return ids;
  }
};

// The player's own hero given with its owner: no owner call, the deck price asked, the deck tab; the
// stats tab spends the points by the level-up rule, and a save disables everything and brings the
// server's totals onto the hero panel without rebuilding it.
TEST_F(HeroProfileTest, TheOwnHerosStatPointsAreSpentSavedAndShownOnThePanel) {
  auto own = std::make_shared<Hero>(hero(7, {{"stat_points", 2}, {"hp", 10}, {"ep", 1}, {"hpTotal", 40}}));
  auto owner = std::make_shared<User>(Json{{"id", 101}, {"name", "alice"}});
  auto page = openHero({{"hero", own}, {"user", owner}, {"tab", std::string("stats")}}, true);
  ASSERT_TRUE(page && page->tabs());
  EXPECT_TRUE(sentOf("hero:getHeroWithUser").empty());
  EXPECT_EQ(sentOf("market:getPrice").back().data, Json({{"code", "new_collector_deck"}}));
  EXPECT_EQ(tabIds(*page), (std::vector<std::string>{"hero", "stats", "skills", "deck", "career"}));
  EXPECT_EQ(page->selectedTab(), "stats");
  EXPECT_EQ(page->owner(), owner);
  auto stats = page->statsTab();
  ASSERT_TRUE(stats && stats->doneButton() && stats->resetButton());
  const auto& fields = stats->fields().statsItems();
  ASSERT_EQ(fields.size(), 2u);
  EXPECT_EQ(stats->remainPoints(), 2);
  EXPECT_FALSE(fields[0]->disabledIncrement());
  EXPECT_TRUE(fields[0]->disabledDecrement());
  // A change through the field's own plus runs the rule.
  press(fields[1]->incrementButton());
  EXPECT_TRUE(fields[1]->disabledIncrement()) << "energy costs 3 of the 2 points";
  press(fields[0]->incrementButton());
  EXPECT_EQ(stats->remainPoints(), 1);
  stats->save();
  ASSERT_EQ(sentOf("hero:updateHeroStatPoints").size(), 1u);
  EXPECT_EQ(sentOf("hero:updateHeroStatPoints")[0].data,
            Json({{"hp", "12"}, {"ep", "1"}, {"heroId", 7}, {"stat_points", 1}}));
  answer("hero:updateHeroStatPoints", true,
         {{"hero", hero(7, {{"hp", 12}, {"hpTotal", 42}, {"stat_points", 1}})}});
  EXPECT_TRUE(stats->saved());
  EXPECT_TRUE(stats->doneButton()->disabled());
  EXPECT_TRUE(fields[0]->disabledIncrement() && fields[0]->disabledDecrement());
  ASSERT_TRUE(page->heroPanel());
  EXPECT_EQ(page->hero()->hpTotal, 42);
  EXPECT_EQ(page->heroPanel()->text("hp"), "42");
}

// Another player's hero given by its id alone: the owner call replaces both records, the header
// names the owner, there is no deck tab, the panel is disabled and the stats are read-only; the
// deck price is still asked (the own hero opened by id needs it).
TEST_F(HeroProfileTest, AnotherPlayersHeroByIdIsShownReadOnly) {
  auto page = openHero({{"heroId", 9}}, false,
                       {{"hero", hero(9, {{"user_id", 102}, {"name", "Merrow"}})},
                        {"user", {{"id", 102}, {"name", "bob"}, {"first_name", "Bob"}}}});
  ASSERT_TRUE(page && page->tabs());
  EXPECT_EQ(sentOf("hero:getHeroWithUser").back().data, Json({{"heroId", 9}}));
  EXPECT_EQ(page->hero()->name, "Merrow");
  EXPECT_EQ(page->owner()->name, "bob");
  EXPECT_FALSE(sentOf("market:getPrice").empty());
  EXPECT_EQ(tabIds(*page), (std::vector<std::string>{"hero", "stats", "skills", "career"}));
  ASSERT_TRUE(page->heroPanel());
  EXPECT_TRUE(page->heroPanel()->disabled() || !page->heroPanel()->part("gold")->visible());
  EXPECT_FALSE(page->heroPanel()->part("gold")->visible());
  ASSERT_TRUE(page->statsTab());
  EXPECT_EQ(page->statsTab()->readOnly().size(), 2u);
  EXPECT_TRUE(page->statsTab()->fields().statsItems().empty());
  EXPECT_FALSE(page->statsTab()->resetButton());
  ASSERT_EQ(page->careerStats().size(), 1u);
  // Its skills are the record's own list (none here): nothing is asked for them.
  page->tabs()->selectTab("skills");
  settle();
  ASSERT_TRUE(page->skillsTab());
  EXPECT_TRUE(page->skillsTab()->asked());
  EXPECT_TRUE(page->skillsTab()->rows().empty());
  EXPECT_TRUE(sentOf("hero:getAvailableSkillsForHero").empty());
}

}  // namespace
}  // namespace qv::test
