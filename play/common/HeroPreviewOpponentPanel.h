#pragma once

#include <memory>
#include <string>

#include "ui/panel/Panel.h"

namespace qv {

class Hero;

// A hero as a battle shows it before it starts: the avatar, name, character and level, the
// experience bar (full when the level has no span) and the ranking figures.
class HeroPreviewOpponentPanel : public Panel {
 public:
  static constexpr const char* kSkin = "HeroPreviewOpponentPanel";

  struct Config : Panel::Config {
    std::shared_ptr<Hero> hero;
  };

  static std::shared_ptr<HeroPreviewOpponentPanel> create(const Config& config);

  const std::shared_ptr<Hero>& hero() const { return hero_; }
  // A box smaller than the drawn panel shrinks it evenly.
  void doSize() override;
  double experienceShown() const { return experienceShown_; }
  // "position, score, wins / losses" of the hero's ranking, as the server sent them.
  static std::string rankingText(const Hero& hero);

 protected:
  HeroPreviewOpponentPanel() = default;
  void configure(const Config& config);
  void teardown() override;

 private:
  std::shared_ptr<Hero> hero_;
  double experienceShown_ = 0;
  double drawnWidth_ = 0;
  double drawnHeight_ = 0;
};

}  // namespace qv
