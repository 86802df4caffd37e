#pragma once

#include <map>
#include <memory>
#include <variant>
#include <vector>

#include "platform/value/Json.h"
#include "ui/panel/Panel.h"

namespace qv {

class Hero;
class ProgressWindow;
class Sprite;
class TournamentBracket;
class TournamentBracketHero;

// The bracket of one level category ("play.tournament:getTournamentBrackets"): one column per
// stage, 180 apart by the stage's number, each match a box (a lone hero a hero box), the columns
// centred on the tallest. Every avatar is loaded before the first box is drawn.
class TournamentBracketPanel : public Panel {
 public:
  static constexpr const char* kCall = "play.tournament:getTournamentBrackets";
  static constexpr double kStageStep = 180;
  static constexpr double kBoxGap = 20;
  static constexpr double kLoneHeroX = 7;

  struct Config : Panel::Config {
    int tournamentId = 0;
    int levelCategoryId = 0;
  };
  using Box = std::variant<std::unique_ptr<TournamentBracket>, std::unique_ptr<TournamentBracketHero>>;

  static std::shared_ptr<TournamentBracketPanel> create(const Config& config);
  ~TournamentBracketPanel() override;

  // Draws a reply whose avatars are loaded.
  void draw(const Json& reply);
  const std::vector<std::shared_ptr<Sprite>>& columns() const { return columns_; }
  const std::vector<Box>& brackets() const { return brackets_; }
  void render() override;
  double width() const override { return drawnWidth_; }
  double height() const override { return drawnHeight_; }

 protected:
  TournamentBracketPanel() = default;
  void configure(const Config& config);
  void teardown() override;

 private:
  void load();
  void loaded(const Json& reply);
  void closeProgress();

  int tournamentId_ = 0;
  int levelCategoryId_ = 0;
  bool asked_ = false;
  std::shared_ptr<ProgressWindow> progress_;
  std::vector<std::shared_ptr<Hero>> heroes_;
  std::map<int, std::shared_ptr<Hero>> heroMap_;
  std::vector<std::shared_ptr<Sprite>> columns_;
  std::vector<Box> brackets_;
  std::shared_ptr<Sprite> drawing_;
  double drawnWidth_ = 0, drawnHeight_ = 0;
};

}  // namespace qv
