/*
 * Checks the tournament's bracket and reward displays from hand-made JSON replies. The tab and
 * dimming rules are static functions tested by tables, while the drawing and the reward rows are
 * created for real and asked for their positions, boxes and tiles. Small builders make the
 * category, hero and match rows, so that a test spells out only the fields it is about.
 */
#include <gtest/gtest.h>

#include "TournamentTestFixture.h"
#include "game/records/Hero.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Sprite.h"
#include "play/tournament/TournamentBracket.h"
#include "play/tournament/TournamentBracketHero.h"
#include "play/tournament/TournamentBracketPage.h"
#include "play/tournament/TournamentBracketPanel.h"
#include "play/tournament/TournamentRewardItem.h"
#include "play/tournament/TournamentRewardPanel.h"

namespace qv::test {
namespace {

// The two counts decide the tabs: matches once the tournament has started, winners for the rewards
// once it has finished. The levels merely follow the id, 10 to 19 for id 1.
Json category(int id, int matches, int winners, int selected = 0) {
  return {{"id", id},
          {"from_level", id * 10},
          {"to_level", id * 10 + 9},
          {"selected", selected},
          {"matchesCount", matches},
          {"winnersCount", winners}};
}

// A star marks the selected tab, so one comparison checks the order, the ids and which tab opens.
std::vector<std::string> ids(const std::vector<TournamentBracketPage::CategoryTab>& tabs) {
  std::vector<std::string> out;
  for (const auto& tab : tabs) out.push_back(tab.id + (tab.selected ? "*" : ""));
  return out;
}

// Which categories get which tabs, and which opens first.
TEST(TournamentBracketPageTabsTest, CategoriesByTheTournamentsState) {
  // Category 1 has matches and winners, 2 has neither, and 3 is selected with matches but no
  // winners. Once finished, 3 loses its reward tab, so the star moves to category 1 there while
  // the ladder still opens on 3.
  const Json categories = Json::array({category(1, 2, 3), category(2, 0, 0), category(3, 4, 0, 1)});
  struct Case {
    const char* what;
    bool started, finished;
    std::vector<std::string> brackets, rewards;
  };
  const Case cases[] = {
      {"before the start",
       false,
       false,
       {"category_1_ladder", "category_2_ladder", "category_3_ladder*"},
       {"category_1_reward", "category_2_reward", "category_3_reward*"}},
      {"started: no matches, no tabs",
       true,
       false,
       {"category_1_ladder", "category_3_ladder*"},
       {"category_1_reward", "category_3_reward*"}},
      {"finished: no winners, no reward tab",
       true,
       true,
       {"category_1_ladder", "category_3_ladder*"},
       {"category_1_reward*"}},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.what);
    auto tabs = TournamentBracketPage::categoryTabs(categories, test.started, test.finished);
    EXPECT_EQ(ids(tabs.brackets), test.brackets);
    EXPECT_EQ(ids(tabs.rewards), test.rewards);
  }
  auto none =
      TournamentBracketPage::categoryTabs(Json::array({category(1, 1, 1), category(2, 1, 1)}), true, false);
  EXPECT_EQ(ids(none.brackets), (std::vector<std::string>{"category_1_ladder*", "category_2_ladder"}))
      << "without a selected category the first opens";
}

// Which side of a match box is dimmed.
TEST(TournamentBracketBoxTest, TheSideBehindOrDisqualifiedIsDimmed) {
  struct Case {
    TournamentBracket::Side one, two;
    bool oneDimmed, twoDimmed;
  };
  // A side is its wins and whether it was disqualified. Disqualification outweighs the score: 2
  // wins disqualified against 1 dims the leader alone. Equal scores dim neither side, and two
  // disqualified sides are both dimmed.
  const Case cases[] = {
      {{2, false}, {1, false}, false, true},  {{1, true}, {2, false}, true, false},
      {{2, true}, {1, false}, true, false},   {{0, true}, {0, true}, true, true},
      {{1, false}, {1, false}, false, false},
  };
  // The answer is about the first argument only, so each pair is asked in both orders.
  for (const auto& test : cases) {
    EXPECT_EQ(TournamentBracket::dimmed(test.one, test.two), test.oneDimmed);
    EXPECT_EQ(TournamentBracket::dimmed(test.two, test.one), test.twoDimmed);
  }
}

Json heroRow(int id) {
  return {{"id", id},
          {"user_id", id + 100},
          {"name", "H" + std::to_string(id)},
          {"level", 4},
          {"userName", "u" + std::to_string(id)}};
}

// A match not yet played, with extra overwriting the fields it names. A hero id of 0 leaves that
// side empty, which is how the lone hero of stage 4 is made.
Json match(int one, int two, Json extra = Json::object()) {
  Json row = {{"hero_id1", one},       {"hero_id2", two},       {"hero1_wins", 0}, {"hero2_wins", 0},
              {"hero1_disqualify", 0}, {"hero2_disqualify", 0}, {"finished", 0},   {"playing", 0}};
  row.update(extra);
  return row;
}

// Columns stand by the stage's number, the shorter ones centred on the tallest; a lone hero is a
// hero box 7 in; a row naming nobody of the reply draws nothing.
TEST_F(TournamentTest, TheBracketDrawingPlacesStagesAndBoxes) {
  auto drawing = TournamentBracketPanel::create({});
  // Stages are keyed by number as text, and 3 is left out on purpose. Heroes 98 and 99 are missing
  // from the hero list, so their match tests a pair that cannot be resolved.
  const Json reply = {
      {"heroes", Json::array({heroRow(1), heroRow(2), heroRow(3), heroRow(4)})},
      {"matches",
       {{"4", Json::array({match(0, 2)})},
        {"1", Json::array({match(1, 2, {{"hero1_wins", 2}, {"hero2_wins", 1}, {"finished", 1}}), match(3, 4),
                           match(98, 99), match(1, 4)})},
        {"2", Json::array({match(1, 3, {{"playing", 1}})})}}}};
  drawing->draw(reply);
  ASSERT_EQ(drawing->columns().size(), 3u);
  std::map<std::string, std::shared_ptr<Sprite>> byName;
  for (const auto& column : drawing->columns()) byName[column->name()] = column;
  // A column stands at (stage - 1) * 180, so stage 4 is at 540 although it is only the third
  // column drawn.
  EXPECT_EQ(byName["stage1"]->x(), 0);
  EXPECT_EQ(byName["stage2"]->x(), 180);
  EXPECT_EQ(byName["stage4"]->x(), 540) << "placed by the stage, with stage 3 missing";
  EXPECT_EQ(byName["stage1"]->y(), 0) << "the tallest stays at the top";
  EXPECT_NEAR(byName["stage2"]->y(), (byName["stage1"]->height() - byName["stage2"]->height()) / 2, 0.01);
  // Stage 1: three match boxes (the unknown pair is a box too, with no heroes) and one more.
  ASSERT_EQ(drawing->brackets().size(), 6u);
  // The boxes run stage by stage in match order: index 0 is 1 against 2 and index 2 is the unknown
  // pair. std::get throws if a box is of the other kind, which fails the test too.
  const auto& first = std::get<std::unique_ptr<TournamentBracket>>(drawing->brackets()[0]);
  ASSERT_TRUE(first->box1() && first->box2());
  EXPECT_FALSE(first->box1()->disabled());
  EXPECT_TRUE(first->box2()->disabled()) << "2 to 1 dims the second";
  const auto& unknown = std::get<std::unique_ptr<TournamentBracket>>(drawing->brackets()[2]);
  EXPECT_FALSE(unknown->box1() || unknown->box2()) << "a side not among the heroes gets no hero box";
  // The flag keeps the loop from passing unnoticed when no box holds a lone hero.
  bool lone = false;
  for (const auto& box : drawing->brackets())
    if (auto hero = std::get_if<std::unique_ptr<TournamentBracketHero>>(&box)) {
      lone = true;
      EXPECT_EQ((*hero)->mc()->x(), 7);
      EXPECT_EQ((*hero)->hero()->id, 2);
    }
  EXPECT_TRUE(lone);
  EXPECT_GE(drawing->width(), 540);
}

// A place's tiles in order, gold before credits; the winner's room; no rewards still shows the place.
TEST_F(TournamentTest, ARewardRowMakesItsTilesInOrderAndKeepsRoomForTheWinner) {
  // The first gold-and-credits entry makes two tiles, the second has no credits and makes one, and
  // the card class adds the fourth; the empty card list adds none. Hence the frames 1, 2, 1, 3,
  // with 1 for gold, 2 for credits and 3 for a card class.
  const Json reward = {{"place", 1},
                       {"winners", Json::array({heroRow(1), heroRow(2)})},
                       {"goldAndCredits", Json::array({{{"gold", 500}, {"credits", 5}}, {{"gold", 20}}})},
                       {"cardClasses", Json::array({{{"cardClassCode", "spell"}}})},
                       {"cards", Json::array()}};
  auto row = TournamentRewardPanel::create({.reward = reward});
  ASSERT_EQ(row->tiles().size(), 4u);
  std::vector<int> frames;
  for (const auto& tile : row->tiles()) frames.push_back(tile->frame());
  EXPECT_EQ(frames, (std::vector<int>{1, 2, 1, 3}));
  EXPECT_EQ(row->tiles()[0]->amountText(), "500");
  EXPECT_EQ(row->tiles()[1]->amountText(), "5");
  EXPECT_EQ(row->winners().size(), 2u);
  auto alone = TournamentRewardPanel::create({.reward = {{"place", 3}}});
  EXPECT_TRUE(alone->tiles().empty());
  // Two winners shift the tiles by a single winner's width compared with a row that has none, so
  // the room does not grow with the second.
  EXPECT_EQ(row->tilesLeft() - alone->tilesLeft(), TournamentRewardPanel::kWinnerWidth);
  // An item made from an empty config stays on frame 0 and builds no card holder.
  auto empty = TournamentRewardItem::create({});
  EXPECT_EQ(empty->frame(), 0);
  EXPECT_FALSE(empty->cardHolder());
}

}  // namespace
}  // namespace qv::test
