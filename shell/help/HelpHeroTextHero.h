#pragma once

#include <memory>

#include "ui/panel/Panel.h"

namespace qv {

class Hero;
class MovieClip;

// One demo hero of the hero help: its avatar tile, drawn by the hero screens' filling.
class HelpHeroTextHero : public Panel {
 public:
  static constexpr double kWidth = 172;
  static constexpr double kHeight = 212;
  struct Config : Panel::Config {
    Json hero;
  };

  static std::shared_ptr<HelpHeroTextHero> create(const Config& config);
  const std::shared_ptr<Hero>& hero() const { return hero_; }

  void doSize() override;
  void render() override;

 protected:
  HelpHeroTextHero() = default;
  void configure(const Config& config);
  void teardown() override;

 private:
  std::shared_ptr<Hero> hero_;
  std::shared_ptr<MovieClip> tile_;
};

}  // namespace qv
