#pragma once

#include <memory>

#include "platform/value/Json.h"

namespace qv {

class Card;
class MovieClip;

// Draws a card's face on the card front skin: the tinted cost badge and flag, name, class and hero
// lines, duration badge, description with the icon row's tips, art, frame and icon row. A texture
// face (options "texture") carries no description and an enlarged icon row.
class CardFace {
 public:
  static std::shared_ptr<MovieClip> draw(const Card& card, const Json& options);
  // The black outer glow of the face's inner card, blurred by the given amounts.
  static void setGlow(MovieClip& face, double blurX, double blurY);
};

}  // namespace qv
