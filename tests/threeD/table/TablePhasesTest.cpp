/*
 * Makes the table's 3D objects disagree with the battle manager's board, then checks which of the
 * two the phases answer from. releaseCard drops the object of a card the board still holds, and
 * showUnknownCard adds an object the board has no record of. The cards reported at a phase's end,
 * the cards shown in the collision and the dimming of the hand must follow the board.
 */
#include "threeD/table/TablePhases.h"

#include <gtest/gtest.h>

#include "TableSceneFixture.h"
#include "game/manager/BattleViews.h"

namespace qv {
namespace {

using test::TableSceneTest;
using Strings = std::vector<std::string>;

// The table's phases answer from the battle manager's board: a card object the table lost, or
// one it shows that the board never heard of, changes nothing the server is told.
class TablePhasesTest : public TableSceneTest {
 protected:
  // A card object in the player's play zone that no move put on the board.
  void showUnknownCard(int id) {
    // The pool's object goes straight into the zone, past the swipe that would record a move, so
    // the board's play zone stays as it was.
    auto card = scene->cardPool().getItem({{"card", std::make_shared<Card>(row(id))}});
    ASSERT_NE(card, nullptr);
    scene->zone(zones::kHeroPlay)->add(card, true);
  }
};

TEST_F(TablePhasesTest, APhasesEndReportsTheBoardsCardsNotTheZonesObjects) {
  begin(rows(100, 20));
  drawThenStart(4, "attack");
  swipe("heroHand", "u100");
  swipe("heroHand", "u101");
  scene->releaseCard(scene->cardIn(zones::kHeroPlay, "u101"));  // the table lost its object
  showUnknownCard(777);
  ASSERT_EQ(uids("heroPlay"), (Strings{"u100", "u777"}));
  // Empties the list of sent commands, so the donePhase found below can come from Enter alone.
  bodies();

  scene->input().pressKey(13);
  auto done = find(bodies(), "donePhase");
  ASSERT_TRUE(done);
  EXPECT_EQ((*done)["data"]["cards"],
            (Json{{"play", {"u100", "u101"}}, {"buff", Json::array()}, {"wait", Json::array()}}));
}

TEST_F(TablePhasesTest, TheCollisionShowsTheBoardsCardsWithAPointOnlyWhereTheTableHasTheirObject) {
  begin(rows(100, 20));
  drawThenStart(4, "attack");
  swipe("heroHand", "u100");
  swipe("heroHand", "u101");
  scene->releaseCard(scene->cardIn(zones::kHeroPlay, "u101"));
  showUnknownCard(777);
  scene->input().pressKey(13);

  CollisionCards shown;
  BattleViews::hooks().openCollisionDisplay = [&](const CollisionCards& cards, const Json&,
                                                  std::function<void()>) { shown = cards; };
  manager->collideCards(Json::array());
  // The hook refers to the local variable shown, so it is cleared before an ASSERT can leave the
  // test.
  BattleViews::hooks().openCollisionDisplay = nullptr;
  ASSERT_EQ(shown.hero.size(), 2u);
  EXPECT_EQ(shown.hero[0].card->uid, "u100");
  EXPECT_TRUE(shown.hero[0].from);
  EXPECT_EQ(shown.hero[1].card->uid, "u101");
  EXPECT_FALSE(shown.hero[1].from) << "no object on the table, no point to fly from";
  EXPECT_TRUE(shown.opponent.empty());
}

TEST_F(TablePhasesTest, ThePlayPhasesDimmingAsksTheBoardWhetherThePlayZoneIsFull) {
  // With two play slots, the two unknown cards fill the zone on the table while the board still
  // counts none.
  begin(rows(100, 20), rows(500, 10), side(1, "Aldric", 2, 2, 2));
  drawThenStart(4, "equip");
  scene->input().pressKey(13);
  showUnknownCard(777);
  showUnknownCard(778);
  ASSERT_TRUE(scene->full(zones::kHeroPlay)) << "the table shows both slots taken";
  phase(1, "attack", 1);
  EXPECT_FALSE(scene->cardIn(zones::kHeroHand, "u100")->dimmed()) << "the board's play zone is empty";
}

TEST_F(TablePhasesTest, AFullPlayZoneOnTheBoardDimsTheHandThoughTheTableLostItsObjects) {
  begin(rows(100, 20), rows(500, 10), side(1, "Aldric", 2, 2, 2));
  drawThenStart(4, "attack");
  swipe("heroHand", "u100");
  swipe("heroHand", "u101");
  ASSERT_TRUE(manager->board().full(zones::kHeroPlay));
  for (const char* uid : {"u100", "u101"}) scene->releaseCard(scene->cardIn(zones::kHeroPlay, uid));
  // Two cards at cost 1 leave 4 of 6 energy, so u102 is still affordable and its dimming has to
  // come from the full zone.
  scene->phases().dim(TableRules::Dimming::Play);
  EXPECT_TRUE(scene->cardIn(zones::kHeroHand, "u102")->dimmed());
}

}  // namespace
}  // namespace qv
