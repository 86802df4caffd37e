#pragma once

#include <memory>
#include <optional>
#include <string>

#include "ui/panel/Panel.h"

namespace qv {

class Card;
class LoadingPanel;
class MovieClip;

// One reward of a tournament place, 100 by 104: gold, credits or a card class on the drawn tile
// (frames 1 to 3 with the `amount` text), or a card, whose face shows once its picture is loaded
// and opens the card's close-up when tapped.
class TournamentRewardItem : public Panel {
 public:
  static constexpr const char* kSkin = "TournamentRewardItem";
  static constexpr double kWidth = 100;
  static constexpr double kHeight = 104;
  static constexpr double kCardHeight = 100;
  static constexpr double kCardX = 12;

  struct Config : Panel::Config {
    std::optional<int> gold;
    std::optional<int> credits;
    std::string cardClass;
    std::shared_ptr<Card> card;
  };

  static std::shared_ptr<TournamentRewardItem> create(const Config& config);

  // 1 gold, 2 credits, 3 card class; 0 for a card tile or an empty one.
  int frame() const { return frame_; }
  std::string amountText() const;
  const std::shared_ptr<LoadingPanel>& cardHolder() const { return cardHolder_; }
  double width() const override { return kWidth; }
  double height() const override { return kHeight; }
  void render() override;

 protected:
  TournamentRewardItem() = default;
  void configure(const Config& config);
  void teardown() override;

 private:
  void showCard();

  std::shared_ptr<MovieClip> skin_;
  std::shared_ptr<Card> card_;
  std::shared_ptr<LoadingPanel> cardHolder_;
  int frame_ = 0;
  bool cardAsked_ = false;
};

}  // namespace qv
