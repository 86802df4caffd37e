/*
 * Exercises the organizer that moves cards between a left zone to dismiss from and a right zone to
 * collect in, without a page around it. make() builds it from two lists of card rows and a hero
 * who carries the limits; swipes or move-all calls then change the zones, and the tests compare
 * them as strings such as "1x2", meaning two cards of id 1. Swipes obey the deck size and the
 * copies limit and mark the organizer as changed, while move-all does neither. That mark decides
 * whether done() sends anything to the server.
 */
#include "heroes/organizer/CardCollectionOrganizer.h"

#include <gtest/gtest.h>

#include "OrganizerTest.h"
#include "ui/content/HeaderPanel.h"
#include "ui/controls/ComboField.h"
#include "ui/scroll/ComboFieldOption.h"
#include "ui/skin/ClipUtil.h"

namespace qv::test {
namespace {

class CardCollectionOrganizerTest : public OrganizerTest {
 protected:
  // Some tests end with the organizer still alive, while the swipe table has already destroyed and
  // reset its own, hence the null check.
  ~CardCollectionOrganizerTest() override {
    if (organizer) organizer->destroy();
  }
  // Overwrites the cards, the hero and the save procedure in the given config and keeps the rest,
  // such as callbacks and save parameters. The returned reference holds until organizer is reset
  // or make() runs again; a previous organizer is replaced without destroy(), so a loop has to
  // call that itself.
  CardCollectionOrganizer& make(const Json& left, const Json& right, std::shared_ptr<Hero> hero,
                                CardCollectionOrganizer::Config config = {}) {
    config.dismissCards = left;
    config.collectedCards = right;
    config.hero = std::move(hero);
    // Written with a dot here, while the sent call is looked up as "play:saveCardCollection".
    config.saveProcedure = "play.saveCardCollection";
    organizer = CardCollectionOrganizer::create(config);
    return *organizer;
  }
  std::shared_ptr<CardButton> leftStack(int id) { return organizer->dismissZone().findStack(id); }
  std::shared_ptr<CardButton> rightStack(int id) { return organizer->collectorZone().findStack(id); }
  // The header text, cards on the right over the deck size: "(3/10)" for three cards in a deck of
  // ten.
  std::string count() { return organizer->collectorHeader()->description(); }

