#pragma once

#include <memory>
#include <vector>

#include "platform/event/Subscription.h"

namespace qv {

class DisplayObjectContainer;
class Hero;
class MovieClip;

// A hero's box of the bracket drawing and the reward rows: the avatar's face, the owner's name and
// the hero's level, the details button (the hero's info popup) and the profile button (the hero's
// page). A dimmed box lost its match or was disqualified.
class TournamentBracketHero {
 public:
  static constexpr const char* kSkin = "TournamentBracketHero";
  static constexpr double kDimmedAlpha = 0.3;

  struct Config {
    double x = 0, y = 0;
    std::shared_ptr<Hero> hero;
    std::shared_ptr<MovieClip> mc;  // a clip of a match box to draw on; none: its own
    bool disabled = false;
  };

  explicit TournamentBracketHero(const Config& config);
  ~TournamentBracketHero();
  TournamentBracketHero(const TournamentBracketHero&) = delete;
  TournamentBracketHero& operator=(const TournamentBracketHero&) = delete;

  // Adds its own clip to the container at its position (a handed-in clip stays where it is).
  void renderTo(DisplayObjectContainer& container);
  double height() const;
  const std::shared_ptr<MovieClip>& mc() const { return mc_; }
  const std::shared_ptr<Hero>& hero() const { return hero_; }
  bool disabled() const { return disabled_; }
  void pressDetails();
  void pressProfile();
  void destroy();

 private:
  double x_, y_;
  std::shared_ptr<Hero> hero_;
  std::shared_ptr<MovieClip> mc_;
  bool ownClip_;
  bool disabled_;
  std::vector<Subscription> clicks_;
};

}  // namespace qv
