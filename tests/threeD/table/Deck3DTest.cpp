/*
 * Checks how a pile on the table follows the game deck behind it, in thickness, colour, draws and
 * pushes. A draw goes round in a circle: the pile asks its source, the source answers through the
 * listeners the pile registered, and the pile puts the record on a pooled card and passes it to
 * the callback given with the draw. The fake source answers inside the call unless holdAnswer is
 * set, so both prompt and late answers can be played. Listeners are called without a check, so a
 * pile must exist on a source before its lock or highlight is changed.
 */
#include "threeD/table/objects/Deck3D.h"

#include <gtest/gtest.h>

#include "game/card/Card.h"
#include "platform/gfx3d/Material.h"
#include "threeD/TableTest.h"
#include "threeD/table/furniture/Board.h"
#include "threeD/table/objects/DeckSource.h"

namespace qv {
namespace {

// A game deck held in the test's hands: it answers draws at once while it has cards.
class FakeDeck : public DeckSource {
 public:
  // A random deck reports 50 whatever it holds, so its pile never grows or shrinks.
  int deckSize() const override { return random ? 50 : int(cards.size()); }
  bool locked() const override { return locked_; }
  bool highlighted() const override { return highlighted_; }
  // The result says whether a card will come, not whether it has come: with holdAnswer set and
  // cards left it returns true and delivers nothing. Refused draws are counted too. The card
  // leaves the vector before the listener hears of it, so a size read in the callback no longer
  // includes it.
  bool drawCard() override {
    ++draws;
    if (cards.empty() || holdAnswer) return !cards.empty();
    auto card = cards.front();
    cards.erase(cards.begin());
    listeners.cardReady(card);
    return true;
  }
  void pushCard(const std::shared_ptr<Card>& card) override {
    if (!random) cards.push_back(card);
  }
  void throwFirstCard() override {
    if (!random && !cards.empty()) cards.erase(cards.begin());
  }
  void listen(Listeners l) override { listeners = std::move(l); }
  // Locked and highlighted exclude each other, so setting one clears the other. The fields are
  // written before the listeners run, so that the pile reads the finished state.
  void setLocked(bool value) {
    locked_ = value;
    if (value) highlighted_ = false;
    listeners.lockChange();
  }
  void setHighlighted(bool value) {
    highlighted_ = value;
    if (value) locked_ = false;
    // Highlighting may also have unlocked the deck, so both changes are announced, the lock first.
    listeners.lockChange();
    listeners.highlightChange();
  }

  std::vector<std::shared_ptr<Card>> cards;
  bool random = false, holdAnswer = false, locked_ = false, highlighted_ = false;
  int draws = 0;
  Listeners listeners;
};

std::shared_ptr<Card> record(int n) {
  return std::make_shared<Card>(Json{{"id", n}, {"uid", "u" + std::to_string(n)}, {"code", "c"}});
}

class Deck3DTest : public test::TableTest {
 protected:
  // Tests name just the fields they need. Without a deck, the pile takes its count from deckSize.
  struct Pile {
    std::string type;
    std::shared_ptr<DeckSource> deck;
    int deckSize = 0;
    double x = 0, z = 0;
  };
  std::shared_ptr<Deck3D> pile(const Pile& p) {
    Deck3D::Config config;
    config.cardPool = &pool;
    config.type = p.type;
    config.deck = p.deck;
    config.deckSize = p.deckSize;
    config.x = p.x;
    config.y = 505;
    config.z = p.z;
    auto deck = Deck3D::create(config);
    layer().add(deck);
    frame();
    return deck;
  }
  std::shared_ptr<FakeDeck> gameDeck(int count) {
    auto deck = std::make_shared<FakeDeck>();
    for (int i = 1; i <= count; ++i) deck->cards.push_back(record(i));
    return deck;
  }
  // Keeps the cards handed out, so a test can count the answers as well as look at them.
  Deck3D::CardReady collect() {
    return [this](const std::shared_ptr<Deck3D>&, const std::shared_ptr<Card3D>& card) {
      drawn.push_back(card);
    };
  }

