#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/value/Params.h"

namespace qv {

class Card;
class Component;

// What the card info window lists, made by the layers above the HUD at start-up: the catalog's
// attribute row and combo entry, and the card stack button that a combo entry shows its cards
// with. An empty hook makes nothing.
struct CardInfoRows {
  std::function<std::shared_ptr<Component>(const std::string& code, int value)> attributeRow;
  // The combo row under "combo", with "headingColor" and "descriptionColor".
  std::function<std::shared_ptr<Component>(const Params& config)> comboEntry;
  // A card's face of the given height that opens the card's close-up when tapped.
  std::function<std::shared_ptr<Component>(const std::shared_ptr<Card>& card, double height)> cardButton;

  static CardInfoRows& hooks();
};

}  // namespace qv
