/*
 * Builds a small display tree inside the given clip and turns its pictures over with a one-shot
 * timer that each tick sets again. The constructor creates and stacks the parts, but nothing has a
 * size until doSize() runs, so the owner must call it once the box is known and again on each
 * change. From then on tick() picks the next picture, crossFade() swaps the two and arm()
 * schedules the following tick. The timer callback holds a bare this, so destroy() has to cancel
 * it before the object goes; the destructor makes sure of that.
 */
#include "heroes/creation/RaceAvatar.h"

#include <algorithm>
#include <random>

#include "game/reference/Race.h"
#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"
#include "platform/display/Graphics.h"
#include "platform/display/Shape.h"
#include "platform/display/Sprite.h"
#include "platform/loop/Loop.h"
#include "platform/text/TextField.h"
#include "platform/tween/Tween.h"
#include "ui/base/UiConfig.h"
#include "ui/base/UiContext.h"

namespace qv {

namespace {

constexpr double kStripeGap = 10;

// The engine sits behind a shared pointer because std::function copies its target: copies of the
// source then advance one sequence instead of each repeating the same numbers. Both ends of the
// range can be drawn.
RaceAvatar::Random defaultRandom() {
  auto engine = std::make_shared<std::mt19937>(std::random_device{}());
  return [engine] { return std::uniform_int_distribution<int>(0, RaceAvatar::kIntervalSpreadMs)(*engine); };
}

std::shared_ptr<TextField> label(const std::string& name, double size, bool bold, std::uint32_t color) {
  auto field = TextField::create();
  field->setName(name);
  field->setWordWrap(true);
  field->setMultiline(true);
  auto format = field->defaultTextFormat();
  format.size = size;
  format.bold = bold;
  format.color = color;
  format.align = TextAlign::Center;
  field->setDefaultTextFormat(format);
  return field;
}

TweenProperty alphaOf(const std::shared_ptr<Bitmap>& picture) {
  return TweenProperty::accessor(picture, "alpha", &DisplayObject::alpha, &DisplayObject::setAlpha);
}

}  // namespace

// A null clip leaves the parts null and the picture list empty, so no timer starts and doSize()
// does nothing. A null race still gets its stripe and two empty labels.
RaceAvatar::RaceAvatar(std::shared_ptr<DisplayObjectContainer> visual, std::shared_ptr<Race> race,
                       Random random)
    : visual_(std::move(visual)),
      race_(std::move(race)),
      random_(random ? std::move(random) : defaultRandom()) {
  if (!visual_) return;
  holder_ = Sprite::create();
  holder_->setName("holder");
  mask_ = Shape::create();
  mask_->setName("crudeMask");
  stripe_ = Shape::create();
  stripe_->setName("darkStripe");
  name_ = label("raceName", UiConfig::GENERAL_TEXT_SIZE() + 8, true, 0xF3D58A);
  description_ = label("description", UiConfig::GENERAL_TEXT_SIZE(), false, 0xE8E0D0);
  if (race_) {
    name_->setText(race_->name);
    description_->setText(race_->description);
    pictures_ = race_->getBitmaps();
  }
  for (const auto& picture : pictures_) {
    picture->setVisible(false);
    holder_->addChild(picture);
  }
  if (!pictures_.empty()) pictures_.front()->setVisible(true);
  visual_->addChild(holder_);
  visual_->addChild(mask_);
  // The mask clips the pictures alone, since the stripe and the labels are added to visual_ and
  // not to holder_. They are also added later, which puts them above the pictures.
  holder_->setMask(mask_);
  visual_->addChild(stripe_);
  visual_->addChild(name_);
  visual_->addChild(description_);
  // A single picture never starts the timer, so tick() can count on at least two and never fades a
  // picture into itself.
  if (pictures_.size() > 1) arm();
}

RaceAvatar::~RaceAvatar() {
  destroy();
}

void RaceAvatar::arm() {
  // An injected source may return any int, so it is clamped: 5000 becomes 2000 and waits 4000 ms,
  // -1 becomes 0 and waits 2000 ms.
  const int spread = std::clamp(random_(), 0, kIntervalSpreadMs);
  timer_ = Loop::main().after(kIntervalMs + spread, [this] { tick(); });
}

void RaceAvatar::tick() {
  if (destroyed_) return;
  const int last = static_cast<int>(pictures_.size()) - 1;
  // With three pictures the index runs 0, 1, 2, 0. It moves on as the fade starts, so shownIndex()
  // already names the incoming picture during the fade.
  const int next = index_ >= last ? 0 : index_ + 1;
  crossFade(index_, next);
  index_ = next;
  arm();
}

void RaceAvatar::crossFade(int from, int to) {
  auto outgoing = pictures_[from], incoming = pictures_[to];
  // The shortest interval equals the fade length, 2000 ms, so the previous fades may still be
  // running here. They are stopped so that two tweens never drive the alpha of one picture.
  for (auto& fade : fades_)
    if (fade) fade->kill();
  fades_.clear();
  incoming->setVisible(true);
  outgoing->setVisible(true);
  if (!UiContext::current().allowUIAnimations()) {
    // A stopped fade can leave a picture half transparent, so full alpha is set explicitly.
    incoming->setAlpha(1);
    outgoing->setVisible(false);
    return;
  }
  // The incoming picture stands above the outgoing one while both show.
  holder_->addChild(incoming);
  std::weak_ptr<Bitmap> weakOut = outgoing;
  fades_.push_back(Tween::run({alphaOf(incoming).fromTo(0, 1)}, {.duration = kFadeSeconds}));
  fades_.push_back(
      Tween::run({alphaOf(outgoing).fromTo(1, 0)}, {.duration = kFadeSeconds, .onComplete = [weakOut] {
                                                      if (auto held = weakOut.lock()) {
                                                        held->setVisible(false);
                                                        held->setAlpha(1);
                                                      }
                                                    }}));
}

// Scales by the larger of the two ratios so that no gap shows. A 400x400 picture in a 200x300 box
// gives max(0.5, 0.75) = 0.75, is drawn 300x300 and stands at x = -50, y = 0. The ratios use the
// bitmap data's own size, so repeated calls do not compound the scale.
void RaceAvatar::fit(Bitmap& picture) const {
  const auto& data = picture.bitmapData();
  if (!data || data->width() <= 0 || data->height() <= 0 || width_ <= 0 || height_ <= 0) return;
  const double cover = std::max(width_ / data->width(), height_ / data->height());
  picture.setScaleX(cover);
  picture.setScaleY(cover);
  picture.setX((width_ - data->width() * cover) / 2);
  picture.setY((height_ - data->height() * cover) / 2);
}

void RaceAvatar::doSize(double width, double height) {
  if (!visual_ || destroyed_) return;
  width_ = width;
  height_ = height;
  Graphics& mask = mask_->graphics();
  mask.clear();
  mask.beginFill(0x000000);
  mask.drawRect(1, 1, std::max(0.0, width - 2), std::max(0.0, height - 2));
  mask.endFill();
  for (auto* field : {description_.get(), name_.get()}) {
    // The width goes first because the wrapping, and with it textHeight(), depends on it.
    field->setWidth(std::max(0.0, width - 2 * kStripeGap));
    field->setHeight(field->textHeight() + 2 * TextField::kGutter);
    field->setX(kStripeGap);
  }
  // Laid out from the bottom up. With height 300, a description of 40 and a name of 30, the
  // description stands at 250, the name at 220, and the stripe is 80 high, drawn from 220 to 299
  // where the mask ends too.
  description_->setY(height - kStripeGap - description_->height());
  name_->setY(description_->y() - name_->height());
  const double stripeHeight = name_->height() + description_->height() + kStripeGap;
  Graphics& stripe = stripe_->graphics();
  stripe.clear();
  stripe.beginFill(0x000000, 0.6);
  stripe.drawRect(1, height - stripeHeight, std::max(0.0, width - 2), stripeHeight - 1);
  stripe.endFill();
  for (const auto& picture : pictures_) fit(*picture);
}

// Can be called more than once, as the owner may call it before the destructor does. The parts
// stay in the clip; only the timer, the fades and the mask link are undone.
void RaceAvatar::destroy() {
  if (destroyed_) return;
  destroyed_ = true;
  timer_.cancel();
  for (auto& fade : fades_)
    if (fade) fade->kill();
  fades_.clear();
  if (holder_) holder_->setMask(nullptr);
}

}  // namespace qv
