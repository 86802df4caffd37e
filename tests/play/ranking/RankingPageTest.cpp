#include <gtest/gtest.h>

#include "../../shell/WorldTexts.h"
#include "../PlayHubTest.h"
#include "core/section/NamedRegistry.h"
#include "game/records/Hero.h"
#include "play/beast/SlayTheBeastStatistics.h"
#include "play/ranking/HeroListStoreFilter.h"
#include "play/ranking/RankingColumns.h"
#include "play/ranking/RankingPage.h"
#include "ui/boxes/ProgressWindow.h"
#include "ui/data/GridPanel.h"
#include "ui/layout/Layout.h"
#include "ui/paging/PagingPanel.h"
#include "ui/skin/ClipUtil.h"
#include "ui/tabs/TabPanel.h"
#include "ui/windows/TabbedWindow.h"

namespace qv::test {
namespace {

// A page that only remembers what it was opened with: where the rankings lead, pages of other
// screens not built in this layer.
class RecordedPage : public BasePage {
 public:
  explicit RecordedPage(const Config& config) : BasePage(config) {}
  void displayPage() override {}
};

class RankingPageTest : public PlayHubTest {
 protected:
  RankingPageTest() {
    http = std::make_shared<FakeHttpClient>();
    ServerLink::setHttp(http);
    useWorldTexts(context(), http, [this] { advanceMs(50); });
    for (const char* name : {PageNames::kHeroProfile, PageNames::kPlayerProfile})
      NamedRegistry<BasePage, BasePage::Config>::add(
          std::string(BasePage::kClassPrefix) + name,
          [](const BasePage::Config& config) { return std::make_shared<RecordedPage>(config); });
  }
  ~RankingPageTest() override { ServerLink::resetForTesting(); }

  template <class P>
  std::shared_ptr<P> open() {
    openInLobby(P::kName);
    return std::dynamic_pointer_cast<P>(section()->page());
  }
  // The periods asked for, in order, of a call.
  std::vector<std::string> periods(const std::string& action) {
    std::vector<std::string> asked;
    for (const auto& call : sentOf(action)) asked.push_back(call.data.value("period", ""));
    return asked;
  }
  static std::vector<std::string> headers(const std::shared_ptr<GridPanel>& grid) {
    std::vector<std::string> shown;
    for (const auto& column : grid->columns())
      shown.push_back(column->isRowNumber() ? "No." : column->header());
    return shown;
  }
  static std::vector<std::string> texts(std::initializer_list<const char*> keys) {
    std::vector<std::string> shown{"No."};
    for (const char* key : keys) shown.push_back(ClipUtil::languageText(key));
    return shown;
  }

