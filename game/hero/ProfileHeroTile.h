#pragma once

#include <functional>
#include <memory>

namespace qv {

class Component;
class Hero;

// The hero tile of the profiles' and rankings' hero lists, for the screens beside the hero
// screens: the hero screens make it (PlayerProfileHero) and install the maker at start-up.
class ProfileHeroTile {
 public:
  // Called with the tile's hero when its avatar is tapped.
  using Click = std::function<void(const std::shared_ptr<Hero>&)>;
  using Maker = std::function<std::shared_ptr<Component>(const std::shared_ptr<Hero>& hero, Click click)>;

  ProfileHeroTile() = delete;

  static void install(Maker maker) { maker_() = std::move(maker); }
  // None before the hero screens installed their maker, or without a hero.
  static std::shared_ptr<Component> create(const std::shared_ptr<Hero>& hero, Click click) {
    return maker_() && hero ? maker_()(hero, std::move(click)) : nullptr;
  }

 private:
  static Maker& maker_() {
    static Maker installed;
    return installed;
  }
};

}  // namespace qv
