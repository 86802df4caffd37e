#pragma once

#include <memory>
#include <vector>

#include "platform/event/Subscription.h"
#include "threeD/table/objects/DeckSource.h"

namespace qv {

class Deck;

// A battle deck as a pile on the table sees it: its count, its lock and highlight, its draws and
// its pushed cards, with the deck's notices passed on.
class GameDeckSource : public DeckSource {
 public:
  explicit GameDeckSource(std::shared_ptr<Deck> deck);
  ~GameDeckSource() override;

  int deckSize() const override;
  bool locked() const override;
  bool highlighted() const override;
  bool drawCard() override;
  void pushCard(const std::shared_ptr<Card>& card) override;
  void throwFirstCard() override;
  void listen(Listeners listeners) override;

 private:
  std::shared_ptr<Deck> deck_;
  std::vector<Subscription> subscriptions_;
};

}  // namespace qv
