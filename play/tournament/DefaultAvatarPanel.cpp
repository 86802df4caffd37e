#include "play/tournament/DefaultAvatarPanel.h"

#include <cmath>

#include "assets/images/ImageLibrary.h"
#include "core/app/AppManager.h"
#include "core/util/BitmapUtil.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Sprite.h"
#include "platform/text/TextField.h"
#include "ui/component/Make.h"
#include "ui/skin/ClipUtil.h"
#include "ui/skin/SkinParts.h"

namespace qv {

std::shared_ptr<DefaultAvatarPanel> DefaultAvatarPanel::create(const Config& config) {
  return make<DefaultAvatarPanel>(config);
}

void DefaultAvatarPanel::ensureParts(const std::shared_ptr<Sprite>& clip) {
  holder_ = SkinParts::find<Sprite>(clip, "holder");
  if (!holder_) {
    holder_ = Sprite::create();
    holder_->setName("holder");
    clip->addChild(holder_);
  }
  stripe_ = SkinParts::find<Sprite>(clip, "darkStripe");
  if (!stripe_) {
    stripe_ = Sprite::create();
    stripe_->setName("darkStripe");
    clip->addChild(stripe_);
  }
  caption_ = SkinParts::find<TextField>(clip, "avatarName");
  if (!caption_) {
    caption_ = TextField::create();
    caption_->setName("avatarName");
    auto format = caption_->defaultTextFormat();
    format.bold = true;
    format.size = 16;
    format.color = 0xF3D58A;
    format.align = TextAlign::Center;
    caption_->setDefaultTextFormat(format);
    clip->addChild(caption_);
  }
  mask_ = SkinParts::find<Sprite>(clip, "crudeMask");
  if (!mask_) {
    mask_ = Sprite::create();
    mask_->setName("crudeMask");
    clip->addChild(mask_);
  }
  holder_->setMask(mask_);
}

void DefaultAvatarPanel::configure(const Config& config) {
  auto clip = config.visual ? config.visual : Sprite::create();
  setGraphic(clip);
  Panel::configure(config);
  valign_ = config.valign;
  ensureParts(clip);
  auto library = AppManager::managers().get<ImageLibrary>();
  auto data = library && !config.image.empty() ? library->getBitmapData(config.image) : nullptr;
  if (data) {
    while (holder_->numChildren() > 0) holder_->removeChildAt(0);
    holder_->addChild(Bitmap::create(data, /*smoothing=*/true));
  }
  captioned_ = !config.name.empty();
  caption_->setVisible(captioned_);
  stripe_->setVisible(captioned_);
  if (captioned_) caption_->setText(config.name);
}

void DefaultAvatarPanel::layoutParts(double w, double h) {
  w = std::floor(w);
  h = std::floor(h);
  if (w <= 0 || h <= 0) return;
  mask_->graphics().clear();
  mask_->graphics().beginFill(0xFFFFFF);
  mask_->graphics().drawRect(1, 1, w - 2, h - 2);
  mask_->graphics().endFill();
  if (captioned_) {
    const double captionHeight = std::max(18.0, caption_->textHeight() + 4);
    caption_->setWidth(w);
    caption_->setHeight(captionHeight);
    caption_->setY(h - captionHeight - 10);
    const double stripeHeight = captionHeight + 20;
    stripe_->graphics().clear();
    stripe_->graphics().beginFill(0x000000, 0.6);
    stripe_->graphics().drawRect(0, 0, w, stripeHeight);
    stripe_->graphics().endFill();
    stripe_->setY(h - stripeHeight);
  }
  if (holder_->numChildren() == 0) return;
  holder_->setScaleX(1);
  holder_->setScaleY(1);
  BitmapUtil::fit(*holder_, w, h);
  holder_->setX(w / 2 - holder_->width() / 2);
  holder_->setY(valign_ == "center" ? h / 2 - holder_->height() / 2 : 0);
}

void DefaultAvatarPanel::doSize() {
  Panel::doSize();
  layoutParts(width(), height());
}

void DefaultAvatarPanel::teardown() {
  if (holder_) holder_->setMask(nullptr);
  holder_.reset();
  stripe_.reset();
  mask_.reset();
  caption_.reset();
  Panel::teardown();
}

}  // namespace qv
