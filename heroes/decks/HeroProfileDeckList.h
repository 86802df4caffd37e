#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "ui/layout/MatrixLayout.h"

namespace qv {

class AddCollectorDeckButton;
class CollectorDeckButton;
class Hero;

// The deck tab's grid of the hero profile: every deck of the hero (rename, edit and remove on
// each) and the tile that buys another. A tap makes a deck the active one; a made or removed deck
// is announced with the server's answer so the profile can build the grid anew.
class HeroProfileDeckList : public MatrixLayout {
 public:
  struct Events {
    std::function<void(const Json& data)> deckPurchased;  // a deck was made or removed
    std::function<void(CollectorDeckButton&)> deckEdit;
    std::function<void()> deckRename;
  };
  struct Config : MatrixLayout::Config {
    std::shared_ptr<Hero> hero;
    Json decksData;
    int newDeckPrice = 0;
    Events deckEvents;
  };

  static std::shared_ptr<HeroProfileDeckList> create(const Config& config);
  ~HeroProfileDeckList() override;

  const std::vector<std::shared_ptr<CollectorDeckButton>>& deckButtons() const { return deckButtons_; }
  const std::shared_ptr<AddCollectorDeckButton>& addButton() const { return addButton_; }
  // The lit deck, or none.
  std::shared_ptr<CollectorDeckButton> selectedDeck() const;

 protected:
  HeroProfileDeckList() = default;
  void configure(const Config& config);
  void teardown() override;

 private:
  void onDeckClick(CollectorDeckButton& button);
  void relight();
  // "hero:createDeck" and "hero:removeDeck" under the shared progress window.
  void changeDecks(const std::string& action, const Json& params);

  std::shared_ptr<Hero> hero_;
  Events events_;
  std::vector<std::shared_ptr<CollectorDeckButton>> deckButtons_;
  std::shared_ptr<AddCollectorDeckButton> addButton_;
};

}  // namespace qv
