#pragma once

#include <memory>
#include <string>

#include "platform/value/Json.h"
#include "ui/panel/Panel.h"

namespace qv {

class Hero;
class MovieClip;

// A hero as the matchmaking pages show it before a battle: the avatar tile (name, character and
// level) at the left; at the right a column of the ranking figures (score, position with its rank
// star, wins, losses, drops) above the experience and its bar (full when the level has no span).
// Built once from the hero; a page that shows another hero builds a new panel.
class HeroPreviewOpponentPanel : public Panel {
 public:
  static constexpr const char* kSkin = "HeroPreviewOpponentPanel";
  static constexpr const char* kParts[] = {
      "avatar",         "rankStats.score",         "rankStats.position",
      "rankStats.wins", "rankStats.losses",        "rankStats.rank",
      "expDisplay.exp", "expDisplay.expNextLevel", "expDisplay.expProgress"};
  static constexpr double kColumnWidth = 130;
  static constexpr double kAvatarGap = 10;
  static constexpr double kBottomGap = 5;

  struct Config : Panel::Config {
    std::shared_ptr<Hero> hero;
    Json params;  // raw hero data, made into a record when no hero is given
  };

  static std::shared_ptr<HeroPreviewOpponentPanel> create(const Config& config);

  const std::shared_ptr<Hero>& hero() const { return hero_; }
  // The column at the right, the experience at its bottom, the avatar tile fitted to the rest.
  void doSize() override;
  double experienceShown() const { return experienceShown_; }

  // A ranking figure as shown: the server's value, or the fallback when it is absent, empty or 0.
  static std::string figure(const Json& params, const char* key, const std::string& fallback);

 protected:
  HeroPreviewOpponentPanel() = default;
  void configure(const Config& config);
  void teardown() override;

 private:
  void fill();

  std::shared_ptr<Hero> hero_;
  std::shared_ptr<MovieClip> avatar_;
  double experienceShown_ = 0;
  double drawnWidth_ = 0;
  double drawnHeight_ = 0;
};

}  // namespace qv
