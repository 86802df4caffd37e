#pragma once

#include <memory>

#include "ui/panel/Panel.h"

namespace qv {

class Card;
class Sprite;

// One demo card of the card help: its face, drawn to the width it is given at the card's
// proportion (cached by the card faces, never freed here).
class CardTextCard : public Panel {
 public:
  struct Config : Panel::Config {
    Json card;
  };

  static std::shared_ptr<CardTextCard> create(const Config& config);
  const std::shared_ptr<Card>& card() const { return card_; }

  void doSize() override;
  void render() override;

 protected:
  CardTextCard() = default;
  void configure(const Config& config);
  void teardown() override;

 private:
  std::shared_ptr<Card> card_;
  std::shared_ptr<Sprite> face_;
  double faceWidth_ = 0;
  bool artReady_ = false;
};

}  // namespace qv
