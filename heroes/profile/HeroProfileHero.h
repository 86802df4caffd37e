#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/callbacks/Callback.h"
#include "platform/event/Subscription.h"
#include "platform/value/Json.h"
#include "ui/interaction/InteractivePanel.h"

namespace qv {

class DisplayObject;
class Hero;
class MovieClip;
class TweenGroup;

// The hero tab's large panel: the avatar tile beside the stat totals, the rank figures, the
// experience with its bar and the gold, under a customize overlay through which the owner reaches
// the appearance editor. Wide stages draw the first frame (the avatar tile and four groups laid out
// by the panel), narrow ones the second (no avatar, every part on the drawing, scaled to fit).
// The totals follow each update of the hero record. Another player's hero is drawn faint, with no
// gold and no overlay.
class HeroProfileHero : public InteractivePanel {
 public:
  static constexpr const char* kSkin = "HeroProfileHero";
  // The parts of the skin the code looks up by path: the wide frame groups them, the narrow one
  // lays them out flat.
  static constexpr int kWideFrame = 1;
  static constexpr int kNarrowFrame = 2;
  static constexpr const char* kParts[] = {"avatar",
                                           "avatar.level",
                                           "editHero",
                                           "editHero.customizeLabel",
                                           "rankStats.rank",
                                           "rankStats.position",
                                           "rankStats.score",
                                           "rankStats.wins",
                                           "rankStats.losses",
                                           "rankStats.drops",
                                           "rankStats.winsIcon",
                                           "rankStats.lossIcon",
                                           "rankStats.dropIcon",
                                           "stats.hp",
                                           "stats.ep",
                                           "stats.might",
                                           "stats.resistance",
                                           "stats.regeneration",
                                           "stats.hpIcon",
                                           "stats.epIcon",
                                           "goldDisplay.gold",
                                           "goldDisplay.goldIcon",
                                           "expDisplay.expProgress"};
  static constexpr const char* kNarrowParts[] = {"editHero",   "editHero.customizeLabel",
                                                 "level",      "level.heroLevel",
                                                 "rank",       "position",
                                                 "score",      "wins",
                                                 "losses",     "drops",
                                                 "winsIcon",   "lossIcon",
                                                 "dropIcon",   "hp",
                                                 "ep",         "might",
                                                 "resistance", "regeneration",
                                                 "hpIcon",     "epIcon",
                                                 "gold",       "goldIcon",
                                                 "expProgress"};
  static constexpr double kNativeWidth = 1024;

  struct Config : InteractivePanel::Config {
    std::shared_ptr<Hero> hero;
    Json params;  // without a hero: a row the panel makes a record of
    std::function<void(HeroProfileHero&)> onClick;
  };

  static std::shared_ptr<HeroProfileHero> create(const Config& config);
  ~HeroProfileHero() override;

  const std::shared_ptr<Hero>& hero() const { return hero_; }
  bool wide() const { return wide_; }
  std::string text(const std::string& name) const;
  std::shared_ptr<DisplayObject> part(const std::string& name) const;
  double experienceShown() const { return experienceShown_; }
  // The panel's tips, each pointing at its part, in order.
  void showTips();
  void doSize() override;

 protected:
  HeroProfileHero() = default;
  void configure(const Config& config);
  void init() override;
  void teardown() override;

 private:
  void fill();
  void showTotals();
  void fade(bool over);
  std::shared_ptr<DisplayObject> group(const char* name) const;

  std::shared_ptr<Hero> hero_;
  bool ownsHero_ = false;
  bool wide_ = true;
  bool disabledLook_ = false;
  std::function<void(HeroProfileHero&)> onClick_;
  std::shared_ptr<MovieClip> avatar_;
  std::shared_ptr<DisplayObject> overlay_;
  std::shared_ptr<TweenGroup> fadeGroup_;
  Callback heroUpdated_;
  double experienceShown_ = 0;
  double drawnWidth_ = 0, drawnHeight_ = 0, avatarWidth_ = 0, avatarHeight_ = 0;
  std::vector<Subscription> subscriptions_;
};

}  // namespace qv