  std::shared_ptr<CardCollectionOrganizer> organizer;
};

// One swipe of a left stack of card 1 under the limits: where the card goes, what is dimmed.
struct SwipeCase {
  const char* name;
  // Counts the whole right zone, including the three cards of id 9. A size of 0 leaves no room at
  // all.
  int deckSize;
  // Copies of one id allowed on the right. Unlike the deck size, 0 here means no limit.
  int sameCards;
  int leftCount;   // cards of id 1 on the left
  int rightCount;  // cards of id 1 on the right, besides 3 cards of id 9
  // Expected stacks after the swipe, in zone order, as id x count.
  std::vector<std::string> left;
  std::vector<std::string> right;
  bool warned;      // "collect_cards_deck_full"
  bool leftActive;  // the left stack of card 1 after the swipe (when it remains)
  bool leftDimmedAtStart;
};

TEST_F(CardCollectionOrganizerTest, ASwipeRightObeysTheDeckSizeAndCopiesLimitsExactly) {
  // The deck holds rightCount + 3 cards before the swipe. With rightCount 1 that makes 4, so a
  // deck size of 5 takes one more card and a deck size of 4 refuses it.
  const SwipeCase cases[] = {
      // A new stack is made from the last card, appended after the others.
      {"new stack", 10, 2, 2, 0, {"1x1"}, {"9x3", "1x1"}, false, true, false},
      // The first card merges into the stack there while it can take one more.
      {"merge below the copies limit", 10, 3, 2, 1, {"1x1"}, {"1x2", "9x3"}, false, true, false},
      // The merge fills the stack: the swiped stack is dimmed.
      {"merge up to the copies limit", 10, 2, 2, 1, {"1x1"}, {"1x2", "9x3"}, false, false, false},
      // Already full: nothing moves and the swiped stack is dimmed (it started so).
      {"copies limit reached", 10, 2, 2, 2, {"1x2"}, {"1x2", "9x3"}, false, false, true},
      // One copy allowed: the new stack is full at once, the left stack stays as it was.
      {"one copy, first swipe", 10, 1, 2, 0, {"1x1"}, {"9x3", "1x1"}, false, true, false},
      // Copies unlimited.
      {"no copies limit", 10, 0, 2, 5, {"1x1"}, {"1x6", "9x3"}, false, true, false},
      // One place left in the deck: it is taken.
      {"one below the deck size", 5, 0, 2, 1, {"1x1"}, {"1x2", "9x3"}, false, true, false},
      // The deck is full: refused with the warning, nothing moves.
      {"deck size reached", 4, 0, 2, 1, {"1x2"}, {"1x1", "9x3"}, true, true, false},
      // A deck size of 0 refuses every swipe out of the left zone.
      {"deck size 0", 0, 0, 2, 0, {"1x2"}, {"9x3"}, true, true, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Cards of id 1 come first in the list. A merge therefore shows as "1x2" before "9x3", while a
    // stack created by the swipe lands behind it.
    Json right = join({cards(1, c.rightCount, "r"), cards(9, 3, "r")});
    make(cards(1, c.leftCount, "l"), right, limits(c.deckSize, c.sameCards));
    // A dimmed stack is recognised by the alpha of its interaction clip being below 1.
    EXPECT_EQ(leftStack(1)->interactionClip()->alpha() < 1, c.leftDimmedAtStart);
    organizer->swipeStack(leftStack(1));
    EXPECT_EQ(zone(organizer->dismissZone()), c.left);
    EXPECT_EQ(zone(organizer->collectorZone()), c.right);
    EXPECT_EQ(WindowManager::topModalWindow() != nullptr, c.warned);
    // The stack may have gone with its last card, and after a warning its dimming is not compared.
    if (auto left = leftStack(1); left && !c.warned) {
      EXPECT_EQ(left->interactionClip()->alpha() == 1, c.leftActive);
    }
    EXPECT_TRUE(organizer->changed) << "a refused swipe counts as a move too";
    // A warning left open would still be the top modal window in the next case and make its check
    // wrong.
    closeBoxes();
    organizer->destroy();
    organizer.reset();
  }
}

TEST_F(CardCollectionOrganizerTest, SwipingBackLeftReactivatesAndEmptiedStacksGo) {
  // Two copies are on the right and two are allowed, so the left stack starts dimmed although the
  // deck has 10 - 3 = 7 free places.
  auto& made = make(cards(1, 1, "l"), join({cards(1, 2, "r"), cards(9, 1, "r")}), limits(10, 2));
  EXPECT_LT(leftStack(1)->interactionClip()->alpha(), 1) << "the deck holds all the copies it may";
  EXPECT_EQ(count(), "(3/10)");
  made.swipeStack(rightStack(1));
  EXPECT_EQ(zone(made.dismissZone()), (std::vector<std::string>{"1x2"}));
  EXPECT_EQ(zone(made.collectorZone()), (std::vector<std::string>{"1x1", "9x1"}));
  EXPECT_EQ(leftStack(1)->interactionClip()->alpha(), 1);
  EXPECT_EQ(rightStack(1)->interactionClip()->alpha(), 1);
  // This is the last card of its stack, so the stack disappears on the right and a new one is
  // added at the end on the left.
  made.swipeStack(rightStack(9));
  EXPECT_EQ(zone(made.collectorZone()), (std::vector<std::string>{"1x1"}));
  EXPECT_EQ(zone(made.dismissZone()), (std::vector<std::string>{"1x2", "9x1"})) << "appended, out of order";
  EXPECT_EQ(count(), "(1/10)");
}

// The stacks' own gesture reaches the organizer, as a finger's swipe does.
TEST_F(CardCollectionOrganizerTest, AStacksSwipeGestureMovesItsCard) {
  auto& made = make(cards(1, 1, "l"), cards(9, 1, "r"), limits(10, 0));
  leftStack(1)->swipe();
  EXPECT_EQ(zone(made.collectorZone()), (std::vector<std::string>{"9x1", "1x1"}));
  EXPECT_TRUE(made.dismissZone().stacks().empty());
}

TEST_F(CardCollectionOrganizerTest, RowsAreGroupedCompletedAndSortedByName) {
  // Row "c" carries just uid and id, the short form in which repeated cards arrive; code, name and
  // attributes must come from row "a".
  Json rows = {{{"uid", "a"}, {"id", 5}, {"code", "zeal"}, {"name", "zeal"}, {"attributes", {{"attack", 2}}}},
               {{"uid", "b"}, {"id", 4}, {"code", "bolt"}, {"name", "Bolt"}},
               {{"uid", "c"}, {"id", 5}},
               {{"uid", "d"}, {"id", 3}, {"code", "ash"}, {"name", "ash"}}};
  auto groups = OrganizerZone::groupCards(rows);
  ASSERT_EQ(groups.size(), 3u);
  EXPECT_EQ(groups[0][1]["code"], "zeal") << "completed from the first row of its id";
  EXPECT_EQ(groups[0][1]["uid"], "c") << "its own keys win";
  auto& made = make(rows, Json::array(), limits(10, 0));
  // Capital letters have lower character codes than small ones, so "Bolt" comes before "ash" and
  // "ash" before "zeal". A case-blind sort would put id 3 first.
  EXPECT_EQ(zone(made.dismissZone()), (std::vector<std::string>{"4x1", "3x1", "5x2"}))
      << "by character code: upper case first";
}

TEST_F(CardCollectionOrganizerTest, FiltersFollowTheZoneAndKeepAGoneChoice) {
  Json attack = {{"card_class_id", 1}, {"cardClassName", "Attack"}};
  Json spell = {{"card_class_id", 3}, {"cardClassName", "Spell"}};
  Json left = join(
      {cards(1, 1, "l", {{"card_class_id", 1}, {"cardClassName", "Attack"}, {"attributes", {{"heal", 3}}}}),
       cards(2, 1, "l", {{"card_class_id", 1}, {"cardClassName", "Attack"}, {"attributes", {{"heal", 1}}}}),
       cards(3, 1, "l", {{"card_class_id", 3}, {"cardClassName", "Spell"}, {"attributes", {{"heal", 0}}}})});
  auto& made = make(left, cards(4, 1, "r", spell), limits(10, 0));
  (void)attack;
  auto& zone = made.dismissZone();
  // Two of the three cards share a class, which counts once.
  EXPECT_EQ(zone.classSelect()->options().size(), 3u) << "all, Attack and Spell";
  zone.attributeSelect()->setValue("heal");
  std::vector<int> shown;
  for (const auto& stack : zone.shownStacks()) shown.push_back(stack->card()->id);
  // The heal values are 3, 1 and 0 for ids 1, 2 and 3. Id 3 drops out and the rest go from low to
  // high, hence 2 before 1.
  EXPECT_EQ(shown, (std::vector<int>{2, 1})) << "0 hides; ordered by value";
  zone.attributeSelect()->setValue("");
  auto& right = made.collectorZone();
  right.classSelect()->setValue("3");
  // Card 4 is the sole card of class 3 on the right, so this swipe takes away the class that is
  // chosen there.
  made.swipeStack(right.findStack(4));
  EXPECT_FALSE(right.classSelect()->hasOption("3")) << "the class went with its last stack";
  EXPECT_EQ(right.classSelect()->value(), "3") << "the choice stays";
  EXPECT_TRUE(right.shownStacks().empty());
  zone.classSelect()->setValue("1");
  made.moveAllRight();
  // The local variable zone hides the helper of that name, hence the qualified call. The helper
  // lists the moved stacks even though the right zone still filters for class 3.
  EXPECT_EQ(OrganizerTest::zone(made.collectorZone()), (std::vector<std::string>{"1x1", "2x1"}))
      << "only the shown stacks move";
}

TEST_F(CardCollectionOrganizerTest, MoveAllIgnoresTheLimitsBeyondTheFirstCardAndLeavesDoneAlone) {
  CardCollectionOrganizer::Config config;
  config.disableDoneButton = true;
  // Four cards join one in a deck of 2 with two copies allowed, which gives 5 cards and four
  // copies of id 1, both past the limits.
  auto& made = make(join({cards(1, 3, "l"), cards(2, 1, "l")}), cards(1, 1, "r"), limits(2, 2), config);
  made.moveAllRight();
  EXPECT_EQ(zone(made.collectorZone()), (std::vector<std::string>{"1x4", "2x1"}));
  EXPECT_TRUE(made.dismissZone().stacks().empty());
  // The done button reacts to this mark, so it stays disabled after a move-all.
  EXPECT_FALSE(made.changed);
  EXPECT_TRUE(made.doneButton()->disabled());
  EXPECT_EQ(count(), "(5/2)");
}

TEST_F(CardCollectionOrganizerTest, DoneSendsBothZonesAndSavedFollowsTheReply) {
  CardCollectionOrganizer::Config config;
  config.saveParams = {{"heroId", 7}};
  int oks = 0, successes = 0, fails = 0;
  config.ok = [&] { ++oks; };
  config.events["success"] = {Callback([&] { ++successes; }), {}};
  config.events["fail"] = {Callback([&] { ++fails; }), {}};
  auto& made = make(cards(1, 2, "l"), cards(9, 1, "r"), limits(10, 0), config);
  // Without a change the ok callback still runs, which lets the owner close the organizer.
  made.done();
  EXPECT_EQ(oks, 1);
  EXPECT_TRUE(sentOf("play:saveCardCollection").empty()) << "nothing changed: nothing sent";
  made.swipeStack(leftStack(1));
  made.done();
  auto sent = sentOf("play:saveCardCollection");
  ASSERT_EQ(sent.size(), 1u);
  // The swipe takes the last card of the stack, so l1-1 goes right, behind r9-0, and l1-0 stays.
  // The save parameters share one object with both lists.
  EXPECT_EQ(sent.back().data, (Json{{"heroId", 7}, {"leftCards", {"l1-0"}}, {"cards", {"r9-0", "l1-1"}}}));
  EXPECT_FALSE(made.saved) << "not before the server took it";
  answer("play:saveCardCollection", false);
  EXPECT_EQ(fails, 1);
  EXPECT_FALSE(made.saved) << "a failed save is not saved";
  EXPECT_EQ(topMessage(), ClipUtil::languageText("collect_cards_save_failiure"));
  closeBoxes();
  // The failed save left the change mark set, so the same cards can be sent again without another
  // swipe.
  made.done();
  answer("play:saveCardCollection", true, {{"cards", 2}});
  EXPECT_EQ(successes, 1);
  EXPECT_TRUE(made.saved);
  // One for each of the three done() calls, whatever the server answered.
  EXPECT_EQ(oks, 3);
}

}  // namespace
}  // namespace qv::test
