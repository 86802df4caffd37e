/*
 * Plays whole collision displays on the fixture's virtual clock and checks what stands on the
 * stage at given milliseconds. Most tests start a display through the fixture's run, step time
 * with advanceMs and then read the sprites, avatars and effects back from the display, while
 * closes_ counts the finished ones. Sum line values show how far the sequence has come: attributes
 * fill the lines, the merge takes resistance off damage, and the damage step moves the rest to the
 * other side. The times assume the step lengths summed in the whole-display test, so changing one
 * step's length shifts the checks after it.
 */
#include "threeD/collision/CardCollision.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "game/manager/BattleViews.h"
#include "game/service/Play.h"
#include "threeD/collision/AttributeEffect.h"
#include "threeD/collision/CollisionFixture.h"
#include "threeD/collision/ComboEffect.h"
#include "threeD/collision/HeroCollisionAvatar.h"
#include "threeD/collision/HeroCollisionSumLine.h"

namespace qv {
namespace {

// At half scale a card is 165 by 225. Four cards with gaps of 10 need 690 of the 780 units between
// the margins, so the gap stays 10. Five need 825 without gaps, so the gap becomes (780 - 825) / 4
// = -11.25. Vertically the space left by two rows is split in three: (1000 - 900) / 3 at full
// size, (480 - 450) / 3 = 10 at half size.
TEST(CollisionRows, CardsShrinkToHalfSizeAndThenOverlap) {
  struct Case {
    double width, height;
    std::size_t n;
    double scale, space, opponentTop, heroTop;
  };
  const Case cases[] = {
      {800, 480, 4, 0.5, 10, 10, 245},
      {800, 480, 1, 0.5, 10, 10, 245},
      {800, 480, 5, 0.5, -11.25, 10, 245},
      {2000, 1000, 2, 1, 10, 100.0 / 3, 2 * 100.0 / 3 + 450},
  };
  for (const Case& c : cases) {
    const auto rows = CollisionRows::fit(c.width, c.height, c.n);
    EXPECT_DOUBLE_EQ(rows.cardScale, c.scale) << c.n;
    EXPECT_DOUBLE_EQ(rows.cardSpace, c.space) << c.n;
    EXPECT_DOUBLE_EQ(rows.opponentTop, c.opponentTop) << c.n;
    EXPECT_DOUBLE_EQ(rows.heroTop, c.heroTop) << c.n;
  }
  // The outer cards of an overlapping row keep 10 units from the edges.
  const auto rows = CollisionRows::fit(800, 480, 5);
  // The fifth card starts at 10 + 4 * (165 - 11.25) = 625 and ends at 790.
  EXPECT_DOUBLE_EQ(rows.left(800, 5, 0), 10);
  EXPECT_DOUBLE_EQ(rows.left(800, 5, 4) + rows.cardWidth, 790);
}

class CardCollisionTest : public test::CollisionFixture {
 protected:
  // Worked through: the hero's 5 damage less the opponent's 2 resistance passes as 3, and the
  // opponent's 3 damage meets no resistance, so both sides end with 3 taken.
  CollisionCards duel() {
    return {{card("h1", {{"damage", 5}})}, {card("o1", {{"damage", 3}, {"absorb", 2}})}};
  }
  // Counts effects that have started. A finished effect is destroyed but stays in the list, so it
  // has to count too or the number would fall as the chain moves on.
  int rendered(const std::shared_ptr<CardCollision>& display) {
    int count = 0;
    for (const auto& effect : display->attributeEffects()) count += effect->rendered() || effect->destroyed();
    return count;
  }
  // Gives -1 both for a missing avatar and for a missing line, which keeps "no line" apart from a
  // line that shows 0.
  static int line(const std::shared_ptr<HeroCollisionAvatar>& avatar, const char* name) {
    auto sum = avatar ? avatar->getSumLine(name) : nullptr;
    return sum ? sum->value() : -1;
  }
};

TEST_F(CardCollisionTest, EachStepStartsOnTime) {
  auto display = run(duel());
  // Looked up on each call, because the avatars do not exist until the cards have flown in; before
  // that the slot is null.
  auto hero = [&] { return display->heroAvatars()[0]; };
  auto opponent = [&] { return display->heroAvatars()[1]; };
  struct Check {
    int ms;
    const char* what;
    std::function<bool()> holds;
  };
  // Times count from the start of the display and must ascend, since the clock only moves forward
  // by the difference to the row before.
  const Check checks[] = {
      {400, "backdrop still fading in, no card yet", [&] { return display->cardSprites().empty(); }},
      {550, "both cards laid out", [&] { return display->cardSprites().size() == 2; }},
      {1000, "cards still flying in", [&] { return hero() == nullptr; }},
      {1250, "avatars made", [&] { return hero() && opponent(); }},
      {1900, "avatars at the screen's edges",
       [&] {
         return hero()->x() == 0 &&
                opponent()->x() == context().stageWidth() - HeroCollisionAvatar::kFrameWidth;
       }},
      {3050, "no attribute before the skills' second", [&] { return rendered(display) == 0; }},
      {3300, "first attribute", [&] { return rendered(display) == 1 && line(hero(), "damage") == 5; }},
      {3800, "second attribute",
       [&] { return rendered(display) == 2 && line(opponent(), "resistance") == 2; }},
      {4300, "third attribute", [&] { return rendered(display) == 3 && line(opponent(), "damage") == 3; }},
      {6000, "resistance arc still running", [&] { return line(hero(), "damage") == 5; }},
      {6400, "resistance taken off the damage", [&] { return line(hero(), "damage") == 3; }},
      {7500, "damage not passed yet", [&] { return line(hero(), "damage") == 3; }},
      {7850, "damage on its way", [&] { return line(hero(), "damage") == -1; }},
      {8500, "damage arriving", [&] { return line(opponent(), "self_damage") == 0; }},
      {8850, "damage taken",
       [&] { return line(opponent(), "self_damage") == 3 && line(hero(), "self_damage") == 3; }},
      {11000, "holding the outcome", [&] { return !display->collisionClosed(); }},
      {11350, "closing", [&] { return display->collisionClosed() && closes_ == 0; }},
      {12500, "closed once", [&] { return closes_ == 1; }},
  };
  int now = 0;
  for (const Check& check : checks) {
    advanceMs(check.ms - now);
    now = check.ms;
    EXPECT_TRUE(check.holds()) << check.ms << " ms: " << check.what << " (attributes shown "
                               << rendered(display) << ", damage " << line(hero(), "damage") << " / "
                               << line(opponent(), "damage") << ", resistance "
                               << line(opponent(), "resistance") << ", damage taken "
                               << line(hero(), "self_damage") << " / " << line(opponent(), "self_damage")
                               << ")";
  }
}

// The display takes the sum of its steps and no more, however many cards and attributes: the
// fade-in, a card flying in every 0.3 s, the avatars' slide, the skills' second and a half, half a
// second an attribute, the absorb and damage steps, the 2 s hold, the slide-out and the fade-out.
TEST_F(CardCollisionTest, TheWholeDisplayTakesTheSumOfItsStepsAndNoMore) {
  // For one card a side with absorb, 2 cards and 3 attributes give 12100 ms. A lone hero card
  // gives 9300 ms, having one card, one attribute and no absorb step.
  struct Case {
    int heroCards, opponentCards;
    bool absorbs;
  };
  const Case cases[] = {{1, 1, true}, {1, 0, false}, {4, 4, true}, {5, 3, false}};
  for (const Case& c : cases) {
    CollisionCards cards;
    for (int i = 0; i < c.heroCards; ++i)
      cards.hero.push_back(card("h" + std::to_string(i), {{"damage", 2}}));
    for (int i = 0; i < c.opponentCards; ++i)
      cards.opponent.push_back(card("o" + std::to_string(i),
                                    c.absorbs ? Json{{"damage", 1}, {"absorb", 1}} : Json{{"damage", 1}}));
    const int shown = c.heroCards + c.opponentCards;
    // An absorbing opponent card carries two attributes, damage and absorb, and each takes its own
    // half second in the chain.
    const int attributes = c.heroCards + c.opponentCards * (c.absorbs ? 2 : 1);
    const int sum = 450 + 300 * shown + 550 + 1500 + 500 * attributes + 500 + (c.absorbs ? 1500 : 0) + 1000 +
                    1500 + 2000 + 550 + 450;
    closes_ = 0;
    run(std::move(cards));
    int elapsed = 0;
    // The limit ends the loop if the display never closes. It must stay above the longest sum,
    // 18400 ms for four cards a side with absorb.
    while (closes_ == 0 && elapsed < 30000) {
      advanceMs(50);
      elapsed += 50;
    }
    EXPECT_NEAR(elapsed, sum, 300) << c.heroCards << " against " << c.opponentCards << " cards, "
                                   << attributes << " attributes";
  }
}

TEST_F(CardCollisionTest, AClickClosesAtAnyStepAndOnCloseRunsOnce) {
  // The moments fall in different steps: the backdrop's fade-in, the cards' flight, the avatars'
  // slide, the attribute chain, the resistance step and the final hold.
  for (int at : {200, 800, 1400, 3500, 6000, 10000}) {
    closes_ = 0;
    auto display = run(duel());
    advanceMs(at);
    click(display);
    EXPECT_TRUE(display->collisionClosed()) << at;
    // The click destroys the effects at once, ahead of the fade-out, so this is checked before the
    // clock moves.
    for (const auto& effect : display->attributeEffects()) EXPECT_TRUE(effect->destroyed()) << at;
    const auto effects = display->attributeEffects().size();
    const int shown = rendered(display);
    advanceMs(400);  // still fading out: nothing more started
    EXPECT_EQ(display->attributeEffects().size(), effects) << at;
    EXPECT_EQ(rendered(display), shown) << at;
    advanceMs(2600);
    EXPECT_EQ(closes_, 1) << at;
    // A click on a display that has already closed must neither call onClose again nor play a
    // sound.
    click(display);
    advanceMs(1000);
    EXPECT_EQ(closes_, 1) << at;
  }
  // Two clicks in each of six rounds, but only the first of each pair makes a sound.
  EXPECT_EQ(context().clickSounds(), 6);
}

TEST_F(CardCollisionTest, TheBattleEndClosesOnlyTheLatestDisplay) {
  auto first = run(duel());
  auto second = run(duel());
  advanceMs(2000);
  // The static close reaches the display started last. The first one plays on to its own end,
  // which is why closes_ still reaches 2.
  CardCollision::close();
  EXPECT_FALSE(first->collisionClosed());
  EXPECT_TRUE(second->collisionClosed());
  advanceMs(15000);
  EXPECT_EQ(closes_, 2);
}

TEST_F(CardCollisionTest, TutorialTipsHoldTheDisplayOnlyWhenQueued) {
  manager_->switches.tutorialCollisionTips = true;
  manager_->switches.tutorialComboTips = true;
  struct Case {
    bool queued;
    int closesAfterSequence;
  };
  // The tip request's return value decides: false means nothing will call back, so the display
  // goes on by itself; true makes it wait until the closed callback runs.
  for (const Case c : {Case{false, 1}, Case{true, 0}}) {
    closes_ = 0;
    std::vector<std::string> asked;
    std::vector<std::function<void()>> pending;
    auto display =
        run(duel(), nullptr, [&](const std::string& code, const std::string&, std::function<void()> closed) {
          asked.push_back(code);
          // The callback is kept only when the tip counts as queued, standing in for a player who
          // has yet to close it.
          if (c.queued) pending.push_back(std::move(closed));
          return c.queued;
        });
    click(display);  // the tutorial overlay ignores clicks
    EXPECT_FALSE(display->collisionClosed());
    advanceMs(15000);
    EXPECT_EQ(closes_, c.closesAfterSequence) << c.queued;
    if (!c.queued) {
      EXPECT_EQ(asked, (std::vector<std::string>{CardCollision::kComboTip, CardCollision::kSumsTip,
                                                 CardCollision::kMergeTip}));
      continue;
    }
    // Each closed tip lets the next step run; the last one closes without the 2 s pause.
    ASSERT_EQ(asked, std::vector<std::string>{CardCollision::kComboTip});
    pending.back()();
    advanceMs(100);
    ASSERT_EQ(asked.back(), CardCollision::kSumsTip);
    pending.back()();
    // The merge tip comes only after the resistance and damage steps have run, so this wait is
    // much longer than the one before.
    advanceMs(5000);
    ASSERT_EQ(asked.back(), CardCollision::kMergeTip);
    EXPECT_FALSE(display->collisionClosed());
    pending.back()();
    EXPECT_TRUE(display->collisionClosed());
    advanceMs(1500);
    EXPECT_EQ(closes_, 1);
  }
}

// With animations off the cards are there at full alpha within 50 ms and the avatars 100 ms later.
// The first attribute shows by 1650 ms and gives way to the second by 2150 ms.
TEST_F(CardCollisionTest, WithoutAnimationsEveryFrameShowsHalfASecondAndTheNextFollows) {
  context().setAllowUIAnimations(false);
  auto display = run(duel());
  advanceMs(50);
  ASSERT_EQ(display->cardSprites().size(), 2u);
  EXPECT_DOUBLE_EQ(display->cardSprites()[0]->alpha(), 1);
  advanceMs(100);
  ASSERT_TRUE(display->heroAvatars()[0]);
  // Opened at once; skills 0.5 s later, attributes 1 s after that.
  advanceMs(1500);
  ASSERT_EQ(rendered(display), 1);
  const auto first = display->attributeEffects()[0];
  EXPECT_DOUBLE_EQ(first->frame()->alpha(), 1);
  advanceMs(500);
  EXPECT_TRUE(first->destroyed());
  EXPECT_EQ(rendered(display), 2);
  advanceMs(15000);
  EXPECT_EQ(closes_, 1);
}

TEST_F(CardCollisionTest, UnknownCombosAreReportedAndSkipped) {
  // The first entry names an effect that does not exist and the second names none. Only the third
  // becomes an effect, and its 4 damage joins the card's 5 to make 9.
  const Json combos = Json::array({{{"effect", "ComboNope"}, {"name", "Nope"}, {"cardUids", {"h1"}}},
                                   {{"name", "Nameless"}, {"cardUids", {"h1"}}},
                                   {{"effect", "ComboRed"},
                                    {"name", "Red"},
                                    {"code", "red"},
                                    {"cardUids", {"h1"}},
                                    {"attributes", {{"damage", 4}}}}});
  auto display = run(duel(), combos);
  advanceMs(4800);  // the attribute chain has ended
  ASSERT_EQ(display->comboEffects().size(), 1u);
  EXPECT_TRUE(display->comboEffects()[0]->rendered());
  EXPECT_EQ(line(display->heroAvatars()[0], "damage"), 9);
  advanceMs(4000);  // the combo hands on 4 s after it started
  EXPECT_TRUE(display->comboEffects()[0]->destroyed());
  advanceMs(15000);
  EXPECT_EQ(closes_, 1);
}

TEST_F(CardCollisionTest, WithoutACombosEffectTheMergeWaitsHalfASecond) {
  context().setAllowUIAnimations(false);
  // A pending heal on an empty line is dropped at the merge, so the line shows when it ran.
  struct Case {
    Json combos;
    int stillThereMs, goneMs;
  };
  // Null combos let the merge follow the attribute chain directly. An array, even an empty one or
  // one without a usable effect, puts it 500 ms later, so both bounds move by 500.
  const Case cases[] = {{nullptr, 2450, 2650},
                        {Json::array(), 2950, 3150},
                        {Json::array({{{"name", "Nameless"}}}), 2950, 3150}};
  for (const Case& c : cases) {
    auto display = run({{card("h1", {{"damage", 5}, {"heal", 4}})}, {}}, c.combos);
    advanceMs(c.stillThereMs);
    EXPECT_TRUE(display->heroAvatars()[0]->getSumLine("heal")) << c.combos.dump();
    advanceMs(c.goneMs - c.stillThereMs);
    EXPECT_FALSE(display->heroAvatars()[0]->getSumLine("heal")) << c.combos.dump();
    EXPECT_TRUE(display->comboEffects().empty());
    // Closes this display early so that it is gone before the next case starts its own.
    click(display);
    advanceMs(2000);
  }
}

// The table hands its zones' cards to the display when the server's collision arrives; the
// display's close is the table's cue to answer, once.
TEST_F(CardCollisionTest, TheTablesCollisionPlaysAndClosesOnceWhenTheDisplayHasClosed) {
  const auto& run = BattleViews::hooks().openCollisionDisplay;
  ASSERT_TRUE(run);
  for (bool withCards : {false, true}) {
    int closed = 0;
    // Without cards no display opens, yet the close callback must still run once, or the table
    // would wait for it forever.
    run(withCards ? duel() : CollisionCards{}, nullptr, [&] { ++closed; });
    advanceMs(100);
    EXPECT_EQ(CardCollision::running() != nullptr, withCards);
    advanceMs(15000);
    EXPECT_EQ(closed, 1) << withCards;
  }
}

}  // namespace
}  // namespace qv
