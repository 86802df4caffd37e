/*
 * Shows one hero skill as a row and carries its training from purchase to completion. configure()
 * binds the skill record to the skin and paints it through applyTraining() and countdown(); a
 * press goes to a purchase hook, whose result comes back through start() or finish(). The record
 * itself holds the training flag and the minutes left, so these functions write to it and repaint
 * from it. While a training runs, a one-shot timer arms itself again every minute. Callbacks hold
 * the row weakly and check destroyed() before they touch it.
 */
#include "heroes/profile/HeroSkillPanel.h"

#include <algorithm>

#include "core/net/Rpc.h"
#include "core/net/RpcEvent.h"
#include "game/hero/ExperienceBar.h"
#include "game/hero/PurchaseHooks.h"
#include "game/records/Hero.h"
#include "game/reference/HeroSkill.h"
#include "heroes/popups/HeroSkillPopup.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/MovieClip.h"
#include "platform/loop/Loop.h"
#include "platform/text/TextField.h"
#include "ui/base/UiContext.h"
#include "ui/component/Make.h"
#include "ui/skin/ClipUtil.h"
#include "ui/skin/SkinParts.h"
#include "ui/skin/UiSkins.h"

namespace qv {

std::shared_ptr<HeroSkillPanel> HeroSkillPanel::create(const Config& config) {
  return make<HeroSkillPanel>(config);
}

HeroSkillPanel::~HeroSkillPanel() = default;

void HeroSkillPanel::configure(const Config& config) {
  setGraphic(UiSkins::clip(kSkin));
  Panel::configure(config);
  // A skill handed in is shared, so the training flag and minutes written by this row are seen by
  // its other holders too. One made from skillData starts out as the row's own, and data that is
  // no object counts as an empty object.
  skill_ = config.skill ? config.skill
                        : std::make_shared<HeroSkill>(config.skillData.is_object() ? config.skillData
                                                                                   : Json::object());
  hero_ = config.hero;
  readonly_ = config.readonly;
  onChange_ = config.onSkillTrainStateChange;
  const auto& root = graphic();
  if (!root) return;
  // Measured before doSize() ever scales the mask, since every later scale is worked out from this
  // width.
  if (auto mask = SkinParts::findObject(root, "crudeMask")) drawnWidth_ = mask->width();
  setHeight(root->height());
  if (auto name = SkinParts::find<TextField>(root, "skillName")) ClipUtil::applyText(*name, skill_->name);
  button_ = SkinParts::findObject(root, "actionBtn");
  // Gives the button a name per skill, such as skillAction12 for id 12. From here on it is no
  // longer found as "actionBtn", which is why later lookups go through button_->name().
  if (button_) button_->setName("skillAction" + std::to_string(skill_->id));
  std::weak_ptr<HeroSkillPanel> weak = selfAs<HeroSkillPanel>();
  if (button_)
    subscriptions_.push_back(button_->on(MouseEvent::kClick, [weak](MouseEvent& event) {
      // The button's click is its own: the row's popup does not open under it.
      event.stopPropagation();
      auto self = weak.lock();
      if (!self || self->destroyed() || !self->actionEnabled()) return;
      UiContext::current().playClickSound();
      self->pressAction();
    }));
  subscriptions_.push_back(root->on(MouseEvent::kClick, [weak](MouseEvent&) {
    if (auto self = weak.lock(); self && !self->destroyed()) self->showPopup();
  }));
  const bool requirementShort = hero_ && skill_->level_requirement > hero_->level;
  if (button_ && requirementShort) {
    button_->setAlpha(kDimmedAlpha);
    if (auto clickable = std::dynamic_pointer_cast<InteractiveObject>(button_))
      clickable->setMouseEnabled(false);
  }
  // The parts for the state are set first, then the time is painted. No minute has passed yet, so
  // false keeps countdown() from taking one off.
  applyTraining(skill_->training);
  countdown(false);
}

bool HeroSkillPanel::training() const {
  return skill_ && skill_->training;
}

// A hero below the required level cannot act: requirement 10 gives false at level 9 and true at
// level 10. Without a hero the requirement is not held against the button.
bool HeroSkillPanel::actionEnabled() const {
  return button_ && button_->visible() && !readonly_ && !(hero_ && skill_->level_requirement > hero_->level);
}

bool HeroSkillPanel::shows(const std::string& part) const {
  auto found = SkinParts::findObject(graphic(), part == "actionBtn" && button_ ? button_->name() : part);
  return found && found->visible();
}

std::string HeroSkillPanel::text(const std::string& part) const {
  auto field = SkinParts::find<TextField>(graphic(), part);
  return field ? field->text() : std::string();
}

// Writes the state into the record, where training() reads it, and repaints the row. Fresh server
// data has to be in the record before this call, because level, price and requirement are read
// from it here.
void HeroSkillPanel::applyTraining(bool training) {
  if (destroyed() || !skill_) return;
  skill_->training = training;
  const auto& root = graphic();
  if (auto level = SkinParts::find<TextField>(root, "skillIcon.level"))
    ClipUtil::applyText(*level, std::to_string(skill_->level));
  auto present = [&root](const char* part, bool shown) {
    if (auto found = SkinParts::findObject(root, part)) found->setVisible(shown);
  };
  // With next_level 0 there is nothing further to train, so the price and the button go. A skill
  // still in training passes this test even then, and an owner keeps the bar and the completion
  // button.
  if (readonly_ || (skill_->next_level == 0 && !training)) {
    for (const char* part : {"levelReq", "goldIcon", "gold", "progress", "remain"}) present(part, false);
    if (button_) button_->setVisible(false);
    return;
  }
  present("goldIcon", !training);
  present("gold", !training);
  present("progress", training);
  present("remain", training);
  if (auto gold = SkinParts::find<TextField>(root, "gold"))
    ClipUtil::applyText(*gold, std::to_string(skill_->gold_price));
  if (button_) {
    button_->setVisible(true);
    SkinParts::labelButton(root, button_->name(),
                           training ? "hero_profile_hero_skill_complete" : "hero_profile_hero_skill_train",
                           training ? "Complete" : "Train");
  }
  const bool requirementShort = hero_ && skill_->level_requirement > hero_->level;
  if (auto note = SkinParts::find<TextField>(root, "levelReq")) {
    ClipUtil::applyText(*note, ClipUtil::languageText("hero_profile_hero_skill_level_requirement_note", 0,
                                                      {skill_->level_requirement}));
    note->setVisible(requirementShort && !training);
  }
  timerOn_ = training;
  if (training) {
    // A pending timer is kept, so repainting during a training does not push back the next minute.
    if (!timer_.pending()) arm();
  } else {
    timer_.cancel();
  }
}

void HeroSkillPanel::arm() {
  std::weak_ptr<HeroSkillPanel> weak = selfAs<HeroSkillPanel>();
  timer_ = Loop::main().after(kTickMs, [weak] {
    auto self = weak.lock();
    if (!self || self->destroyed() || !self->timerOn_) return;
    // Armed again before the countdown: should the training end inside countdown(),
    // applyTraining(false) can still cancel this new timer. The other way round, arm() would
    // restart it after the end.
    self->arm();
    self->countdown(true);
  });
}

// Paints the time and the bar from the record; tick is true only when the timer calls, and only
// then is a minute taken off.
void HeroSkillPanel::countdown(bool tick) {
  if (!training()) return;
  const int total = skill_->time_minutes, left = skill_->remain_minutes;
  // Whole hours, rounded down: 125 minutes read as 2 hours, 59 minutes stay minutes.
  const int hours = left / 60;
  const std::string time = hours > 0
                               ? ClipUtil::languageText("hero_profile_hero_skill_remain_hour", 0, {hours})
                               : ClipUtil::languageText("hero_profile_hero_skill_remain_min", 0, {left});
  if (auto remain = SkinParts::find<TextField>(graphic(), "remain"))
    ClipUtil::applyText(*remain, ClipUtil::languageText("hero_profile_hero_skill_remain", 0, {time}));
  // The share already trained: 120 minutes with 30 left give 0.75. A total of 0 would divide by
  // zero and counts as full; the clamp covers more minutes left than the total.
  progressShown_ = total > 0 ? std::clamp(double(total - left) / total, 0.0, 1.0) : 1.0;
  ExperienceBar::show(graphic(), "progress", progressShown_);
  // Returning here keeps the count from going below zero. It stays at 0, so each further tick asks
  // the server again.
  if (left <= 0) {
    checkCompleted();
    return;
  }
  if (tick) --skill_->remain_minutes;
}

void HeroSkillPanel::checkCompleted() {
  std::weak_ptr<HeroSkillPanel> weak = selfAs<HeroSkillPanel>();
  Rpc::execute({.procedure = kCheckProcedure,
                .params = {{"heroId", hero_ ? hero_->id : 0}, {"skillId", skill_->id}},
                .success = [weak](RpcEvent& event) {
                  // The training may have ended while the question was out, for example through a
                  // bought completion; training() then keeps finish() from running twice.
                  auto self = weak.lock();
                  if (self && !self->destroyed() && self->training()) self->finish(event.data);
                }});
}

void HeroSkillPanel::finish(const Json& data) {
  if (data.is_object()) {
    if (auto skill = data.find("skill"); skill != data.end() && skill->is_object()) skill_->setData(*skill);
    if (auto hero = data.find("hero"); hero != data.end() && hero->is_object() && hero_)
      hero_->setData(*hero);
  }
  // Comes after setData(), so the new level and price are painted, and the flag ends up false
  // whatever the data said.
  applyTraining(false);
  raiseChange();
}

void HeroSkillPanel::start(const Json& data) {
  if (data.is_object())
    if (auto skill = data.find("skill"); skill != data.end() && skill->is_object()) skill_->setData(*skill);
  applyTraining(true);
  // Paints the time at once; otherwise the first text would wait for the timer, a minute later.
  countdown(false);
  raiseChange();
}

void HeroSkillPanel::raiseChange() {
  if (destroyed()) return;
  // Calls a copy, because the callback may tear the row down and teardown() clears onChange_ while
  // it is still running.
  if (auto change = onChange_) change();
}

// Nothing changes in the row until the hook reports its result; with the hook unset the press does
// nothing. The hook may answer after the row is gone, hence the weak pointer.
void HeroSkillPanel::pressAction() {
  if (readonly_ || !skill_) return;
  std::weak_ptr<HeroSkillPanel> weak = selfAs<HeroSkillPanel>();
  auto& hooks = PurchaseHooks::hooks();
  if (training()) {
    if (!hooks.buyInCredits) return;
    hooks.buyInCredits(
        {{"service", "complete_skill"}, {"code", skill_->code}, {"heroId", hero_ ? hero_->id : 0}},
        [weak](const Json& result) {
          if (auto self = weak.lock(); self && !self->destroyed()) self->finish(result);
        });
    return;
  }
  if (!hooks.buyInGold) return;
  hooks.buyInGold(hero_,
                  {{"service", "train_skill"}, {"translationCode", "train_skill"}, {"code", skill_->code}},
                  [weak](const Json& result) {
                    if (auto self = weak.lock(); self && !self->destroyed()) self->start(result);
                  });
}

void HeroSkillPanel::showPopup() {
  if (!skill_) return;
  HeroSkillPopup::Config config;
  config.skill = skill_;
  config.target = SkinParts::findObject(graphic(), "skillIcon");
  HeroSkillPopup::open(config);
}

void HeroSkillPanel::doSize() {
  const auto& root = graphic();
  const double w = width();
  if (root && w > 0) {
    if (auto mask = SkinParts::findObject(root, "crudeMask"); mask && drawnWidth_ > 0) {
      // Scaled from the drawn width, not the current one, so repeated sizing does not add up:
      // drawn at 400, a width of 600 gives 1.5 each time. The height is read after the scaling.
      mask->setScaleX(w / drawnWidth_);
      setHeight(mask->height());
    }
    if (button_) button_->setX(w - kButtonInset - button_->width());
  }
  Panel::doSize();
}

// The timer and the subscriptions go before the objects their callbacks use. skill_ is kept, so
// skill() and training() still answer afterwards.
void HeroSkillPanel::teardown() {
  timerOn_ = false;
  timer_.cancel();
  subscriptions_.clear();
  onChange_ = nullptr;
  button_.reset();
  hero_.reset();
  Panel::teardown();
}

}  // namespace qv
