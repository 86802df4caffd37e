#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/event/Subscription.h"
#include "platform/loop/TimerHandle.h"
#include "platform/value/Json.h"
#include "ui/panel/Panel.h"

namespace qv {

class DisplayObject;
class Hero;
class HeroSkill;

// One skill of the hero profile: icon, level and name and, for the owner, the training. An idle
// skill shows its gold price and a train button (dimmed while the hero's level is short of the
// requirement); a training one shows its bar, the time left and a button that completes it for
// credits. A training counts its minutes down once a minute; once none are left it asks the
// server, once a minute, whether the training has ended, until the server says so. Nothing of
// that outlives the row: its timer stops with it and a late reply finds no row to change.
class HeroSkillPanel : public Panel {
 public:
  static constexpr const char* kSkin = "HeroSkillPanel";
  static constexpr const char* kParts[] = {"skillName", "skillIcon.level", "actionBtn", "goldIcon", "gold",
                                           "progress",  "remain",          "levelReq",  "crudeMask"};
  static constexpr const char* kCheckProcedure = "hero.checkHeroSkillCompleted";
  static constexpr double kTickMs = 60000;
  static constexpr double kButtonInset = 10;
  static constexpr double kDimmedAlpha = 0.3;

  struct Config : Panel::Config {
    Json skillData;  // without a skill: the row makes one from it
    std::shared_ptr<HeroSkill> skill;
    std::shared_ptr<Hero> hero;
    bool readonly = false;
    std::function<void()> onSkillTrainStateChange;
  };

  static std::shared_ptr<HeroSkillPanel> create(const Config& config);
  ~HeroSkillPanel() override;

  const std::shared_ptr<HeroSkill>& skill() const { return skill_; }
  bool training() const;
  bool ticking() const { return timer_.pending(); }
  bool actionEnabled() const;
  bool shows(const std::string& part) const;
  std::string text(const std::string& part) const;
  double progressShown() const { return progressShown_; }

  // The action button: the completion while training, else the training.
  void pressAction();
  // A click elsewhere on the row: the skill's popup.
  void showPopup();
  void doSize() override;

 protected:
  HeroSkillPanel() = default;
  void configure(const Config& config);
  void teardown() override;

 private:
  void applyTraining(bool training);
  void countdown(bool tick);
  void arm();
  void checkCompleted();
  void finish(const Json& data);
  void start(const Json& data);
  void raiseChange();

  std::shared_ptr<HeroSkill> skill_;
  std::shared_ptr<Hero> hero_;
  bool readonly_ = false;
  bool timerOn_ = false;
  std::function<void()> onChange_;
  TimerHandle timer_;
  std::shared_ptr<DisplayObject> button_;
  double drawnWidth_ = 0;
  double progressShown_ = 0;
  std::vector<Subscription> subscriptions_;
};

}  // namespace qv
