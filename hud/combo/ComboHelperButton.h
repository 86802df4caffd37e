#pragma once

#include <memory>
#include <set>
#include <vector>

#include "platform/event/Subscription.h"
#include "platform/value/Json.h"
#include "ui/window/Window.h"

namespace qv {

class Animation;
class Card;

// A combo the player can form, offered at the right edge of the battle screen: the combo's card
// faces overlapping in a row, flattened once into one bitmap with a white glow. The open hints
// stand in one column above the middle of the stage; a tap fires the "click" callback with the
// hint. One hint per combo id; they are closed all together.
class ComboHelperButton : public Window {
 public:
  static constexpr int COMBO_CARD_WIDTH = 50;
  static constexpr int kMargin = 3;
  struct Config : Window::Config {
    Json combo;
    std::vector<std::shared_ptr<Card>> cards;
  };

  static int cardHeight();
  // None when a hint for the combo's id is open already.
  static std::shared_ptr<ComboHelperButton> create(const Config& config);
  static void closeAll();
  // The open hints, oldest first, as the window stack holds them.
  static std::vector<std::shared_ptr<ComboHelperButton>> openCombos();
  // The tops of a column of n hints.
  static std::vector<double> columnTops(int count, double stageHeight);

  bool hasCard(const Card& card);
  void doSize() override;
  void align();

  const Json& combo() const { return combo_; }
  const std::vector<std::shared_ptr<Card>>& cards() const { return cards_; }

 protected:
  ComboHelperButton() = default;
  void configure(const Config& config);
  void teardown() override;
  void killAlignAnimation();

 private:
  static int comboId(const Json& combo);

  Json combo_;
  std::vector<std::shared_ptr<Card>> cards_;
  std::optional<std::set<int>> cardIds_;
  std::shared_ptr<Animation> alignTimeline_;
  Subscription clicks_;
};

}  // namespace qv
