#pragma once

#include <memory>

namespace qv {

class Hero;
class MovieClip;

// Fills a hero avatar tile clip for a hero: the avatar's picture in `holder` (in place of the
// holder's first child), fitted into the holder, centred across, and down only when the avatar's
// valign is "center"; the hero's name, character name and level; the level's tool tip.
class HeroProfileAvatar {
 public:
  static constexpr const char* kLevelToolTip = "tip_hero_avatar_level";

  HeroProfileAvatar(std::shared_ptr<Hero> hero, std::shared_ptr<MovieClip> visual);

  static void fill(const std::shared_ptr<Hero>& hero, const std::shared_ptr<MovieClip>& visual) {
    HeroProfileAvatar{hero, visual};
  }
};

}  // namespace qv
