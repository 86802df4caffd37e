#include "play/tournament/DefaultSelectPanel.h"

#include "platform/display/GlowFilter.h"
#include "platform/display/Sprite.h"
#include "play/tournament/DefaultAvatarPanel.h"
#include "ui/component/Make.h"

namespace qv {

std::shared_ptr<DefaultSelectPanel> DefaultSelectPanel::create(const Config& config) {
  return make<DefaultSelectPanel>(config);
}

void DefaultSelectPanel::configure(const Config& config) {
  auto tile = Sprite::create();
  tile->setName("pictureTile");
  avatar_ = Sprite::create();
  avatar_->setName("avatar");
  avatar_->setFilters({GlowFilter::create({.color = 0xF3D58A, .alpha = 0.9, .blurX = 10, .blurY = 10})});
  tile->addChild(avatar_);
  setGraphic(tile);
  Config own = config;
  std::weak_ptr<DefaultSelectPanel> weak = selfAs<DefaultSelectPanel>();
  own.hover = Callback([weak] {
    if (auto self = weak.lock(); self && !self->destroyed()) self->showHoverLook(self->hovering());
  });
  InteractivePanel::configure(own);
  const Json& data = config.data.is_object() ? config.data : Json::object();
  DefaultAvatarPanel::Config picture;
  picture.visual = avatar_;
  picture.name = data.value("name", std::string());
  picture.image = data.value("image", std::string());
  const std::string valign = data.value("valign", std::string());
  picture.valign = valign.empty() ? "center" : valign;
  picture_ = DefaultAvatarPanel::create(picture);
  // The glow is the hover look: off at rest.
  hoverLook_ = avatar_->filters();
  avatar_->setFilters({});
}

bool DefaultSelectPanel::hoverLookShown() const {
  return avatar_ && avatar_->hasFilters();
}

void DefaultSelectPanel::showHoverLook(bool shown) {
  if (avatar_) avatar_->setFilters(shown ? cloneFilters(hoverLook_) : FilterList{});
}

void DefaultSelectPanel::doSize() {
  InteractivePanel::doSize();
  if (!picture_) return;
  picture_->setWidth(width());
  picture_->setHeight(height());
  picture_->doSize();
}

void DefaultSelectPanel::teardown() {
  if (picture_) picture_->destroy();
  picture_.reset();
  avatar_.reset();
  InteractivePanel::teardown();
}

}  // namespace qv
