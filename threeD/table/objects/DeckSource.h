#pragma once

#include <functional>
#include <memory>

namespace qv {

class Card;

// What a pile on the table needs of the game deck behind it: its count and states, a draw that
// answers with a ready card, and where played and thrown cards go. The battle's deck implements
// it; a pile listens through the three notices.
class DeckSource {
 public:
  struct Listeners {
    std::function<void(const std::shared_ptr<Card>&)> cardReady;
    std::function<void()> lockChange;
    std::function<void()> highlightChange;
  };

  virtual ~DeckSource() = default;
  virtual int deckSize() const = 0;
  virtual bool locked() const = 0;
  virtual bool highlighted() const = 0;
  // False when the deck refuses (no card to give now); true when cardReady follows, at once or
  // later.
  virtual bool drawCard() = 0;
  virtual void pushCard(const std::shared_ptr<Card>& card) = 0;
  // An opponent's draw: the first card is thrown away.
  virtual void throwFirstCard() = 0;
  // One set of listeners at a time; empty listeners unsubscribe.
  virtual void listen(Listeners listeners) = 0;
};

}  // namespace qv
