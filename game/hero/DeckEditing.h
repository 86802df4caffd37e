#pragma once

#include <functional>
#include <memory>

namespace qv {

class Hero;
class HeroDeck;

// The editable collector deck chooser, which the hero screens install for the screens below them:
// edit fires with the deck whose edit control was pressed, after which the chooser closes.
struct DeckEditing {
  using Edit = std::function<void(const std::shared_ptr<HeroDeck>& deck)>;
  std::function<void(const std::shared_ptr<Hero>& hero, Edit edit)> open;

  static DeckEditing& hooks();
};

}  // namespace qv
