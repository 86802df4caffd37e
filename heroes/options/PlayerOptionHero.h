#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "core/callbacks/Callback.h"
#include "platform/event/Subscription.h"
#include "ui/panel/Panel.h"

namespace qv {

class ComponentBlink;
class DisplayObject;
class Hero;

// One row of the hero selector: the hero's close-up (the tappable part), name, character,
// level, gold and experience bar. Inactive rows darken the picture; a disabled row is drawn
// faint and takes no taps. The texts follow the hero record's updates.
class PlayerOptionHero : public Panel {
 public:
  static constexpr const char* kSkin = "PlayerOptionHero";
  // The parts of the skin the code looks up by path.
  static constexpr const char* kParts[] = {"avatar",  "avatar.holder", "details",      "deck",
                                           "profile", "heroName",      "heroClass",    "level.heroLevel",
                                           "gold",    "exp",           "expNextLevel", "rank"};
  static constexpr double kInactiveMultiplier = 0.2;

  struct Config : Panel::Config {
    std::shared_ptr<Hero> hero;
    std::function<void(PlayerOptionHero&)> click;
    bool disabled = false;
  };

  static std::shared_ptr<PlayerOptionHero> create(const Config& config);
  ~PlayerOptionHero() override;

  const std::shared_ptr<Hero>& hero() const { return hero_; }
  bool active() const { return active_; }
  void setActive(bool value);
  bool disabled() const { return disabled_; }
  void blink();
  void stopBlink();
  bool blinking() const;
  // The part of the bar's track the fill covers, 0 to 1.
  double experienceShown() const { return experienceShown_; }
  // Taps the close-up, as the pointer would.
  void tap();
  // The row's buttons: the hero's info popup, the deck choice (not while a search runs) and the
  // hero's profile.
  void showDetails();
  void chooseDeck();
  void openProfile();
  // Shrinks the whole row, drawing and size, to a column narrower than its drawing; never widens.
  void fitWidth(double available);

 protected:
  PlayerOptionHero() = default;
  void configure(const Config& config);
  void teardown() override;

 private:
  void refresh();

  std::shared_ptr<Hero> hero_;
  std::function<void(PlayerOptionHero&)> click_;
  std::shared_ptr<DisplayObject> holder_;
  std::shared_ptr<ComponentBlink> blink_;
  Callback heroUpdated_;
  Subscription avatarClick_;
  std::vector<Subscription> buttonClicks_;
  bool active_ = true;
  bool disabled_ = false;
  double experienceShown_ = 0;
  double drawnWidth_ = 0, drawnHeight_ = 0;
};

}  // namespace qv
