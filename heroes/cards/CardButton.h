#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/value/Json.h"
#include "ui/content/ImagePanel.h"

namespace qv {

class Card;
class Shape;
class TextField;

// One card face standing for a stack of cards of one kind: the first card is shown, a count badge
// in the bottom-right corner tells how many when there are several. A tap opens the first card's
// close-up with its info mark. The face's pixels are the card cache's, shared with every other
// button showing the same card at the same size; a button never frees them.
class CardButton : public ImagePanel {
 public:
  struct Config : ImagePanel::Config {
    Json paramsList;  // card rows, each appended
    Json params;      // one card row, appended
    std::shared_ptr<Card> card;
    std::vector<std::shared_ptr<Card>> cards;  // the stack itself, replacing the keys above
    int maxLength = 0;                         // 0: no limit
    bool smooth = false;                       // fade in when first shown
    bool autoSize = false;                     // a third of the container's height
    std::string tip;
  };

  static std::shared_ptr<CardButton> create(const Config& config);

  std::shared_ptr<Card> card() const { return cards.empty() ? nullptr : cards.front(); }
  std::string cardName() const;
  bool canPush() const { return maxLength == 0 || static_cast<int>(cards.size()) < maxLength; }
  bool pushCard(const std::shared_ptr<Card>& card);
  std::shared_ptr<Card> pullCard();
  void removeCard(const Card& card);
  std::vector<std::string> getUids() const;
  void updateCount();

  void doSize() override;
  void render() override;
  const std::shared_ptr<TextField>& countField() const { return countField_; }
  const std::shared_ptr<Sprite>& cardSprite() const { return cardSprite_; }

  std::vector<std::shared_ptr<Card>> cards;
  int maxLength = 0;

 protected:
  CardButton() = default;
  void configure(const Config& config);
  void init() override;
  virtual void onCardClick();
  virtual void createCardBitmap();
  void teardown() override;

  std::shared_ptr<Sprite> cardSprite_;

 private:
  void placeBadge();

  std::shared_ptr<Sprite> badge_;
  std::shared_ptr<Shape> badgeBack_;
  std::shared_ptr<TextField> countField_;
  bool smooth_ = false;
  bool autoSize_ = false;
  std::string tip_;
};

}  // namespace qv