  std::shared_ptr<FakeHttpClient> http;
};

// Each grid asks the first time it is shown and never again: the default tab's last period when
// the page opens, the all-times table when its sub-tab is chosen, another tab when it is chosen.
TEST_F(RankingPageTest, EachTableAsksOnceWhenFirstShown) {
  auto page = open<RankingPage>();
  ASSERT_TRUE(page);
  EXPECT_EQ(periods("ranking:getRankingByScore"), std::vector<std::string>{"last"});
  for (const char* other : {"Wins", "Experience", "GoldEarned", "Avatars"})
    EXPECT_TRUE(sentOf(std::string("ranking:getRankingBy") + other).empty()) << other;
  page->periods("Score")->setSelectedTab("Score_all_times");
  settle();
  page->periods("Score")->setSelectedTab("Score_last");
  settle();
  EXPECT_EQ(periods("ranking:getRankingByScore"), (std::vector<std::string>{"last", "all"}));
  page->tabs()->selectTab("Experience");
  settle();
  EXPECT_EQ(periods("ranking:getRankingByExperience"), std::vector<std::string>{"last"});

  answer("ranking:getRankingByScore", true,
         Json::array({{{"user_id", 101}, {"user_name", "alice"}, {"score", 1520}, {"hero_score", 830}}}));
  auto grid = page->grid("Score_all_times");
  ASSERT_TRUE(grid->store()->dataReady());
  EXPECT_EQ(RankingColumns::scoreText(grid->store()->getData()[0]), "1520 (830)");
  EXPECT_EQ(RankingColumns::scoreText(Json::object()), " ()") << "absent scores show as blanks";
}

// On a phone the desktop-only columns are left out of each table.
TEST_F(RankingPageTest, APhoneShowsTheMobileColumns) {
  auto page = open<RankingPage>();
  EXPECT_EQ(headers(page->grid("Score_last")),
            texts({"grid_column_user_name", "grid_column_hero_name", "grid_column_race", "grid_column_score",
                   "grid_column_drops"}));
  EXPECT_EQ(headers(page->grid("Experience_all_times")),
            texts({"grid_column_user_name", "grid_column_hero_name", "grid_column_race", "grid_column_class",
                   "grid_column_exp", "grid_column_level"}));
  auto beast = open<SlayTheBeastStatistics>();
  ASSERT_TRUE(beast);
  EXPECT_EQ(periods("play.slayTheBeast:getRankingByWins"), std::vector<std::string>{"last"});
  EXPECT_TRUE(sentOf("play.slayTheBeast:getRankingByGoldEarned").empty());
  EXPECT_EQ(headers(beast->grid("Wins_last")),
            texts({"grid_column_user_name", "grid_column_hero_name", "grid_column_race", "grid_column_class",
                   "grid_column_wins", "grid_column_losses", "grid_column_drops"}));
  EXPECT_EQ(headers(beast->grid("GoldEarned_last")),
            texts({"grid_column_user_name", "grid_column_hero_name", "grid_column_race", "grid_column_class",
                   "grid_column_gold", "grid_column_level"}));
}

// A row's user name opens that player's profile and its hero name that hero's, by whole-number id.
TEST_F(RankingPageTest, RowLinksOpenTheProfilesByTheirIds) {
  open<RankingPage>();
  RankingColumns::onRowUserNameClick("101");
  settle();
  ASSERT_EQ(section()->pageName(), PageNames::kPlayerProfile);
  EXPECT_EQ(section()->page()->params().getInt("userId"), 101);
  RankingColumns::onRowHeroNameClick("1004");
  settle();
  ASSERT_EQ(section()->pageName(), PageNames::kHeroProfile);
  EXPECT_EQ(section()->page()->params().getInt("heroId"), 1004);
}

// Seven heroes make pages of 3, 3 and 1 tiles, each the hero's record; a tile opens that hero's
// profile with the record itself.
TEST_F(RankingPageTest, TheAvatarsPageThroughHeroTiles) {
  auto page = open<RankingPage>();
  page->tabs()->selectTab(RankingPage::kAvatarsTab);
  settle();
  Json rows = Json::array();
  for (int id = 1; id <= 7; ++id) rows.push_back(hero(id, 3, {{"position", id}, {"score", 100 - id}}));
  ASSERT_TRUE(answer("ranking:getRankingByAvatars", true, rows));
  settle();
  auto avatars = page->avatars();
  EXPECT_EQ(avatars->lastPageIndex(), 2);
  EXPECT_EQ(avatars->itemLayout()->items().size(), 3u);
  avatars->selectPage(2);
  settle();
  ASSERT_EQ(avatars->itemLayout()->items().size(), 1u);
  EXPECT_EQ(page->avatarsFilter()->records().size(), 7u);
  auto seventh = page->avatarsFilter()->record(7);
  ASSERT_TRUE(seventh);
  EXPECT_FALSE(page->avatarsFilter()->progress()) << "the wait closes once the pictures are in";
}

// The filter's wait stays open while the pictures load; a store gone before they are in is handed
// nothing, and the wait closes with the filter.
TEST_F(RankingPageTest, TheHeroFilterHandsAGoneStoreNothing) {
  std::function<void()> finish;
  HeroListStoreFilter::Config config;
  config.loadMore = [&finish](std::vector<std::string> paths, std::function<void()> done) {
    EXPECT_EQ(paths.size(), 1u);
    finish = std::move(done);
  };
  auto filter = std::make_shared<HeroListStoreFilter>(config);
  int handed = 0;
  filter->apply(Json::array({{{"id", 4}, {"avatar", {{"images", Json::array({{{"image", "/data/a.png"}}})}}}},
                             "no row"}),
                [&handed](Json) { ++handed; });
  ASSERT_TRUE(finish);
  EXPECT_EQ(filter->records().size(), 1u);
  auto progress = filter->progress();
  ASSERT_TRUE(progress);
  filter->destroy();
  finish();
  EXPECT_EQ(handed, 0);
  EXPECT_FALSE(filter->progress());
}

}  // namespace
}  // namespace qv::test
