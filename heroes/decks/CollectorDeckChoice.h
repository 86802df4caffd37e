#pragma once

#include <functional>
#include <memory>
#include <vector>

namespace qv {

class CollectorDeckButton;
class Hero;

// What the deck grid and the deck select box share: lighting the hero's active deck, and making
// a tapped deck the active one at once, sent as "hero.setCollectorDeck". A refused choice gives
// the hero back its previous deck, relights the buttons still shown and warns.
class CollectorDeckChoice {
 public:
  CollectorDeckChoice() = delete;

  // Every button dark, then the one of the hero's active deck lit (none when none matches).
  static void light(const std::vector<std::shared_ptr<CollectorDeckButton>>& buttons, const Hero& hero);
  // relight runs after a refusal, when the buttons may already be gone.
  static void choose(const std::shared_ptr<Hero>& hero, const CollectorDeckButton& tapped,
                     const std::vector<std::shared_ptr<CollectorDeckButton>>& buttons,
                     std::function<void()> relight);
};

}  // namespace qv
