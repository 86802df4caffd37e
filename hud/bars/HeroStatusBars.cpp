/*
 * Places the fill and the cover of one hero's bars: start() sets them directly, while the updates
 * slide them, with one tween group per bar so that health and energy move independently. A clip or
 * child the skin lacks is held as null and its step is skipped.
 */
#include "hud/bars/HeroStatusBars.h"

#include <string>

#include "game/records/Hero.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/text/TextField.h"
#include "platform/tween/TweenGroup.h"
#include "ui/effects/FlyNumber.h"
#include "ui/skin/ClipUtil.h"

namespace qv {

namespace {
TweenProperty xOf(const std::shared_ptr<DisplayObject>& object) {
  return TweenProperty::accessor(object, "x", &DisplayObject::x, &DisplayObject::setX);
}
TweenProperty yOf(const std::shared_ptr<DisplayObject>& object) {
  return TweenProperty::accessor(object, "y", &DisplayObject::y, &DisplayObject::setY);
}
// A missing clip counts as a missing child, so the constructor can look up every part without
// checks.
std::shared_ptr<DisplayObject> child(const std::shared_ptr<DisplayObjectContainer>& clip, const char* name) {
  return clip ? clip->getChildByName(name) : nullptr;
}
}  // namespace

// The child lookups read the members health_ and mana_, not the parameters, which are already
// moved from; this relies on both being declared before the children.
HeroStatusBars::HeroStatusBars(std::shared_ptr<DisplayObjectContainer> health,
                               std::shared_ptr<DisplayObjectContainer> mana, bool mirrored)
    : health_(std::move(health)),
      mana_(std::move(mana)),
      fill_(child(health_, "health")),
      cover_(child(mana_, "manaCover")),
      healthFrame_(child(health_, "frame")),
      manaFrame_(child(mana_, "frame")),
      mirrored_(mirrored),
      healthTween_(TweenGroup::create()),
      manaTween_(TweenGroup::create()) {}

HeroStatusBars::~HeroStatusBars() {
  healthTween_->dispose();
  manaTween_->dispose();
}

double HeroStatusBars::fillX(double ratio) const {
  if (!healthFrame_) return 0;
  const double x = healthFrame_->x();
  const double w = healthFrame_->width();
  // With the frame at x = 0 and 100 wide, a ratio of 0.25 puts the own fill at -75 and the
  // mirrored one at 175. At full health they stand at 0 and 100, at zero a whole width further
  // out, at -100 and 200.
  return mirrored_ ? x + 2 * w - ratio * w : x - w + ratio * w;
}

void HeroStatusBars::setText(const std::shared_ptr<DisplayObjectContainer>& clip, const char* field,
                             const std::string& text) {
  if (!clip) return;
  if (auto label = clip->getChild<TextField>(field)) ClipUtil::applyText(*label, text);
}

void HeroStatusBars::start(const Hero& hero) {
  setText(health_, "healthLeft", std::to_string(hero.currentHp) + "/" + std::to_string(hero.hpTotal));
  // The cast avoids integer division, which would turn 15 of 20 into 0 instead of 0.75. A total of
  // 0 counts as an empty bar.
  if (fill_) fill_->setX(fillX(hero.hpTotal ? double(hero.currentHp) / hero.hpTotal : 0));
  setText(mana_, "manaLeft", std::to_string(hero.currentEp));
  if (cover_ && manaFrame_) cover_->setY(manaFrame_->y());
}

void HeroStatusBars::flyNumber(const std::shared_ptr<DisplayObject>& target, int diff, unsigned color,
                               double offset) {
  // An event without a change flies no number.
  if (!diff || !target) return;
  FlyNumber::Config config;
  config.num = diff;
  config.color = color;
  config.bold = true;
  config.target = target;
  config.offset = offset;
  FlyNumber::show(config);
}

void HeroStatusBars::updateHealth(int hp, int maxHp, int diff) {
  flyNumber(health_, diff, kHealthNumberColor, 10);
  setText(health_, "healthLeft", std::to_string(hp) + "/" + std::to_string(maxHp));
  // The text above jumps to the new value at once; only the fill takes time to follow.
  if (fill_) healthTween_->to({xOf(fill_).to(fillX(maxHp ? double(hp) / maxHp : 0))});
}

void HeroStatusBars::updateMana(int ep, int maxEp, int diff) {
  flyNumber(mana_, diff, kManaNumberColor, 15);
  setText(mana_, "manaLeft", std::to_string(ep));
  // The cover drops by the share of energy spent: with 4 of 10 left and a frame 50 high it slides
  // to y = 30, with full energy to 0. A maximum of 0 also gives 0.
  if (cover_ && manaFrame_)
    manaTween_->to({yOf(cover_).to(maxEp ? double(maxEp - ep) / maxEp * manaFrame_->height() : 0)});
}

}  // namespace qv
