#pragma once

#include <memory>
#include <string>

#include "threeD/objects/BaseObject.h"
#include "threeD/table/TableRules.h"

namespace qv {

class Card3D;
class Deck3D;
class KeyboardEvent;
class TableScene;

// What the player does on the table: a deck click draws, a swipe moves a card between the hand
// and the zone of the phase, a click opens a close-up, hovering lifts a card and hints its move,
// and the hot keys do the same from the keyboard. Where a swipe sends a card is the battle
// manager's rule; the move is made on the table at once and then handed to the manager as a
// command, which applies it to the board, recounts the energy and reports it.
class TableInput {
 public:
  explicit TableInput(TableScene& table) : table_(table) {}

  // The reactions of every card that is or may turn face up.
  void addCardInteractionBehaviour(const std::shared_ptr<Card3D>& card);
  void addHeroCardBehaviour(const std::shared_ptr<Card3D>& card);
  void addDrawnCardBehaviour(const std::shared_ptr<Card3D>& card);

  void onDrawCard(const std::shared_ptr<Deck3D>& deck);
  void onCardDrawn(const std::shared_ptr<Deck3D>& deck, const std::shared_ptr<Card3D>& card);
  void onPlayCard(const std::shared_ptr<Card3D>& card);
  void onPlayHeroCard(const std::shared_ptr<Card3D>& card);
  void onPlayCardZoom(const std::shared_ptr<Card3D>& card);
  void onPlayCardRollOver(const std::shared_ptr<Card3D>& card);
  void onPlayCardRollOut(const std::shared_ptr<Card3D>& card);
  void onCardKey(const KeyboardEvent& event);
  // The same as a key release with that code.
  void pressKey(int keyCode, bool ctrl = false);

  // The phase the move rules apply now (Other outside the player's phases).
  MoveRules::Phase movePhase() const;
  static MoveRules::MoveCard describe(const Card3D& card, ZoneId zone);

 private:
  void addMoveBehaviour(const std::shared_ptr<Card3D>& card, BaseObject::Reaction swipe);
  // Moves a card of the player between two zones and reports it; false when the target refuses.
  bool move(const std::shared_ptr<Card3D>& card, ZoneId from, ZoneId to);
  void equip(const std::shared_ptr<Card3D>& card);
  void openCloseup(const std::shared_ptr<Card3D>& card, bool withInfo);

  TableScene& table_;
};

}  // namespace qv