  ObjectPool<Card3D> pool{[](const Params& config) { return Card3D::create(config); }};
  std::vector<std::shared_ptr<Card3D>> drawn;
};

TEST_F(Deck3DTest, TheBoxIsFourUnitsThickPerCardAndStandsOnThePile) {
  struct Case {
    int count;
    bool visible;
    double thickness, centre, drawHeight;
  };
  // The thickness is 4 per card plus 1, the centre is half of that above the base at 505, and
  // cards are drawn 10 above the centre. For 40 cards: 161, then 505 + 80.5 = 585.5, then 595.5.
  // An empty pile is hidden, and its three zeros are not compared.
  const Case cases[] = {
      {40, true, 161, 585.5, 595.5},
      {1, true, 5, 507.5, 517.5},
      {50, true, 201, 605.5, 615.5},
      {0, false, 0, 0, 0},
  };
  for (const auto& c : cases) {
    auto deck = pile({.deckSize = c.count});
    const auto& node = *deck->abstractObject3d();
    EXPECT_EQ(node.visible(), c.visible) << c.count;
    if (c.visible) {
      EXPECT_EQ(deck->boxHeight(), c.thickness) << c.count;
      EXPECT_EQ(node.position().y, c.centre) << c.count;
      EXPECT_EQ(deck->drawHeight(), c.drawHeight) << c.count;
    }
    deck->destroy();
  }
  auto random = gameDeck(0);
  random->random = true;
  // The vector is empty, yet the reported 50 cards give 4 * 50 + 1 = 201.
  EXPECT_EQ(pile({.type = "random", .deck = random})->boxHeight(), 201);
}

TEST_F(Deck3DTest, ADrawHandsOutOnePooledCardStartingOnThePile) {
  auto source = gameDeck(3);
  source->holdAnswer = true;  // the random deck answers later
  auto deck = pile({.type = "random", .deck = source});
  deck->drawCard(collect());
  deck->drawCard(collect());  // a second click while the first is pending
  // The second request stops at the pile and does not reach the source while the first is open.
  EXPECT_EQ(source->draws, 1);
  EXPECT_TRUE(deck->spinnerShown());
  // The test plays the late answer itself. The first record ends the wait; the second finds no
  // callback and must not take a card from the pool either, hence the single busy card below.
  deck->cardReady(record(9));
  deck->cardReady(record(10));  // nobody waits for this one
  ASSERT_EQ(drawn.size(), 1u);
  EXPECT_FALSE(deck->spinnerShown());
  EXPECT_EQ(pool.busyLength(), 1u);
  EXPECT_EQ(drawn[0]->name(), "u9");
}

TEST_F(Deck3DTest, ARefusedDrawEndsAndTheNextDrawAfterARefillWorks) {
  auto source = gameDeck(0);
  auto deck = pile({.type = "random", .deck = source});
  deck->drawCard(collect());
  // A refusal has to clear the pending draw, or the draw after the refill would be taken for a
  // repeated click and ignored.
  EXPECT_FALSE(deck->drawPending());
  EXPECT_FALSE(deck->spinnerShown());
  source->cards.push_back(record(1));
  deck->drawCard(collect());
  EXPECT_EQ(drawn.size(), 1u);
}

TEST_F(Deck3DTest, ALockedDeckDimsAndAHighlightedOnePulsesGreen) {
  auto source = gameDeck(5);
  auto deck = pile({.type = "collector", .deck = source});
  const Material::ColourTransform neutral{};
  const Material::ColourTransform dimmed{.redMultiplier = 0.6, .greenMultiplier = 0.5, .blueMultiplier = 0.5};
  source->setLocked(true);
  EXPECT_EQ(deck->deckMaterial()->colourTransform(), dimmed);
  EXPECT_EQ(deck->deckEdgeMaterial()->colourTransform(), dimmed);
  deck->drawCard(collect());
  EXPECT_EQ(source->draws, 0);  // a locked deck gives nothing

  // This also lifts the lock, so the edge returns to neutral while the pulse runs on the top
  // alone.
  source->setHighlighted(true);
  EXPECT_EQ(deck->deckEdgeMaterial()->colourTransform(), neutral);
  // One pulse takes 2400 ms: red falls to 0.6 in the first half and climbs back to 1 in the
  // second, while green stays at 1 throughout.
  advanceMs(1200);
  EXPECT_NEAR(deck->deckMaterial()->colourTransform().redMultiplier, 0.6, 1e-2);
  EXPECT_EQ(deck->deckMaterial()->colourTransform().greenMultiplier, 1);
  advanceMs(1200);
  EXPECT_NEAR(deck->deckMaterial()->colourTransform().redMultiplier, 1, 1e-2);  // and back
  source->setHighlighted(false);
  advanceMs(600);
  EXPECT_EQ(deck->deckMaterial()->colourTransform(), neutral);
  EXPECT_EQ(deck->deckEdgeMaterial()->colourTransform(), neutral);

  AppManager::settings().allow3DEffects = false;
  source->setHighlighted(true);
  // Without effects the colour is set at once and stands still, with red and blue held at 0.6. No
  // time is advanced before the check.
  const Material::ColourTransform green{.redMultiplier = 0.6, .blueMultiplier = 0.6};
  EXPECT_EQ(deck->deckMaterial()->colourTransform(), green);
}

TEST_F(Deck3DTest, APushedCardEndsOnThePileAndGoesBackToThePoolKeepingItsRecord) {
  // The board supplies the free container into which a pushed card is moved, so it has to exist
  // before any push.
  auto board = Board::create();
  layer().add(board);
  auto played = gameDeck(0);
  auto pilePlayed = pile({.deck = played, .x = 4000});
  auto random = gameDeck(0);
  random->random = true;
  auto pileRandom = pile({.type = "random", .deck = random, .x = -4000});
  // The played pile goes from nothing to one card, 4 + 1 = 5, while the random pile stays at 201
  // because its size is fixed.
  for (auto [deck, thickness] : {std::pair{pilePlayed, 5.0}, {pileRandom, 201.0}}) {
    auto held = record(3);
    auto card = pool.getItem({{"card", held}});
    layer().add(card);
    frame();
    deck->pushCard(card);
    // Checked before time passes: the card leaves its old parent at the start of the move, not at
    // its end.
    EXPECT_EQ(card->abstractObject3d()->parent(), Board::freeContainer());
    advanceMs(350);
    // Node positions are floats, so the pile's x is narrowed to compare exactly.
    EXPECT_EQ(card->abstractObject3d()->position().x, float(deck->x()));
    EXPECT_EQ(deck->boxHeight(), thickness);
    EXPECT_EQ(pool.busyLength(), 0u);
    // The pool takes back the card but must not destroy the record, which the played deck now
    // holds.
    EXPECT_FALSE(held->destroyed());
    EXPECT_FALSE(card->layer());
  }
  ASSERT_EQ(played->cards.size(), 1u);
  EXPECT_FALSE(played->cards[0]->destroyed());
}

TEST_F(Deck3DTest, AnOpponentsDrawStartsOnThePileAndTakesOneCardOff) {
  auto deck = pile({.deckSize = 10, .x = 2000, .z = 3000});
  // An opponent's card is unknown, so it has no record and shows its back.
  auto card = pool.getItem({{"facedown", true}});
  deck->simulateDrawCard(card);
  EXPECT_EQ(deck->deckSize(), 9);
  // Nine cards are left: 4 * 9 + 1 = 37.
  EXPECT_EQ(deck->boxHeight(), 37);
  // This is where the card is headed. Its first frame must still show it at the pile, or the draw
  // would seem to come from nowhere.
  card->setX(0);
  card->setY(505);
  layer().add(card);
  frame();
  EXPECT_EQ(card->abstractObject3d()->position().x, 2000);  // the move starts on the pile
  EXPECT_EQ(card->abstractObject3d()->position().z, 3000);
}

}  // namespace
}  // namespace qv
