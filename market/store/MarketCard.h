#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/value/Json.h"
#include "ui/content/ImagePanel.h"

namespace qv {

class Card;
class Sprite;

// A single card on sale: the card's face, 150 high (at most the grid's inner height) and as wide
// as the card's proportion gives. A press plays the click sound and hands the tile to the page
// (which explains the offer); a sideways swipe shows the card's close-up.
class MarketCard : public ImagePanel {
 public:
  using Press = std::function<void(MarketCard& tile)>;
  struct Config : ImagePanel::Config {
    Json row;  // service_code, price, card_id, cardData
    Press press;
    Press swiped;
  };

  static constexpr double kHeight = 150;

  static std::shared_ptr<MarketCard> create(const Config& config);

  std::string service_code;
  int price = 0;
  int card_id = 0;
  std::shared_ptr<Card> card;
  const std::shared_ptr<Sprite>& face() const { return face_; }

  // The card's close-up with its info, grown from the tile.
  void zoomCard();

  void doSize() override;
  void render() override;

 protected:
  MarketCard() = default;
  void configure(const Config& config);
  void teardown() override;

 private:
  std::shared_ptr<Sprite> face_;
};

}  // namespace qv
