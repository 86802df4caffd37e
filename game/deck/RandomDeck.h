#pragma once

#include "game/deck/Deck.h"

namespace qv {

// The shared random pile. It always reads as 50 cards high, swallows pushed cards and ignores the
// opponent's draws; a draw made while it holds fewer than 10 cards first asks the server for more
// (one request per such draw, not merged), and the draw itself uses the cards at hand.
class RandomDeck : public Deck {
 public:
  static constexpr int kShownSize = 50;
  static constexpr int kRefillBelow = 10;
  static constexpr const char* kRefillCall = "play.loadRandomDeck";

  explicit RandomDeck(const Json& cardsData = Json()) : Deck(cardsData) {}

  int deckSize() const override { return kShownSize; }
  bool drawCard() override;
  void pushCard(const std::shared_ptr<Card>&) override {}
  void throwCard() override {}
  int cardsHeld() const { return static_cast<int>(cards_.size()); }

 private:
  void requestRefill();
};

}  // namespace qv
