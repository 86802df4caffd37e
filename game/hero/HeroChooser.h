#pragma once

#include <functional>
#include <memory>

namespace qv {

class Component;
class Hero;

// The hero selector column the play and market pages stand beside: the hero screens make it
// (HeroOptionList) and install the maker at start-up; the pages above them only see this face.
class HeroChooser {
 public:
  struct Config {
    std::function<void(const std::shared_ptr<Hero>&)> heroChange;  // every choice, the first included
    bool loadOnRender = false;
  };
  using Maker = std::function<std::shared_ptr<HeroChooser>(const Config&)>;
  static constexpr double kRegionWidth = 335;

  virtual ~HeroChooser() = default;

  // The column to lay out; the chooser lives as long as it.
  virtual std::shared_ptr<Component> view() = 0;
  virtual void load() = 0;
  // A hero with an id is chosen; otherwise tells the player why not and answers false.
  virtual bool checkSelectedHero() = 0;
  // The chosen hero, else the battle manager's.
  virtual std::shared_ptr<Hero> hero() const = 0;
  virtual bool disabled() const = 0;
  virtual void setDisabled(bool value) = 0;

  // Every choice of a hero in any chooser reaches the one listener installed (the gamble
  // cool-down, which the market installs); a later install replaces it.
  using Listener = std::function<void(const std::shared_ptr<Hero>&)>;
  static void listen(Listener listener) { listener_() = std::move(listener); }
  static void heroChosen(const std::shared_ptr<Hero>& hero) {
    if (listener_()) listener_()(hero);
  }

  static void install(Maker maker) { maker_() = std::move(maker); }
  // None before the hero screens installed their maker.
  static std::shared_ptr<HeroChooser> create(const Config& config) {
    return maker_() ? maker_()(config) : nullptr;
  }

 private:
  static Listener& listener_() {
    static Listener installed;
    return installed;
  }
  static Maker& maker_() {
    static Maker installed;
    return installed;
  }
};

}  // namespace qv
