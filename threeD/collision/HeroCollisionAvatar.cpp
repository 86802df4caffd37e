/*
 * Runs one portrait's side of the damage exchange as a chain of timed steps. Values enter through
 * updateValue, which finds or builds a sum line by name. mergeValues then settles the lines and
 * starts the absorb step, and applyDamage later sends what is left of the damage across. Each
 * chain ends in its callback, so the owner can order the phases. Both sides must be linked with
 * setOtherAvatar first, since a transfer reads a line here and changes one on the other avatar.
 * Delayed steps, the running arc and the line tweens are all stopped in teardown.
 */
#include "threeD/collision/HeroCollisionAvatar.h"

#include <cmath>

#include "game/records/Hero.h"
#include "platform/display/Bitmap.h"
#include "platform/display/GlowFilter.h"
#include "platform/display/Shape.h"
#include "platform/display/Sprite.h"
#include "platform/tween/Timeline.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenGroup.h"
#include "threeD/collision/AttributeEntry.h"
#include "threeD/collision/HeroCollisionSumLine.h"
#include "ui/base/UiContext.h"
#include "ui/base/ZOrder.h"
#include "ui/component/Make.h"

namespace qv {

namespace {

using P = TweenProperty;

TweenTrack alphaTo(const std::shared_ptr<DisplayObject>& object, double to) {
  return P::accessor(object, "alpha", &DisplayObject::alpha, &DisplayObject::setAlpha).to(to);
}

// The portrait frame: the skin's `holder`.
std::shared_ptr<Sprite> drawFrame(double width, double height) {
  auto holder = Sprite::create();
  holder->setName("holder");
  auto& g = holder->graphics();
  g.lineStyle(4, 0xC8A96A);
  g.beginFill(0x202020, 0.9);
  g.drawRoundRect(0, 0, width, height, 12);
  g.endFill();
  return holder;
}

}  // namespace

std::shared_ptr<HeroCollisionAvatar> HeroCollisionAvatar::create(const Config& config) {
  return make<HeroCollisionAvatar>(config);
}

HeroCollisionAvatar::~HeroCollisionAvatar() = default;

void HeroCollisionAvatar::configure(const Config& config) {
  // The container has to exist before Window::configure, which receives it as the visual through
  // the local copy of the config.
  container_ = Sprite::create();
  Config own = config;
  own.visual = container_;
  own.zOrder = ZOrder::IGNORE;
  Window::configure(own);
  setAllowBitmapCache(false);  // it slides its own container
  hero_ = config.hero;
  source_ = config.source;
  rage_ = config.rage;
  onAbsorbApplied_ = config.absorbApplied;
  onDamageApplied_ = config.damageApplied;
  effectTween_ = TweenGroup::create();
  // The check holds only a weak pointer, so steps_, a member of this object, does not keep its own
  // owner alive.
  steps_.setLive([weak = std::weak_ptr<HeroCollisionAvatar>(selfAs<HeroCollisionAvatar>())] {
    auto self = weak.lock();
    return self && self->live();
  });

  auto skin = Sprite::create();
  auto holder = drawFrame(kFrameWidth, kFrameHeight);
  skin->addChild(holder);
  if (source_) {
    avatarBitmap_ = Bitmap::create(source_, true);
    // The picture is stretched to the frame's 100 x 130, whatever its own proportions.
    avatarBitmap_->setWidth(kFrameWidth);
    avatarBitmap_->setHeight(kFrameHeight);
    holder->addChild(avatarBitmap_);
  }
  skin->setFilters({GlowFilter::create({.color = 0, .alpha = 1, .blurX = 20, .blurY = 20, .strength = 2})});
  container_->addChild(skin);
  // Centres the portrait by its frame height: on a stage 730 high, y is (730 - 130) / 2 = 300.
  setY((stageHeight() - kFrameHeight) / 2);
  alignAvatar();
}

void HeroCollisionAvatar::alignAvatar() {
  setX(0);
}

std::shared_ptr<Animation> HeroCollisionAvatar::slideX(double from, double to) {
  // The start position is set at once, so the container already stands at `from` before the
  // returned tween is played.
  container_->setX(from);
  return Tween::create({P::accessor(container_, "x", &DisplayObject::x, &DisplayObject::setX).to(to)},
                       {.duration = kSlideSeconds, .ease = Ease::quintOut});
}

std::shared_ptr<Animation> HeroCollisionAvatar::createShowTimeline() {
  return slideX(-container_->width(), 0);
}

std::shared_ptr<Animation> HeroCollisionAvatar::createHideTimeline() {
  // Starts from the current x rather than 0, so hiding during an unfinished show does not jump.
  return slideX(container_->x(), -container_->width());
}

void HeroCollisionAvatar::onWindowShowComplete() {
  Window::onWindowShowComplete();
  // The base call comes first and may end in this window being destroyed, hence the check before
  // lines are built.
  if (!destroyed()) showBaseLines();
}

void HeroCollisionAvatar::showBaseLines() {
  if (!hero_) return;
  const Json set = AttributeEntry::referenceSet();
  // Rage raises the might total only. A total of 0 makes no line, so might 0 with rage 3 still
  // shows 3, while resistance 0 shows nothing.
  const std::pair<const char*, int> totals[] = {{"bonus_damage", hero_->mightTotal + rage_},
                                                {"absorb_damage", hero_->resistanceTotal},
                                                {"heal_hp", hero_->regenerationTotal}};
  for (const auto& [code, total] : totals) {
    if (total == 0) continue;
    if (auto entry = AttributeEntry::find(set, code))
      updateValue(entry->line, entry->subLine, entry->color, total);
  }
}

void HeroCollisionAvatar::updateValue(const std::string& line, const std::string& subLine,
                                      std::uint32_t color, int value, bool clampAtZero) {
  if (destroyed()) return;
  // The colour counts only when the line is new; an existing line keeps the one it was built with.
  auto sumLine = createSumLine(line, color);
  sumLine->addValue(subLine, value, clampAtZero);
  // A new number can change the line's width, and an override of positionLine may place the line
  // by its width, so it is placed again after each change.
  positionLine(*sumLine);
}

std::shared_ptr<HeroCollisionSumLine> HeroCollisionAvatar::getSumLine(const std::string& line) const {
  auto it = sumLines_.find(line);
  return it == sumLines_.end() ? nullptr : it->second;
}

std::shared_ptr<HeroCollisionSumLine> HeroCollisionAvatar::createSumLine(const std::string& line,
                                                                         std::uint32_t color) {
  if (auto existing = getSumLine(line)) return existing;
  auto sumLine = HeroCollisionSumLine::create({.line = line, .color = color, .tween = effectTween_});
  sumLines_[line] = sumLine;
  // sumLines_ finds the current line by name, while lineOrder_ keeps each line ever built,
  // including removed ones, until teardown.
  lineOrder_.push_back(sumLine);
  container_->addChild(sumLine);
  positionLine(*sumLine);
  // Lines stack downwards from -LINE_OFFSET in steps of LINE_HEIGHT: -10, 34, 78. Removing a line
  // does not give its place back; only restack sets sumYpos_ anew.
  sumLine->setY(sumYpos_);
  sumYpos_ += HeroCollisionSumLine::LINE_HEIGHT;
  sumLine->setAlpha(0);
  effectTween_->to({alphaTo(sumLine, 1)}, {.duration = kStepSeconds, .ease = Ease::quintOut});
  return sumLine;
}

void HeroCollisionAvatar::positionLine(HeroCollisionSumLine& line) {
  line.setX(kLineLeft);
}

void HeroCollisionAvatar::applyOpponentSkills() {
  auto other = otherAvatar();
  // The skills must be an object because they are looked up by key below.
  if (!other || !other->hero_ || !other->hero_->skills.is_object()) return;
  const Json icons = AttributeEntry::referenceSet(AttributeEntry::kIconsDataSet);
  const Json pairs = icons.value("skill_effects_to_opponent", Json::array());
  if (!pairs.is_array()) return;
  const Json set = AttributeEntry::referenceSet();
  for (const auto& pair : pairs) {
    // Each usable pair names a skill of the other hero and the attribute it changes on this side.
    // Malformed pairs are passed over, and a skill the other hero lacks reads as level 0 and adds
    // nothing.
    if (!pair.is_array() || pair.size() < 2 || !pair[0].is_string() || !pair[1].is_string()) continue;
    const int level =
        AttributeEntry::wholeValue(other->hero_->skills.value(pair[0].get<std::string>(), Json(0)));
    if (level == 0) continue;
    if (auto entry = AttributeEntry::find(set, pair[1].get<std::string>()))
      updateValue(entry->line, entry->subLine, entry->color, entry->signedValue(level));
  }
}

void HeroCollisionAvatar::removeLine(const std::string& name) {
  auto line = getSumLine(name);
  if (!line) return;
  // Only the map forgets the line. It stays in the container while it fades, and a later
  // createSumLine with the same name builds a new line at 0.
  sumLines_.erase(name);
  line->destroy();
  if (allowUIAnimations()) {
    effectTween_->to({alphaTo(line, 0)}, {.duration = kStepSeconds, .ease = Ease::quintOut});
  } else {
    line->setVisible(false);
  }
}

void HeroCollisionAvatar::mergeValues() {
  std::vector<std::string> names;
  // The names are copied first because removeLine erases from sumLines_, which would invalidate
  // the iterator of a loop over the map itself.
  for (const auto& [name, line] : sumLines_) names.push_back(name);
  for (const auto& name : names) {
    auto line = getSumLine(name);
    // The main value alone decides. A line at 0 with +5 pending is removed, and its pending value
    // goes with it.
    if (line->value() <= 0) {
      removeLine(name);
    } else {
      line->mergeValues();
      positionLine(*line);
    }
  }
  // The absorb step starts only with another avatar present, so without one this call does not
  // lead to the absorbApplied callback.
  if (otherAvatar() && live()) steps_.after(kStepSeconds, [this] { absorbStep(); });
}

void HeroCollisionAvatar::absorbStep() {
  auto resistance = getSumLine(kResistance);
  if (!resistance) return absorbDone();
  auto other = otherAvatar();
  auto damage = other ? other->getSumLine(kDamage) : nullptr;
  // With no damage to reduce, or no resistance left, the line goes without an arc and the phase
  // ends at once.
  if (!damage || resistance->value() <= 0) {
    removeLine(kResistance);
    return absorbDone();
  }
  transfer(*resistance, *damage, [this](int taken) {
    // The value is taken off when the arc arrives, not when it starts. Clamping stops at 0:
    // resistance 30 against damage 20 leaves 0, not -10. The empty subLine aims at the main value,
    // and colour 0 matters only if the line has to be built again.
    if (auto target = otherAvatar(); target && taken != 0) target->updateValue(kDamage, {}, 0, -taken, true);
    steps_.after(kStepSeconds, [this] { absorbDone(); });
  });
  // Removed after transfer has read the line's position, colour and value; the arc no longer needs
  // the line.
  removeLine(kResistance);
}

void HeroCollisionAvatar::absorbDone() {
  if (!live()) return;
  // The flag is set before the callback, so a callback that asks absorbApplied() gets true.
  absorbApplied_ = true;
  if (onAbsorbApplied_) onAbsorbApplied_();
}

void HeroCollisionAvatar::applyDamage() {
  if (!live()) return;
  auto damage = getSumLine(kDamage);
  auto other = otherAvatar();
  // Having nothing to pass on still leads to damageDone, after one second, so the owner gets its
  // callback on this path too.
  if (!damage || !other) return steps_.after(kNoDamageSeconds, [this] { damageDone(); });
  if (damage->value() <= 0) {
    removeLine(kDamage);
    return steps_.after(kNoDamageSeconds, [this] { damageDone(); });
  }
  auto entry = AttributeEntry::find(AttributeEntry::referenceSet(), kSelfDamage);
  // The target line is built before the transfer, still at 0, because the arc needs a position to
  // aim at. The amount is added on arrival.
  auto taken = other->createSumLine(kSelfDamage, entry ? entry->color : 0);
  transfer(*damage, *taken, [this](int value) {
    if (auto target = otherAvatar(); target && value != 0) target->updateValue(kSelfDamage, {}, 0, value);
    steps_.after(kStepSeconds, [this] { damageDone(); });
  });
  removeLine(kDamage);
}

void HeroCollisionAvatar::damageDone() {
  if (!live()) return;
  // Lines are closed up before the owner hears that the damage is applied.
  restack();
  if (onDamageApplied_) onDamageApplied_();
}

void HeroCollisionAvatar::restack() {
  const Json icons = AttributeEntry::referenceSet(AttributeEntry::kIconsDataSet);
  const Json order = icons.value("icon_order", Json::array());
  if (!order.is_array()) return;
  // Walks the configured order and gives the next free place to each line that exists. With two
  // lines found they go to -10 and 34, and sumYpos_ becomes 78 for the next new line.
  int top = -LINE_OFFSET;
  for (const auto& name : order) {
    if (!name.is_string()) continue;
    auto line = getSumLine(name.get<std::string>());
    if (!line) continue;
    effectTween_->to({P::accessor(line, "y", &DisplayObject::y, &DisplayObject::setY).to(top)},
                     {.duration = kStepSeconds, .ease = Ease::quintOut});
    top += HeroCollisionSumLine::LINE_HEIGHT;
  }
  sumYpos_ = top;
}

void HeroCollisionAvatar::transfer(HeroCollisionSumLine& from, HeroCollisionSumLine& to,
                                   std::function<void(int)> arrived) {
  // The members hold one arc at a time, so a transfer still running is dropped before the next
  // begins.
  removeTransfer();
  // The two lines sit in different containers. Going through global coordinates puts both points
  // in this container's units, where the arc is drawn.
  const Point fromPoint = container_->globalToLocal(from.localToGlobal({0, 0}));
  const Point toPoint = container_->globalToLocal(to.localToGlobal({0, 0}));
  const bool fromLeft = fromPoint.x <= toPoint.x;
  // The arc is always drawn from left to right; fromLeft only decides where it is placed and which
  // way it is revealed. The minimum of 1 keeps the distance, later used as the mask's scale, above
  // zero.
  const Point& left = fromLeft ? fromPoint : toPoint;
  const Point& right = fromLeft ? toPoint : fromPoint;
  const double d = std::max(1.0, right.x - left.x);
  const double h = right.y - left.y;

  auto arc = Shape::create();
  auto& g = arc->graphics();
  g.beginFill(from.color());
  g.moveTo(40, 0);
  // Two curves with control points 30 apart, at -15 and 15, enclose a thin lens. For d = 600 it
  // runs from x 40 to 520, leaving a gap at both ends.
  g.curveTo(d / 2, -15, d - 80, h);
  g.curveTo(d / 2, 15, 40, 0);
  g.endFill();
  arc->setFilters(
      {GlowFilter::create({.color = from.color(), .alpha = 1, .blurX = 15, .blurY = 15, .strength = 2})});
  const double middle = from.x() + from.width() / 2;
  arc->setPosition(fromLeft ? middle : middle - d,
                   left.y + HeroCollisionSumLine::LINE_HEIGHT / 2 + LINE_OFFSET);

  // The mask is centred on the arc's y, so it must reach |h| + 15 both up and down: for h = -88 it
  // is 206 high and covers 103 each way.
  const double maskHeight = 2 * (std::abs(h) + 15);
  auto mask = Shape::create();
  mask->graphics().beginFill(0xFFFFFF);
  // The rectangle is 1 wide, so its scaleX is also its width: scaling to d covers the whole
  // distance.
  mask->graphics().drawRect(0, 0, 1, maskHeight);
  mask->graphics().endFill();
  const double startEdge = fromLeft ? arc->x() : arc->x() + d - 1;
  const double endEdge = fromLeft ? arc->x() + d - 1 : arc->x();
  mask->setPosition(startEdge, arc->y() - maskHeight / 2);
  container_->addChild(arc);
  container_->addChild(mask);
  arc->setMask(mask);
  applyEffectLink_ = arc;
  applyEffectMask_ = mask;
  // Kept now because the source line is removed while the arc is still running.
  fromValue_ = from.value();

  auto x = [&mask] { return P::accessor(mask, "x", &DisplayObject::x, &DisplayObject::setX); };
  auto scale = [&mask] {
    return P::accessor(mask, "scaleX", &DisplayObject::scaleX, &DisplayObject::setScaleX);
  };
  // The mask opens from the source side and then closes towards the target. From the right, with
  // arc x 100 and d = 600, it starts at 699 with width 1 and moves to 100 while widening to 600,
  // so its right edge stays at 700. The drain then shrinks it to width 1 at 100.
  const double open = std::min(arc->x(), startEdge);
  auto grow =
      Tween::create({x().to(open), scale().to(d)}, {.duration = kStepSeconds, .ease = Ease::quintOut});
  auto drain =
      Tween::create({x().to(endEdge), scale().to(1)}, {.duration = kStepSeconds, .ease = Ease::quintOut});
  // The timeline is owned by this avatar, so its callback holds a weak pointer; a strong one would
  // form a cycle.
  std::weak_ptr<HeroCollisionAvatar> weak = selfAs<HeroCollisionAvatar>();
  applyEffectSequence_ =
      Timeline::sequence({grow, drain}, {.onComplete = [weak, arrived = std::move(arrived)] {
                           auto self = weak.lock();
                           if (!self || self->destroyed()) return;
                           const int taken = self->fromValue_;
                           // The finished arc is cleared before `arrived` runs, so
                           // transferRunning() is already false for whatever it calls.
                           self->removeTransfer();
                           self->fromValue_ = 0;
                           arrived(taken);
                         }});
  applyEffectSequence_->start();
}

void HeroCollisionAvatar::removeTransfer() {
  if (applyEffectSequence_) {
    // Moving the pointer out empties the member before kill, so a nested call would find no
    // sequence to stop again.
    auto sequence = std::move(applyEffectSequence_);
    sequence->kill();
  }
  if (applyEffectLink_) {
    applyEffectLink_->setMask(nullptr);
    container_->removeChild(applyEffectLink_);
    container_->removeChild(applyEffectMask_);
  }
  applyEffectLink_.reset();
  applyEffectMask_.reset();
}

void HeroCollisionAvatar::teardown() {
  // Delayed steps and the transfer go first, while the container and the lines they use still
  // exist. Window::teardown comes last for the same reason.
  steps_.cancelAll();
  removeTransfer();
  if (effectTween_) effectTween_->dispose();
  // Lines already removed are destroyed a second time here, which only resets empty pointers.
  for (auto& line : lineOrder_) line->destroy();
  sumLines_.clear();
  lineOrder_.clear();
  // The portrait shares the top bar's pixels: let go of them before the tree is freed.
  if (avatarBitmap_) avatarBitmap_->setBitmapData(nullptr);
  avatarBitmap_.reset();
  source_.reset();
  hero_.reset();
  otherAvatar_.reset();
  Window::teardown();
}

}  // namespace qv
