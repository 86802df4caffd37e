#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/display/Filter.h"
#include "platform/event/Subscription.h"
#include "platform/value/Json.h"
#include "ui/interaction/InteractivePanel.h"

namespace qv {

class DisplayObject;
class Hero;
class MovieClip;

// One hero in the profiles' and rankings' hero lists: the avatar tile (the tappable part, lit
// while the pointer is over it), the experience with its bar, and the rank line with its star.
// With canRemove a remove button asks first and then archives the hero on the server; a refusal
// shows the server's reason and leaves everything as it was.
class PlayerProfileHero : public InteractivePanel {
 public:
  static constexpr const char* kSkin = "PlayerProfileHero";
  static constexpr const char* kParts[] = {"bgr",
                                           "avatar",
                                           "avatar.holder",
                                           "removeHero",
                                           "expDisplay.exp",
                                           "expDisplay.expNextLevel",
                                           "expDisplay.expProgress",
                                           "rankStats.score",
                                           "rankStats.position",
                                           "rankStats.rank"};
  static constexpr const char* kArchiveProcedure = "hero.archiveHero";
  static constexpr const char* kConfirmKey = "player_profile_remove_hero_confirm";
  static constexpr const char* kArchiveFailedKey = "player_profile_remove_hero_failed";
  static constexpr double kInactiveMultiplier = 0.1;
  static constexpr double kAvatarInset = 34;   // across
  static constexpr double kAvatarBottom = 26;  // down, within the background
  static constexpr double kRemoveInset = 6;
  static constexpr double kExperienceWidth = 120;
  static constexpr double kRowInset = 8;  // the rank row's bottom above the frame's

  struct Config : InteractivePanel::Config {
    std::shared_ptr<Hero> hero;  // the caller keeps it
    Json params;                 // without a hero: a row the tile makes (and owns) a record of
    bool canRemove = false;
    std::function<void(PlayerProfileHero&)> onClick;
    std::function<void()> removeHero;  // once, after the server archived the hero
  };

  static std::shared_ptr<PlayerProfileHero> create(const Config& config);
  ~PlayerProfileHero() override;

  const std::shared_ptr<Hero>& hero() const { return hero_; }
  bool canRemove() const { return canRemove_; }
  double experienceShown() const { return experienceShown_; }
  // The configured size (else the parent's inner box), the height cut to maxheight.
  double width() const override;
  double height() const override;
  void doSize() override;
  // What the avatar's holder looks like: its own colours, or nearly black.
  void setAvatarActive(bool value);

  // The remove button: the confirmation, then the archive on OK.
  void askRemove();
  void archive();

 protected:
  PlayerProfileHero() = default;
  void configure(const Config& config);
  void init() override;
  void teardown() override;

 private:
  void fill();
  void showHover(bool over);
  void archived(bool success, const Json& errors);

  std::shared_ptr<Hero> hero_;
  bool ownsHero_ = false;
  bool canRemove_ = false;
  std::function<void(PlayerProfileHero&)> onClick_;
  std::function<void()> removeHero_;
  std::shared_ptr<MovieClip> avatar_;
  std::shared_ptr<DisplayObject> remove_;
  FilterList glow_;
  double experienceShown_ = 0;
  double avatarWidth_ = 0, avatarHeight_ = 0, bgrWidth_ = 0, bgrHeight_ = 0;
  std::vector<Subscription> subscriptions_;
};

}  // namespace qv
