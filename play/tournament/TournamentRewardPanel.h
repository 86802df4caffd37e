#pragma once

#include <memory>
#include <vector>

#include "platform/value/Json.h"
#include "ui/panel/Panel.h"

namespace qv {

class Hero;
class MatrixLayout;
class MovieClip;
class ProgressWindow;
class TextField;
class TournamentBracketHero;
class TournamentRewardItem;

// One rewarded place of a level category: the place and its word, the first winner's hero box
// once there is a winner, and the reward tiles (gold, credits, card classes, cards) in a matrix
// beside them.
class TournamentRewardPanel : public Panel {
 public:
  static constexpr const char* kSkin = "TournamentRewardPanel";
  static constexpr double kWinnerWidth = 160;  // the hero box and a gap
  static constexpr double kTop = 10;
  static constexpr double kDrawnHeight = 124;  // the skin's, before the row is sized

  struct Config : Panel::Config {
    Json reward;
  };

  static std::shared_ptr<TournamentRewardPanel> create(const Config& config);
  ~TournamentRewardPanel() override;

  const std::vector<std::shared_ptr<TournamentRewardItem>>& tiles() const { return tiles_; }
  const std::vector<std::shared_ptr<Hero>>& winners() const { return winners_; }
  const std::unique_ptr<TournamentBracketHero>& winnerBox() const { return winnerBox_; }
  const std::shared_ptr<MatrixLayout>& matrix() const { return matrix_; }
  // Where the tiles begin: after the place word, and after the winner's box when there is one.
  double tilesLeft() const;
  double height() const override;
  void doSize() override;
  void render() override;

 protected:
  TournamentRewardPanel() = default;
  void configure(const Config& config);
  void teardown() override;

 private:
  void makeTiles(const Json& reward);
  double placeWordRight() const;
  void showWinner();
  void closeProgress();

  std::shared_ptr<MovieClip> skin_;
  std::shared_ptr<TextField> place_, placeWord_;
  std::shared_ptr<MatrixLayout> matrix_;
  std::vector<std::shared_ptr<TournamentRewardItem>> tiles_;
  std::vector<std::shared_ptr<Hero>> winners_;
  std::unique_ptr<TournamentBracketHero> winnerBox_;
  std::shared_ptr<ProgressWindow> progress_;
  bool winnerAsked_ = false;
  double rowHeight_ = kDrawnHeight;
};

}  // namespace qv
