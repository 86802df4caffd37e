/*
 * Plays battles on the real table and checks that the zones, the battle manager and the commands
 * sent agree after each step. Input enters as swipes, deck clicks and key presses for the player,
 * and as manager calls or a snapshot for the opponent. begin has to run first, because it fills
 * the decks, builds the scene and clears what was sent. A phase must then be opened before the
 * player's cards can move, which drawThenStart does. Since bodies empties the list it returns, a
 * call to it also marks the point from which the next commands are looked for.
 */
#include "threeD/table/TableScene.h"

#include <gtest/gtest.h>

#include "TableSceneFixture.h"
#include "assets/images/ImageLibrary.h"
#include "game/manager/BattleViews.h"
#include "platform/display/BitmapData.h"
#include "platform/gfx3d/Material.h"
#include "platform/tween/Animation.h"
#include "threeD/table/OpponentMoves.h"
#include "threeD/table/furniture/CardGhostBlocked3D.h"
#include "ui/boxes/ScriptedLink.h"

namespace qv {
namespace {

using test::TableSceneTest;
using Strings = std::vector<std::string>;

TEST_F(TableSceneTest, TheTableIsBuiltFromTheBattlesDecksHeroesAndSlots) {
  // The hero gets no buff slots, so heroBuff expects a maxLength of 0 next to the opponent's
  // default of 2. The wait and special zones have no slot count in the battle data and carry -1.
  begin(rows(100, 20), rows(500, 10), side(1, "Aldric", 3, 0, 2));
  EXPECT_EQ(manager->table().get(), static_cast<BattleTable*>(scene.get()));
  for (const auto* name : {"board", "fadeCover", "opponentPlayDeck", "heroPlayDeck", "opponentCollectorDeck",
                           "heroCollectorDeck", "randomDeck", "heroHand", "opponentDismiss"})
    EXPECT_NE(RenderLayer::getItem(name), nullptr) << name;
  struct Zone {
    const char* name;
    int maxLength;
    int marginX;
  };
  for (const auto& z : {Zone{"heroHand", 5, 1470}, Zone{"heroPlay", 3, 795}, Zone{"heroBuff", 0, 675},
                        Zone{"heroDismiss", 2, 675}, Zone{"heroWait", -1, 675}, Zone{"heroSpecial", -1, 0},
                        Zone{"opponentPlay", 3, 795}, Zone{"opponentBuff", 2, 675}}) {
    EXPECT_EQ(scene->zone(z.name)->maxLength(), z.maxLength) << z.name;
    EXPECT_EQ(scene->zone(z.name)->marginX(), z.marginX) << z.name;
  }
  EXPECT_EQ(scene->zone("opponentPlay")->z(), 1000);
  EXPECT_EQ(uids("heroSpecial"), Strings{"hero1"});
  EXPECT_EQ(uids("opponentSpecial"), Strings{"hero2"});
  EXPECT_EQ(scene->deck("heroCollectorDeck")->deckSize(), 10);
  EXPECT_EQ(scene->deck("opponentCollectorDeck")->deckSize(), 12);

  // The fixture's destructor disposes this same scene again, so dispose has to bear a second call.
  scene->dispose();
  EXPECT_EQ(manager->table(), nullptr);
  EXPECT_EQ(RenderLayer::getItem("heroHand"), nullptr);
  // Busy and free items are counted together: dispose must empty the pool, not just return its
  // cards to it.
  EXPECT_EQ(scene->cardPool().busyLength() + scene->cardPool().freeLength(), 0u);
}

// The card back's material is shared through a static function and outlives a single table, while
// its texture belongs to an image library that dispose clears. The second battle must therefore
// find a live texture on the same material.
TEST_F(TableSceneTest, ASecondBattleAfterTheFirstStillShowsCardBacks) {
  auto library = ImageLibrary::create();
  AppManager::managers().set<ImageLibrary>(library);
  // Puts a picture under the card back's address, so that the material gets a texture.
  library->put(Card3D::kCardBackUrl, BitmapData::create(64, 64, true, 0xFF203040));
  begin(rows(100, 20));
  // A card the opponent draws lies face down, so it is the card that shows the back.
  manager->opponentDrawCard(row(41), DeckId::Random, {1, "draw"});
  auto first = Card3D::cardBackMaterial()->texture();
  ASSERT_TRUE(first);
  scene->dispose();  // clears the image library's textures
  manager->cleanUp();

  begin(rows(200, 20));
  manager->opponentDrawCard(row(42), DeckId::Random, {1, "draw"});
  auto back = scene->cardIn("opponentHand", "u42");
  ASSERT_TRUE(back);
  EXPECT_EQ(back->shownMaterial(), Card3D::cardBackMaterial());
  ASSERT_TRUE(Card3D::cardBackMaterial()->texture());
  // A texture can be present and yet disposed, so a check for null alone would miss the stale one.
  EXPECT_FALSE(Card3D::cardBackMaterial()->texture()->disposed());
}

// Ghost slots mark how many cards may still be drawn. The first turn offers all five hand slots,
// and a later turn offers the smaller of the free slots and the draw limit.
TEST_F(TableSceneTest, DrawsFillTheGhostSlotsAndThePhaseEndHandsOverTheHand) {
  begin(rows(100, 20));
  turn(1);
  phase(1, "draw", 1);
  EXPECT_EQ(placeholders("heroHand"), 5) << "the whole hand on the first turn";
  drawFrom("randomDeck");
  drawFrom("heroCollectorDeck");
  EXPECT_EQ(uids("heroHand"), (Strings{"u100", "u500"}));
  EXPECT_EQ(placeholders("heroHand"), 3);
  EXPECT_EQ(scene->deck("heroCollectorDeck")->deckNumber()->value(), 9) << "the badge counts the draw";
  auto sentNow = bodies();
  std::vector<std::string> decks;
  for (const auto& body : sentNow)
    if (body["command"] == "reportDrawCard") decks.push_back(body["data"]["deck"]);
  // Zone and deck names are reported from the other side's view, so the player's own collector
  // deck goes out as opponentCollectorDeck. The random deck is shared and keeps its name.
  EXPECT_EQ(decks, (Strings{"randomDeck", "opponentCollectorDeck"}));

  scene->input().pressKey(13);  // Enter
  auto done = find(bodies(), "donePhase");
  ASSERT_TRUE(done);
  EXPECT_EQ((*done)["data"]["cards"], (Json{{"hand", {"u100", "u500"}}}));
  EXPECT_EQ(placeholders("heroHand"), 0);
  // -1 means no insertion index is set. During a draw phase it points at the first ghost, which is
  // 2 below, after the two held cards.
  EXPECT_EQ(scene->zone("heroHand")->overrideIndex(), -1);
  drawFrom("randomDeck");
  EXPECT_EQ(uids("heroHand").size(), 2u) << "no draw after the phase";

  // The next draw phase: two held, a draw limit of two.
  turn(2);
  drawPhase(2);
  EXPECT_EQ(placeholders("heroHand"), 2);
  EXPECT_EQ(scene->zone("heroHand")->overrideIndex(), 2);
  // Two held cards and a limit of two make four, so the third click must do nothing.
  drawFrom("randomDeck", 3);
  EXPECT_EQ(uids("heroHand").size(), 4u) << "the limit locks both piles";
}

// The energy starts at 6. Playing u1 for 2 leaves 4, the hero card for 2 leaves 2, and taking u1
// back returns its 2 for 4 again.
TEST_F(TableSceneTest, PlayPhaseSwipesMoveReportAndCountTheEnergy) {
  // One card for each reason to allow or refuse a swipe: u1 is affordable, u2 costs 9 of 6 energy,
  // and u3 is a buff card in an attack phase.
  Json random = Json::array({row(1, 2), row(2, 9), row(3, 1, true), row(4, 1)});
  for (const auto& r : rows(100, 16)) random.push_back(r);
  begin(random);
  drawThenStart(4, "attack");
  bodies();
  EXPECT_EQ(placeholders("heroPlay"), 3);
  EXPECT_TRUE(scene->cardIn("heroHand", "u2")->dimmed()) << "too dear";
  EXPECT_TRUE(scene->cardIn("heroHand", "u3")->dimmed()) << "a buff card";
  EXPECT_FALSE(scene->cardIn("heroHand", "u1")->dimmed());

  swipe("heroHand", "u1");
  swipe("heroHand", "u2");  // not playable: stays
  swipe("heroHand", "u3");  // a buff card: stays
  EXPECT_EQ(uids("heroPlay"), Strings{"u1"});
  EXPECT_EQ(manager->hero()->currentEp, 4);
  auto moves = bodies();
  auto move = find(moves, "reportMoveCard");
  ASSERT_TRUE(move);
  EXPECT_EQ((*move)["data"]["fromZone"], "opponentHand");
  EXPECT_EQ((*move)["data"]["toZone"], "opponentPlay");

  swipe("heroSpecial", "hero1");
  EXPECT_EQ(uids("heroPlay"), (Strings{"u1", "hero1"}));
  EXPECT_EQ(manager->hero()->currentEp, 2) << "the hero card's cost counts at once";
  move = find(bodies(), "reportMoveCard");
  ASSERT_TRUE(move);
  EXPECT_EQ((*move)["data"]["fromZone"], "opponentSpecial");

  swipe("heroPlay", "u1");
  EXPECT_EQ(uids("heroPlay"), Strings{"hero1"});
  EXPECT_EQ(placeholders("heroPlay"), 2) << "the freed slot is a ghost again";
  EXPECT_EQ(manager->hero()->currentEp, 4);

  scene->input().pressKey(13);
  auto done = find(bodies(), "donePhase");
  ASSERT_TRUE(done);
  // All three lists are sent even when empty, and u1 is missing because it went back to the hand.
  EXPECT_EQ((*done)["data"]["cards"],
            (Json{{"play", {"hero1"}}, {"buff", Json::array()}, {"wait", Json::array()}}));
  swipe("heroPlay", "hero1");
  EXPECT_EQ(uids("heroPlay"), Strings{"hero1"}) << "nothing moves once the phase has ended";
}

// With one buff slot, the second buff card does not bounce off the full zone but takes the first
// one's place. The replaced card goes to the end of the hand, which is why u1 follows u3.
TEST_F(TableSceneTest, EquippingAFullBuffZoneSwapsOutItsOldestCard) {
  Json random = Json::array({row(1, 1, true), row(2, 1, true), row(3, 1)});
  for (const auto& r : rows(100, 16)) random.push_back(r);
  begin(random, rows(500, 10), side(1, "Aldric", 3, 1, 2));
  drawThenStart(3, "equip");
  bodies();
  EXPECT_TRUE(scene->cardIn("heroHand", "u3")->dimmed()) << "not a buff card";
  swipe("heroHand", "u3");
  swipe("heroHand", "u1");
  EXPECT_EQ(uids("heroBuff"), Strings{"u1"});
  swipe("heroHand", "u2");
  EXPECT_EQ(uids("heroBuff"), Strings{"u2"});
  EXPECT_EQ(uids("heroHand"), (Strings{"u3", "u1"}));
  auto swap = find(bodies(), "reportSwapCard");
  ASSERT_TRUE(swap);
  // In the report, card is the one coming in and card2 the one going out. toZone names the zone
  // that card enters, mirrored as for a move.
  EXPECT_EQ((*swap)["data"]["card"]["uid"], "u2");
  EXPECT_EQ((*swap)["data"]["card2"]["uid"], "u1");
  EXPECT_EQ((*swap)["data"]["toZone"], "opponentBuff");
}

TEST_F(TableSceneTest, DismissedCardsGoToTheRandomDeckAndAZoneWithoutSlotsShowsTheBlock) {
  begin(rows(100, 20), rows(500, 10), side(1, "Aldric", 3, 2, 1));
  drawThenStart(3, "dismiss");
  bodies();
  swipe("heroHand", "u100");
  swipe("heroHand", "u101");  // one slot only
  EXPECT_EQ(uids("heroDismiss"), Strings{"u100"});
  EXPECT_TRUE(scene->cardIn("heroHand", "u101")->dimmed());
  scene->input().pressKey(13);
  auto done = find(bodies(), "donePhase");
  ASSERT_TRUE(done);
  EXPECT_EQ((*done)["data"]["cards"], (Json{{"dismiss", {"u100"}}}));
  // The zone is emptied at the phase's end, after its cards were put in the report.
  EXPECT_TRUE(uids("heroDismiss").empty());

  // The slot count lives both in the hero's record and in the zone on the table, so both are set
  // to 0 before the phase opens again.
  manager->hero()->currentDismissSlots = 0;
  scene->zone("heroDismiss")->applyMaxLength(0);
  phase(1, "dismiss", 1);
  // The zone has a length of 1 despite its maxLength of 0, because the blocked ghost takes a place
  // although it is no card.
  ASSERT_EQ(scene->zone("heroDismiss")->length(), 1);
  EXPECT_NE(std::dynamic_pointer_cast<CardGhostBlocked3D>(scene->zone("heroDismiss")->getByIndex(0)),
            nullptr);
  swipe("heroHand", "u101");
  EXPECT_TRUE(uids("heroDismiss").empty());
}

// The first half plays the opponent's moves one by one, and the second half replaces the result
// with a snapshot. Cards are hidden in the hand and face up once they are played.
TEST_F(TableSceneTest, OpponentMovesPlayOnItsZonesAndTheSnapshotReconciles) {
  begin(rows(100, 20));
  const play::TurnInfo info{1, "draw"};
  manager->opponentDrawCard(row(41, 2), DeckId::Random, info);
  manager->opponentDrawCard(row(42, 1, true), DeckId::OpponentCollector, info);
  manager->opponentDrawCard(row(43, 1, true), DeckId::Random, info);
  EXPECT_EQ(uids("opponentHand"), (Strings{"u41", "u42", "u43"}));
  EXPECT_TRUE(scene->cardIn("opponentHand", "u41")->facedown());
  EXPECT_EQ(scene->deck("opponentCollectorDeck")->deckSize(), 11);

  manager->opponentMoveCard(row(41, 2), zones::kOpponentHand, zones::kOpponentPlay, {1, "attack"});
  EXPECT_FALSE(scene->cardIn("opponentPlay", "u41")->facedown());
  // The cost comes off the opponent's energy as the card is played: 6 - 2 = 4.
  EXPECT_EQ(manager->opponent()->currentEp, 4);
  manager->opponentMoveCard(row(99), zones::kOpponentHand, zones::kOpponentPlay,
                            {1, "attack"});  // not there: ignored
  EXPECT_EQ(uids("opponentPlay"), Strings{"u41"});
  manager->opponentMoveCard(row(42), zones::kOpponentHand, zones::kOpponentBuff, {1, "equip"});
  // The swapped-out u42 had been face up in the buff zone, so it has to be turned over again on
  // its way back to the hand.
  manager->opponentSwapCard(row(43), zones::kOpponentHand, row(42), zones::kOpponentBuff, {1, "equip"});
  EXPECT_EQ(uids("opponentBuff"), Strings{"u43"});
  EXPECT_TRUE(scene->cardIn("opponentHand", "u42")->facedown());

  // Behind the table's back: the server holds other cards.
  scene->syncTable({{"play", {row(41, 2)}},
                    {"hand", {row(42), row(60)}},
                    {"wait", {row(61)}},
                    {"special", {{{"uid", "hero2"}, {"id", 901}, {"hero", true}}}},
                    {"specialCardPlayed", true},
                    {"collectionSize", 0}});
  EXPECT_EQ(uids("opponentPlay"), Strings{"u41"});
  EXPECT_EQ(uids("opponentHand"), (Strings{"u42", "u60"}));
  EXPECT_TRUE(scene->cardIn("opponentHand", "u60")->facedown());
  EXPECT_FALSE(scene->cardIn("opponentWait", "u61")->facedown());
  EXPECT_TRUE(uids("opponentBuff").empty()) << "absent from the snapshot";
  EXPECT_TRUE(scene->cardIn("opponentSpecial", "hero2")->facedown());
  EXPECT_EQ(scene->deck("opponentCollectorDeck")->deckSize(), 0);
}

// A collision runs in two steps: the display opens, and its closing tells the server that
// collecting may start. The server's answer then names which cards go to the pile and which wait.
TEST_F(TableSceneTest, CollectingMovesTheNamedCardsAndAppliesTheNewSlots) {
  begin(rows(100, 20));
  drawThenStart(4, "attack");
  swipe("heroHand", "u100");
  swipe("heroHand", "u101");
  swipe("heroSpecial", "hero1");
  scene->input().pressKey(13);
  bodies();

  auto& views = BattleViews::hooks();
  CollisionCards shown;
  std::function<void()> close;
  views.openCollisionDisplay = [&](const CollisionCards& cards, const Json&, std::function<void()> onClose) {
    shown = cards;
    close = std::move(onClose);
  };
  // The display hook has to be in place before this call, which opens the display and hands over
  // the closing callback.
  manager->collideCards(Json::array());
  ASSERT_EQ(shown.hero.size(), 3u);
  EXPECT_EQ(shown.hero[0].card->uid, "u100");
  EXPECT_TRUE(shown.hero[0].from) << "the card's point on the table";
  EXPECT_FALSE(find(bodies(), "readyForCollecting")) << "not before the display closes";
  close();
  EXPECT_TRUE(find(bodies(), "readyForCollecting"));
  close();
  EXPECT_FALSE(find(bodies(), "readyForCollecting")) << "one answer a collision";
  views.openCollisionDisplay = nullptr;

  // The new slot count is set on the record first, because collecting is what carries it over to
  // the zone on the table.
  manager->hero()->currentPlaySlots = 5;
  scene->phases().onCollectCards(
      {{"hero", {{"collect", {"u100", "hero1"}}, {"towait", {"u101"}}, {"durations", {{"u101", 2}}}}},
       {"opponent", Json::object()}});
  EXPECT_TRUE(uids("heroPlay").empty());
  EXPECT_EQ(uids("heroWait"), Strings{"u101"});
  // The hero card is listed under collect with u100 but returns to its own zone face down, so the
  // pile holds one card and not two.
  EXPECT_EQ(uids("heroSpecial"), Strings{"hero1"});
  EXPECT_TRUE(scene->cardIn("heroSpecial", "hero1")->facedown());
  EXPECT_EQ(scene->deck("heroPlayDeck")->deckSize(), 1);
  EXPECT_EQ(scene->deck("heroPlayDeck")->deckNumber()->value(), 1);
  EXPECT_EQ(manager->decks().heroPlayedDeck->cards().front()->uid, "u100")
      << "the pile holds the live record";
  EXPECT_EQ(scene->zone("heroPlay")->maxLength(), 5);
  // Five slots keep the margin of three, since the play margin is 795 from three slots up.
  EXPECT_EQ(scene->zone("heroPlay")->marginX(), 795);
  ASSERT_TRUE(scene->cardIn("heroWait", "u101")->durationNumber());
  EXPECT_EQ(scene->cardIn("heroWait", "u101")->durationNumber()->value(), 2);

  // With nothing on the table the collision goes straight to collecting.
  for (const auto& card : scene->cards("heroWait")) scene->releaseCard(card);
  manager->collideCards(Json::array());
  EXPECT_TRUE(find(bodies(), "readyForCollecting"));
}

// A pile that cannot take a card, as a deck in a broken state would.
class RefusingPile : public Deck {
 public:
  // The text of the exception is what the test below looks for in the written bytes.
  void pushCard(const std::shared_ptr<Card>&) override { throw std::runtime_error("pile is sealed"); }
};

// Each collecting move has to fail by itself. The pile refuses u100, and u101 must still reach the
// wait zone. The report names the step that failed but leaves out the exception's text.
TEST_F(TableSceneTest, AFailedCollectingMoveIsReportedAndTheOtherMovesStillRun) {
  test::ScriptedLink link(loop());
  auto& socket = link.open();
  // The pile is swapped before begin, because begin hands heroPile to the manager's decks.
  heroPile = std::make_shared<RefusingPile>();
  begin(rows(100, 20));
  drawThenStart(4, "attack");
  swipe("heroHand", "u100");
  swipe("heroHand", "u101");
  scene->input().pressKey(13);

  scene->phases().onCollectCards(
      {{"hero", {{"collect", {"u100"}}, {"towait", {"u101"}}}}, {"opponent", Json::object()}});
  const std::string wire = socket.takeWritten();
  EXPECT_NE(wire.find(R"("data":{"msg":"collect"})"), std::string::npos) << wire;
  EXPECT_EQ(wire.find("sealed"), std::string::npos) << "the details stay on the device";
  EXPECT_EQ(uids("heroWait"), Strings{"u101"}) << "the move to the wait zone still ran";
}

TEST_F(TableSceneTest, HotKeysPickHandCardsAndCtrlOpensACloseup) {
  begin(rows(100, 20));
  std::vector<std::string> closeups;
  // The hook refers to the local list closeups, so it is cleared again at the end of the test.
  BattleViews::hooks().openCloseup = [&](const std::shared_ptr<Card>& card, const Point&, bool withInfo,
                                         bool timed) {
    EXPECT_TRUE(withInfo && !timed);
    closeups.push_back(card->uid);
  };
  drawThenStart(2, "attack");
  // Code 50 is index 1, which is u101. With Ctrl the card is shown and stays in the hand, so the
  // pad's 2 can still play it below.
  scene->input().pressKey(50, true);  // Ctrl+2
  EXPECT_EQ(closeups, Strings{"u101"});
  scene->input().pressKey(98);  // 2 on the pad
  EXPECT_EQ(uids("heroPlay"), Strings{"u101"});
  scene->input().pressKey(53);  // nothing at index 4
  scene->input().pressKey(72);  // H: the hero card
  EXPECT_EQ(uids("heroPlay"), (Strings{"u101", "hero1"}));
  manager->switches.suppressHotkeys = true;
  // Without the switch this key would play index 0, which is u100.
  scene->input().pressKey(49);
  EXPECT_EQ(uids("heroHand"), Strings{"u100"});
  BattleViews::hooks().openCloseup = nullptr;
}

// Neither card id of the combo is on the table, so there is no card to place the name at and it
// falls back to a fixed point.
TEST_F(TableSceneTest, AComboHintWithNoCardOnTheTableNamesItInTheLowerMiddle) {
  begin(rows(100, 20));
  const auto& ui = uiLayer();
  const int before = ui->numChildren();
  const Json combo = {{"id", 3}, {"code", "x"}, {"cardIds", {777, 778}}};
  scene->opponentMoves().onComboHelperClick(&combo);
  ASSERT_EQ(ui->numChildren(), before + 1);
  // The new child is appended, so its index is the old count. The checks compare its centre, not
  // its corner, with 512 and 400.
  auto name = ui->getChildAt(before);
  EXPECT_NEAR(name->x() + name->width() / 2, 512, 1);
  EXPECT_NEAR(name->y() + name->height() / 2, 400, 1);
}

}  // namespace
}  // namespace qv

