/*
 * Plays the tutorial battle one lesson at a time against a battle manager. A test lays cards in
 * zones, sets the turn and phase so that the lesson is prepared, then reports progress or tries to
 * end the phase. The result is read from the queued tips, the alert windows still open, the last
 * proceed state heard and the pointers held by the objective. A card has to stand both in a zone
 * layout and on the manager's board, so the fixture's helpers change the two together.
 */
#include "threeD/tutorial/TutorialObjective.h"

#include <gtest/gtest.h>

#include "core/events/GameEvent.h"
#include "game/board/DeckNames.h"
#include "game/board/ZoneId.h"
#include "game/card/Card.h"
#include "game/deck/RandomDeck.h"
#include "game/manager/GameManager.h"
#include "game/tutorial/TutorialManager.h"
#include "game/tutorial/TutorialViews.h"
#include "threeD/TableTest.h"
#include "threeD/layout/ListLayout3D.h"
#include "threeD/table/objects/Card3D.h"
#include "threeD/tutorial/TutorialHelper3D.h"
#include "threeD/tutorial/TutorialSwipeHelper3D.h"
#include "ui/boxes/AlertWindow.h"
#include "ui/boxes/TableTexts.h"
#include "ui/window/WindowManager.h"

namespace qv {
namespace {

using Names = std::vector<std::string>;

// The player's zones and decks by their table names on a render layer, the battle manager, a tip
// queue that takes every code, and the tutorial script installed as the objective.
class TutorialObjectiveTest : public test::TableTest {
 protected:
  TutorialObjectiveTest() {
    // The first and third texts are compared word for word with the alert messages in the tests
    // below.
    context().setTextSource(std::make_shared<test::TableTexts>(Json{
        {"tutorial_check_learn_draw_task", "Draw three cards."},
        {"tutorial_check_learn_equip_task", "Open the card."},
        {"tutorial_check_learn_attack_task_3", "Keep the cleave in hand."},
    }));
    manager = GameManager::create();
    AppManager::managers().set<GameManager>(manager);
    tips = std::make_shared<TutorialManager>(
        TutorialManager::Config{.hasEntry = [](const std::string&) { return true; }});
    AppManager::managers().set<TutorialManager>(tips);
    manager->decks().randomDeck = std::make_shared<RandomDeck>();
    // Keeps the last state heard; an event without params counts as not blinking.
    blinks = manager->on(GameEvent::ON_PROCEED_CONTROL_STATE,
                         [this](GameEvent& e) { blinking = e.params && e.params->getBool("state"); });
    layer().add(box({{.name = "board"}}));
    // These names are the keys of the zones map and are also parsed by ZoneId in put() and move(),
    // so one spelling has to serve both.
    for (const char* name : {"heroHand", "heroBuff", "heroPlay", "heroSpecial", "heroDismiss", "heroWait"}) {
      ListLayout3D::Config config;
      config.name = name;
      auto zone = ListLayout3D::create(config);
      layer().add(zone);
      zones[name] = zone;
    }
    for (const char* name : {"heroCollectorDeck", "randomDeck"}) layer().add(box({{.name = name}}));
    objective = std::make_shared<TutorialObjective>();
    manager->setObjective(objective);
    manager->createObjective();
  }
  // The objective goes first, while the managers are still registered. Emptying the registry comes
  // last, so that the next test does not find this fixture's managers.
  ~TutorialObjectiveTest() override {
    manager->clearObjective();
    manager->setObjective(nullptr);
    AppManager::resetForTesting();
  }
  // A card drawn and moved to the zone, on the table and on the battle's board.
  std::shared_ptr<Card3D> put(const std::string& zone, const std::string& code = "spark") {
    // Braced initializers run left to right, so the id is raised before the uid reads it: the
    // first card gets id 1 and uid u1.
    auto record =
        std::make_shared<Card>(Json{{"id", ++ids}, {"uid", "u" + std::to_string(ids)}, {"code", code}});
    auto card = Card3D::create({{"card", record}});
    zones[zone]->add(card);
    manager->drawCard(record, DeckId::HeroCollector);
    // The board move starts from the hand, where the draw has left the card. A card meant for the
    // hand needs no second step.
    if (auto to = ZoneId::parse(zone); to && *to != qv::zones::kHeroHand)
      manager->moveCard(record, qv::zones::kHeroHand, *to);
    return card;
  }
  // The item must be a Card3D lying in the from zone, and both names must be zones built by the
  // constructor: neither the cast nor the parse is checked, and zones[] would add a null entry for
  // a new name.
  void move(const std::shared_ptr<AbstractObject>& item, const std::string& from, const std::string& to) {
    zones[from]->remove(item);
    zones[to]->add(item);
    manager->moveCard(std::dynamic_pointer_cast<Card3D>(item)->card(), *ZoneId::parse(from),
                      *ZoneId::parse(to));
  }
  // Preparing takes no arguments and works from the manager's state, so the turn and phase must be
  // set before it.
  void phase(int turn, Phase name) {
    manager->changePhase(turn, name, 1, 0);
    manager->prepareObjective();
  }
  // Messages of alerts not yet closed, in window order. Alerts from earlier attempts stay in the
  // list until they are closed.
  Names alerts() {
    Names messages;
    for (const auto& window : WindowManager::windows())
      if (auto alert = std::dynamic_pointer_cast<AlertWindow>(window); alert && !alert->closed())
        messages.push_back(alert->message());
    return messages;
  }
  Names queued() {
    Names codes;
    for (const auto& tip : tips->queue()) codes.push_back(tip.code);
    return codes;
  }

