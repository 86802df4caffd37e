/*
 * Plays one combo over cards that are already on the stage: start picks and orders the card
 * sprites, render glows and links them and routes the combo's values, close fades the look out,
 * and dispose removes it. Combos form a chain, since start hooks render onto the predecessor's
 * onClose, so they run one after another. One timer handle drives both waits, first for the glow
 * and then for the hand-on. Its callbacks hold only weak references and check destroyed_, so a
 * dropped or disposed effect stays silent.
 */
#include "threeD/collision/ComboEffect.h"

#include <algorithm>

#include "assets/sound/SoundAssets.h"
#include "assets/sound/SoundManager.h"
#include "game/card/CardIconSet.h"
#include "game/reference/Combo.h"
#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/GlowFilter.h"
#include "platform/display/Shape.h"
#include "platform/loop/Loop.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenGroup.h"
#include "ui/effects/FlyText.h"

namespace qv {

namespace {

using P = TweenProperty;

constexpr double kSpotRadius = 9;
constexpr double kLinkHeight = 8;
constexpr double kLinkOwnWidth = 40;

TweenProperty alpha(const std::shared_ptr<DisplayObject>& object) {
  return P::accessor(object, "alpha", &DisplayObject::alpha, &DisplayObject::setAlpha);
}

}  // namespace

std::shared_ptr<ComboEffect> ComboEffect::byName(const std::string& name, const Config& config) {
  if (name.empty()) return nullptr;
  return Registry::create(kPrefix + name, config);
}

ComboEffect::ComboEffect(const Config& config, std::uint32_t glowColor, bool scaleLink)
    : config_(config), glowColor_(glowColor), scaleLink_(scaleLink) {
  // The callback moves to the public member, the one place a successor's start can replace it;
  // clearing the config's copy leaves a single version to call.
  onClose = config.onClose;
  config_.onClose = nullptr;
}

ComboEffect::~ComboEffect() = default;

// Must run after construction, once a shared_ptr owns the effect, because weak_from_this gives
// nothing inside the constructor. Uids that are not strings or have no sprite are skipped, so
// fewer cards may glow than the combo lists.
void ComboEffect::start() {
  record_ = std::make_shared<Combo>(config_.combo.is_object() ? config_.combo : Json::object());
  const Json uids =
      config_.combo.is_object() ? config_.combo.value("cardUids", Json::array()) : Json::array();
  if (uids.is_array()) {
    for (const auto& uid : uids) {
      if (!uid.is_string()) continue;
      auto it = config_.cardSprites.find(uid.get<std::string>());
      if (it != config_.cardSprites.end() && it->second) sorted_.push_back(it->second);
    }
  }
  // Left to right order is what render and spanCentre build on: neighbours in sorted_ are
  // neighbours on screen.
  std::stable_sort(sorted_.begin(), sorted_.end(),
                   [](const auto& a, const auto& b) { return a->x() < b->x(); });
  tween_ = TweenGroup::create();
  // Moving the predecessor out of the config drops this reference to it when the block ends. Its
  // onClose is overwritten, not chained.
  if (auto previous = std::move(config_.renderAfter)) {
    previous->onClose = [weak = weak_from_this()] {
      if (auto self = weak.lock()) self->render();
    };
  }
}

std::shared_ptr<Shape> ComboEffect::spotAt(double x, double y) const {
  auto spot = Shape::create();
  spot->graphics().beginFill(glowColor_);
  spot->graphics().drawCircle(0, 0, kSpotRadius);
  spot->graphics().endFill();
  spot->setFilters({GlowFilter::create({.color = glowColor_, .alpha = 1, .blurX = 10, .blurY = 10})});
  spot->setPosition(x, y);
  return spot;
}

std::shared_ptr<Shape> ComboEffect::linkBetween(double x1, double x2, double y) const {
  auto link = Shape::create();
  auto& g = link->graphics();
  g.beginFill(glowColor_, 0.9);
  const double width = scaleLink_ ? x2 - x1 : kLinkOwnWidth;
  // A stretched link grows thicker with its gap, at a twentieth of the width: a 100 wide gap gives
  // 8 * 100 / 40 / 4 = 5 high. An unscaled link stays 40 by 8, centred in the gap.
  const double height = scaleLink_ ? kLinkHeight * width / kLinkOwnWidth / 4 : kLinkHeight;
  g.drawRoundRect(0, -height / 2, width, height, height);
  g.endFill();
  link->setPosition(scaleLink_ ? x1 : (x1 + x2) / 2 - width / 2, y);
  return link;
}

// The getter always reports 0 because the alpha can't be read back from the filter, so callers
// give both ends with fromTo.
TweenProperty ComboEffect::glowAlpha(const std::shared_ptr<DisplayObject>& sprite) const {
  // The glow is a filter value: each step puts a new one with the tweened alpha.
  return P::accessor(
      sprite, "glowAlpha", [](const DisplayObject&) { return 0.0; },
      [color = glowColor_](DisplayObject& object, double a) {
        object.setFilters(
            {GlowFilter::create({.color = color, .alpha = a, .blurX = 30, .blurY = 30, .strength = 2})});
      });
}

void ComboEffect::render() {
  if (destroyed_ || rendered_ || !config_.layer) return;
  SoundManager::playSound(SoundAssets::COMBO);
  const std::size_t k = sorted_.size();
  double y = 0;
  for (std::size_t i = 0; i < k; ++i) {
    const auto& sprite = sorted_[i];
    y = static_cast<int>(sprite->y() + sprite->height() / 2);
    // Only edges that face a neighbour get a spot, so k cards give 2 * (k - 1) spots and a single
    // card none. The push order makes each even index a gap's left end and the next index its
    // right end, which placeLinks relies on.
    if (i > 0) spots_.push_back(spotAt(sprite->x() + kCardPadding, y));
    if (i + 1 < k) spots_.push_back(spotAt(sprite->x() + sprite->width() - kCardPadding, y));
    tween_->to({glowAlpha(sprite).fromTo(0, 1)}, {.duration = kFadeInSeconds, .ease = Ease::quintOut});
  }
  // Links go on the layer before the spots, so the spots are drawn over the link ends.
  placeLinks(y);
  for (const auto& spot : spots_) {
    config_.layer->addChild(spot);
    spot->setAlpha(0);
    tween_->to({alpha(spot).to(1)}, {.duration = kFadeInSeconds, .ease = Ease::quintOut});
  }
  std::weak_ptr<ComboEffect> weak = weak_from_this();
  timer_ = Loop::main().after(kGlowMs, [weak] {
    if (auto self = weak.lock(); self && !self->destroyed_) self->close();
  });
  showName();
  showIcons();
  rendered_ = true;
  routeValues();
}

void ComboEffect::placeLinks(double y) {
  for (std::size_t i = 0; i + 1 < spots_.size(); i += 2) {
    const double x1 = spots_[i]->x(), x2 = spots_[i + 1]->x();
    if (scaleLink_ && x2 - x1 <= kMinLinkGap) continue;
    auto link = linkBetween(x1, x2, y);
    config_.layer->addChild(link);
    links_.push_back(link);
  }
}

// Needs at least one card, which both callers check. With cards of equal width this is the middle
// of the span: first at 100, last at 300, each 80 wide, gives 140 + 100 = 240.
Point ComboEffect::spanCentre() const {
  const auto& first = sorted_.front();
  const auto& last = sorted_.back();
  return {first->x() + first->width() / 2 + (last->x() - first->x()) / 2, first->y() + first->height() / 2};
}

void ComboEffect::showName() {
  if (sorted_.empty()) return;
  FlyText::show({.position = spanCentre(),
                 .text = record_->name,
                 .color = double(glowColor_),
                 .glowColor = 0.0,
                 .bold = true,
                 .font = "Georgia",
                 .size = 24,
                 .distance = -30,
                 .offset = -30,
                 .duration = kTextSeconds,
                 .layer = config_.layer});
}

// The icon row is flattened into one bitmap that drifts up from the card row's top and fades
// with the name; the row itself is not kept.
void ComboEffect::showIcons() {
  if (sorted_.empty() || !record_) return;
  CardIconSet::Config row;
  row.attributes = record_->attributes;
  row.iconGlowColor = glowColor_;
  row.iconsPerRow = kMaxIcons;
  icons_ = CardIconSet(row).renderBitmapTo(*config_.layer);
  // Without a bitmap there is nothing to place or fade, and dispose checks for that too.
  if (!icons_) return;
  const double top = sorted_.front()->y();
  icons_->setPosition(spanCentre().x - icons_->width() / 2, top);
  tween_->to(
      {alpha(icons_).fromTo(1, 0),
       P::accessor(icons_, "y", &DisplayObject::y, &DisplayObject::setY).fromTo(top, top - kIconDrift)},
      {.duration = kTextSeconds, .ease = Ease::linear});
}

void ComboEffect::routeValues() {
  AvatarPair avatars = config_.heroAvatars;
  // A first card in the upper half swaps the pair, so one route call serves both rows: at stage
  // height 600, a card at y 40 swaps and one at 330 does not. A height of 0 leaves the pair as
  // given.
  if (!sorted_.empty() && config_.stageHeight > 0 && sorted_.front()->y() < config_.stageHeight / 2)
    std::swap(avatars[0], avatars[1]);
  const Json set = AttributeEntry::referenceSet();
  const Json& attributes = record_->attributes;
  if (!attributes.is_object()) return;
  for (const auto& [code, raw] : attributes.items()) {
    const int value = AttributeEntry::wholeValue(raw);
    if (value == 0) continue;
    if (auto entry = AttributeEntry::find(set, code)) entry->route(avatars, value);
  }
}

void ComboEffect::close() {
  if (closing_ || destroyed_) return;
  closing_ = true;
  for (const auto& sprite : sorted_) {
    // Removing the filter at the end matters, since the tween alone would leave a glow of alpha 0
    // on the card.
    tween_->to({glowAlpha(sprite).fromTo(1, 0)}, {.duration = kFadeOutSeconds,
                                                  .ease = Ease::quintOut,
                                                  .onComplete = [sprite] { sprite->setFilters({}); }});
  }
  for (const auto& shape : spots_) tween_->to({alpha(shape).to(0)}, {.duration = kFadeOutSeconds});
  for (const auto& shape : links_) tween_->to({alpha(shape).to(0)}, {.duration = kFadeOutSeconds});
  // The name drifts for 4 s from the start; the hand-on waits for it.
  std::weak_ptr<ComboEffect> weak = weak_from_this();
  // Counted from render, close comes at 2000 ms, the fades end at 3000 and this timer fires at
  // 4000 - 2000 = 2000 ms after close, at 4000.
  timer_ = Loop::main().after((kTextSeconds * 1000) - kGlowMs, [weak] {
    auto self = weak.lock();
    if (!self || self->destroyed_) return;
    auto next = self->onClose;
    // Disposing comes before the hand-on: it clears the card filters, and in the reverse order it
    // could wipe the glow of a next combo that shares a card.
    self->dispose();
    if (next) next();
  });
}

void ComboEffect::dispose() {
  if (destroyed_) return;
  // Set first, so render, close and the timer callbacks do nothing from here on. onClose is not
  // called here; only the close timer hands on.
  destroyed_ = true;
  if (rendered_ && config_.layer) {
    for (const auto& shape : spots_) config_.layer->removeChild(shape);
    for (const auto& shape : links_) config_.layer->removeChild(shape);
    if (icons_) config_.layer->removeChild(icons_);
  }
  if (icons_ && icons_->bitmapData()) icons_->bitmapData()->dispose();
  icons_.reset();
  for (const auto& sprite : sorted_) sprite->setFilters({});
  if (tween_) tween_->dispose();
  timer_.cancel();
  spots_.clear();
  links_.clear();
  sorted_.clear();
  record_.reset();
  // Lets go of the layer, the card sprites and the avatars, even while someone still holds the
  // effect.
  config_ = {};
}

}  // namespace qv
