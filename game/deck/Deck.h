#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/event/EventDispatcher.h"
#include "platform/value/Json.h"

namespace qv {

class Card;

// An ordered pile of cards, the top first, with two display states: locked (no draw) and
// highlighted (inviting a draw), which exclude each other. The deck shares its cards: a drawn card
// lives on in whatever shows it, and the result window and the collecting page may read the decks
// after the table has gone.
class Deck : public EventDispatcher, public std::enable_shared_from_this<Deck> {
 public:
  explicit Deck(const Json& cardsData = Json());
  ~Deck() override;

  // Every assignment is announced, even one that changes nothing.
  virtual void setLocked(bool locked);
  bool locked() const { return locked_; }
  virtual void setHighlighted(bool highlighted);
  bool highlighted() const { return highlighted_; }

  // One new card per entry, appended in order.
  virtual void fillDeck(const Json& cardsData);
  virtual int deckSize() const { return static_cast<int>(cards_.size()); }
  // Announces the draw, then hands the top card on; false (and nothing announced) when locked
  // or empty.
  virtual bool drawCard();
  virtual void pushCard(const std::shared_ptr<Card>& card);
  // The top card leaves the pile unseen (an opponent's draw).
  virtual void throwCard();
  virtual void destroy();

  std::vector<std::string> getArtUrls() const;
  std::vector<std::string> getCodes() const;
  const std::vector<std::shared_ptr<Card>>& cards() const { return cards_; }

 protected:
  virtual void createCard();
  virtual void cardReady(const std::shared_ptr<Card>& card);

  std::vector<std::shared_ptr<Card>> cards_;

 private:
  bool locked_ = false;
  bool highlighted_ = false;
};

}  // namespace qv
