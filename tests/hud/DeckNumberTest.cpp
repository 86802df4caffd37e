#include "hud/badges/DeckNumber.h"

#include <gtest/gtest.h>

#include "HudBattleFixture.h"
#include "game/card/Card.h"
#include "game/deck/Deck.h"
#include "threeD/table/objects/Deck3D.h"

namespace qv {
namespace {

class DeckNumberTest : public test::HudBattleTest {
 protected:
  static Json rows(int count) {
    Json cards = Json::array();
    for (int i = 1; i <= count; ++i)
      cards.push_back({{"id", i}, {"uid", "u" + std::to_string(i)}, {"code", "c"}});
    return cards;
  }
};

TEST_F(DeckNumberTest, ThePilesBadgesCountTheirGameDecksAndNeverFly) {
  startBattle();
  struct Case {
    const char* pile;
    int cards;
    int maximum;
    const char* first;         // after the render; "" while hidden
    const char* afterDraw;     // one card drawn (or, from an empty pile, nothing)
    const char* afterTwoPush;  // two cards pushed onto it then
  };
  const Case cases[] = {
      {"heroCollectorDeck", 3, 30, "3/30", "2/30", "4/30"},  // the cards left of the hero's deck size
      {"heroPlayDeck", 2, 0, "2/2", "1/2", "3/2"},           // no maximum: the size at its making
      {"heroPlayDeck", 0, 0, "", "", "2"},                   // nothing at its making: the count alone
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.pile) + " " + std::to_string(c.cards));
    auto game = std::make_shared<Deck>(rows(c.cards));
    (std::string(c.pile) == "heroCollectorDeck" ? manager->decks().heroCollectorDeck
                                                : manager->decks().heroPlayedDeck) = game;
    Deck3D::Config pileConfig;
    pileConfig.name = c.pile;
    auto pile = Deck3D::create(pileConfig);
    auto made = NumberBadge::make({.target = pile, .value = 99, .maximum = c.maximum});
    auto badge = std::dynamic_pointer_cast<DeckNumber>(made);
    ASSERT_TRUE(badge) << "a pile gets the deck badge";
    EXPECT_EQ(badge->gameDeck(), game);
    badge->render();
    advanceMs(1000);
    auto shown = [&] { return badge->hidden() ? std::string() : badge->text(); };
    EXPECT_EQ(shown(), c.first);
    game->drawCard();
    advanceMs(1000);
    EXPECT_EQ(shown(), c.afterDraw);
    game->pushCard(std::make_shared<Card>(rows(1)[0]));
    game->pushCard(std::make_shared<Card>(rows(1)[0]));
    advanceMs(1000);
    EXPECT_EQ(shown(), c.afterTwoPush);
    EXPECT_EQ(badge->lastFlown(), 0) << "a deck badge never flies";
    badge->close();
    advanceMs(1000);
    EXPECT_TRUE(badge->destroyed());
    game->pushCard(std::make_shared<Card>(rows(1)[0]));  // a closed badge no longer listens
    pile->destroy();
  }
}

}  // namespace
}  // namespace qv