  std::shared_ptr<GameManager> manager;
  std::shared_ptr<TutorialManager> tips;
  std::shared_ptr<TutorialObjective> objective;
  std::map<std::string, std::shared_ptr<ListLayout3D>> zones;
  Subscription blinks;
  bool blinking = false;
  int ids = 0;
};

// The goal is three cards in hand: with two the phase refuses to end and raises an alert, with the
// third the lesson is done.
TEST_F(TutorialObjectiveTest, TheFirstDrawLessonLocksTheRandomDeckAndWantsThreeCards) {
  phase(1, Phase::Draw);
  EXPECT_TRUE(manager->decks().randomDeck->locked());
  EXPECT_EQ(manager->decks().currentDrawLimit, 3);
  EXPECT_FALSE(manager->switches.allowCardZooming);
  EXPECT_EQ(queued(), Names{"tutorial_battle_prepare_1_draw_v343"});
  // The pointer object exists as soon as the lesson is prepared, but stays hidden until its delay
  // has run.
  EXPECT_FALSE(objective->clickHelper()->shown());
  advanceMs(1500);
  EXPECT_TRUE(objective->clickHelper()->shown()) << "the pointer follows 1.5 s after the phase starts";

  put("heroHand");
  put("heroHand");
  manager->progressObjective();
  EXPECT_FALSE(manager->endCurrenPhaseAndCheckObjectives());
  EXPECT_EQ(alerts(), Names{"Draw three cards."});
  EXPECT_FALSE(blinking);
  put("heroHand");
  manager->progressObjective();
  EXPECT_TRUE(blinking) << "the lesson is done: proceed blinks";
  // The exact match also shows that the tip queued at the start of the phase is no longer waiting.
  EXPECT_EQ(queued(), Names{"tutorial_battle_progress_1_draw"});
  EXPECT_TRUE(manager->endCurrenPhaseAndCheckObjectives());
  EXPECT_FALSE(blinking);
}

// The lesson has two steps: equip a card, then open and close its close-up. The close-up is faked
// through the view hooks, with a counter that the test sets to 1 for open and 0 for closed.
TEST_F(TutorialObjectiveTest, TheFirstEquipLessonGoesFromTheBuffToTheCloseUpAndBack) {
  int closeups = 0;
  auto figure = tile(200, 200, 40, 40);
  auto& views = TutorialViews::hooks();
  views.openCloseups = [&closeups] { return closeups; };
  views.closeupFaceParts = [&figure] {
    return std::map<std::string, std::shared_ptr<DisplayObject>>{{"energy_cost", figure},
                                                                 {"duration", figure}};
  };
  put("heroHand");
  phase(1, Phase::Equip);
  EXPECT_EQ(queued(), Names{"tutorial_battle_prepare_1_equip"});
  EXPECT_TRUE(objective->swipeHelper()->shown());
  move(zones["heroHand"]->getByIndex(0), "heroHand", "heroBuff");
  put("heroHand");
  // No progress call comes between the move and this one, so ending the phase has to take the
  // equipped step itself, then refuse because of the next step.
  EXPECT_FALSE(manager->endCurrenPhaseAndCheckObjectives()) << "the close-up is still to be opened";
  EXPECT_TRUE(objective->flag1equipA) << "the check took the equipped step first";
  EXPECT_TRUE(manager->switches.allowCardZooming);
  EXPECT_EQ(queued(), Names{"tutorial_battle_zooming_v343"});
  closeups = 1;
  manager->progressObjective();
  EXPECT_EQ(queued(), (Names{"tutorial_card_ep", "tutorial_card_duration", "tutorial_card_params",
                             "tutorial_card_close"}));
  // Closing the close-up, not opening it, completes the lesson.
  closeups = 0;
  manager->progressObjective();
  EXPECT_TRUE(blinking);
  EXPECT_EQ(queued(), Names{"tutorial_battle_progress_1_draw"});
  EXPECT_TRUE(manager->endCurrenPhaseAndCheckObjectives());
  // The hooks outlive the test while the lambdas refer to its locals, so they must be cleared
  // before the test returns.
  views = {};
}

TEST_F(TutorialObjectiveTest, TheThirdAttackKeepsTheCleaveInHand) {
  put("heroHand", TutorialObjective::kViciousCleave);
  put("heroHand");
  put("heroHand");
  phase(3, Phase::Attack);
  auto cleave = zones["heroHand"]->getByIndex(0);
  // Two cards end up in play here as in the second half; the only difference that matters is that
  // one of them is the cleave.
  move(cleave, "heroHand", "heroPlay");
  put("heroPlay");
  EXPECT_FALSE(manager->endCurrenPhaseAndCheckObjectives()) << "the cleave was played";
  EXPECT_EQ(alerts().back(), "Keep the cleave in hand.");
  // Taken back to the first hand position, with two other cards in play.
  zones["heroPlay"]->clear();
  zones["heroHand"]->clear();
  // The board is set up anew to match the emptied layouts, which is why the same card record is
  // drawn a second time below. The local pointer keeps the card alive while no zone holds it.
  manager->setUpBoard();
  zones["heroHand"]->add(cleave);
  manager->drawCard(std::dynamic_pointer_cast<Card3D>(cleave)->card(), DeckId::HeroCollector);
  put("heroPlay");
  put("heroPlay");
  EXPECT_TRUE(manager->endCurrenPhaseAndCheckObjectives());
}

TEST_F(TutorialObjectiveTest, TheTourQueuesTheTableTipsAfterTheBars) {
  // One tip stands for all the bar tips, enough to show that they are queued ahead of the table's
  // own.
  TutorialViews::hooks().showBarTips = [this] { tips->tip("tutorial_battle_log"); };
  put("heroSpecial");
  for (bool desktop : {true, false}) {
    SCOPED_TRACE(desktop ? "desktop" : "phone");
    context().mutableDevice().setDesktop(desktop);
    // Drops the tips of the desktop pass; otherwise the phone pass would find them ahead of its
    // own.
    tips->stopQueue();
    phase(4, Phase::Defense);
    Names expected = {"tutorial_battle_log", "tutorial_battle_special_card", "tutorial_battle_random_deck",
                      "tutorial_battle_collector_deck"};
    if (desktop) expected.push_back("tutorial_battle_hotkeys");
    EXPECT_EQ(queued(), expected);
  }
  // The hook captures the fixture, so it must not stay behind after the test.
  TutorialViews::hooks() = {};
}

TEST_F(TutorialObjectiveTest, ABattleEndingBeforeTheFirstPointerShowsNone) {
  phase(1, Phase::Draw);
  auto pointer = objective->clickHelper();
  manager->clearObjective();
  // Runs past the 1.5 s at which the pointer would have appeared, so a delayed show that survived
  // the clearing would be seen.
  advanceMs(2000);
  EXPECT_TRUE(pointer->destroyed());
  EXPECT_FALSE(pointer->shown());
  EXPECT_EQ(objective->clickHelper(), nullptr);
}

TEST_F(TutorialObjectiveTest, ReplacingTheObjectiveTakesItsPointersOffTheTable) {
  phase(1, Phase::Draw);
  advanceMs(1500);
  auto pointer = objective->clickHelper();
  ASSERT_TRUE(pointer->shown());
  // Here the objective is replaced without clearObjective(); the fixture's destructor then calls
  // that with no objective installed.
  manager->setObjective(nullptr);
  EXPECT_TRUE(pointer->destroyed());
  EXPECT_FALSE(pointer->shown());
}

}  // namespace
}  // namespace qv