namespace qv {
namespace {

TEST_F(TableSceneTest, HoverHintsFollowThePhaseAndTheTurn) {
  // The fixture's constructor turns effects off, so they are turned on here before the table is
  // built.
  AppManager::settings().allow3DEffects = true;
  begin(rows(100, 20));
  drawThenStart(2, "attack");
  // With effects on, moves take time, so the clock runs on before the card is hovered.
  advanceMs(400);
  auto card = scene->cardIn("heroHand", "u100");
  card->rollover();
  EXPECT_TRUE(card->currentHelper()) << "a move hint toward the play zone";
  card->rollout();
  EXPECT_FALSE(card->currentHelper());
  scene->input().pressKey(13);
  phase(1, "defense", 0);  // the opponent's phase
  card->rollover();
  EXPECT_FALSE(card->currentHelper());
}

TEST_F(TableSceneTest, AFadeOutClosesTheDeckBadgesForGood) {
  begin(rows(100, 20));
  EXPECT_TRUE(scene->deck("heroCollectorDeck")->deckNumber());
  scene->fade(true);
  EXPECT_FALSE(scene->deck("heroCollectorDeck")->deckNumber());
  // Fading back in must not bring the badge back, which is what the second check for a missing
  // deckNumber shows.
  scene->fade(false);
  EXPECT_FALSE(scene->deck("heroCollectorDeck")->deckNumber());
}

// A closing section waits for what fadeTable returns: the cover's own half-second fade.
TEST_F(TableSceneTest, TheTablesFadeOutLastsAsLongAsTheCoversFade) {
  begin(rows(100, 20));
  EXPECT_FALSE(scene->fadeTable(true)) << "without 3D effects the cover is black at once";
  AppManager::settings().allow3DEffects = true;
  // Opens the cover first and lets that fade run out, as 600 ms is longer than its half second, so
  // the fade-out below starts from a clear cover.
  scene->fadeTable(false);
  advanceMs(600);
  auto fade = scene->fadeTable(true);
  ASSERT_TRUE(fade);
  // 450 ms lies just short of the half second and 450 + 100 = 550 just past it, which pins the
  // length from both sides.
  advanceMs(450);
  EXPECT_TRUE(fade->running());
  advanceMs(100);
  EXPECT_TRUE(fade->completed());
}

}  // namespace
}  // namespace qv
