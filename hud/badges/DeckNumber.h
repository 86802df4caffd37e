#pragma once

#include <memory>
#include <string>

#include "hud/badges/CardNumber.h"
#include "platform/event/Subscription.h"

namespace qv {

class Deck;
class Deck3D;

// The count of a pile on the table ("12/30" with a maximum), following the game deck behind it: it
// counts again whenever a card is drawn from or pushed onto that deck. It never flies changes.
// Without a maximum it takes the deck's size at its making (when above 0).
class DeckNumber : public CardNumber {
 public:
  struct Config : CardNumber::Config {
    std::shared_ptr<Deck3D> deck;
    std::shared_ptr<Deck> gameDeck;  // none: the battle's deck behind the pile, by its name
  };

  static std::shared_ptr<DeckNumber> create(const Config& config);
  // The battle's game deck that a pile of the table shows, by the pile's name; none for the others.
  static std::shared_ptr<Deck> gameDeckOf(const std::string& pileName);

  void render() override;
  const std::shared_ptr<Deck3D>& deck() const { return deck_; }
  const std::shared_ptr<Deck>& gameDeck() const { return gameDeck_; }

 protected:
  DeckNumber() = default;
  void configure(const Config& config);
  void teardown() override;

 private:
  int count() const;
  void recount();

  std::shared_ptr<Deck3D> deck_;
  std::shared_ptr<Deck> gameDeck_;
  Subscription ready_;
  Subscription pushed_;
};

}  // namespace qv
