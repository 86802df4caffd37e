#pragma once

#include <functional>
#include <memory>

namespace qv {

class Hero;
class MovieClip;

// Fills a hero avatar tile clip (holder, heroName, heroClass, level.heroLevel) for a hero. The
// hero screens own the filling and install it at start-up; screens below them call fill().
class HeroAvatarTile {
 public:
  using Filler =
      std::function<void(const std::shared_ptr<Hero>& hero, const std::shared_ptr<MovieClip>& tile)>;

  static void install(Filler filler) { filler_() = std::move(filler); }
  // Nothing happens before a filling is installed, or without a hero or a tile.
  static void fill(const std::shared_ptr<Hero>& hero, const std::shared_ptr<MovieClip>& tile) {
    if (filler_() && hero && tile) filler_()(hero, tile);
  }

 private:
  static Filler& filler_() {
    static Filler installed;
    return installed;
  }
};

}  // namespace qv
