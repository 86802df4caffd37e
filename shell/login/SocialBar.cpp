#include "shell/login/SocialBar.h"

#include "core/net/UiHooks.h"
#include "platform/tween/TweenGroup.h"
#include "platform/tween/TweenProperty.h"
#include "ui/base/UiContext.h"
#include "ui/component/Make.h"

namespace qv {

namespace {
// Bars sliding out after their section let them go; each leaves the list once disposed. Never
// freed, so nothing is torn down during static destruction.
std::vector<std::shared_ptr<SocialBar>>& leaving() {
  static auto* bars = new std::vector<std::shared_ptr<SocialBar>>();
  return *bars;
}
}  // namespace

SocialBar::Addresses& SocialBar::addresses() {
  static Addresses settings;
  return settings;
}

std::shared_ptr<SocialBar> SocialBar::create(const Config& config) {
  return make<SocialBar>(config);
}

void SocialBar::configure(const Config& config) {
  Config own = config;
  own.skin = kSkin;
  ShellBar::configure(own);
  tween_ = TweenGroup::create();
  bindClick("facebook", &SocialBar::openFacebook);
  bindClick("twitter", &SocialBar::openTwitter);
  bindClick("googleplus", &SocialBar::openGooglePlus);
  if (UiContext::current().device().isDesktop()) {
    bindClick("android", &SocialBar::openAndroid);
    bindClick("ios", &SocialBar::openIos);
  } else {
    // Three buttons on a phone: the plate ends below the third.
    SkinParts::setPresent(visual(), "android", false);
    SkinParts::setPresent(visual(), "ios", false);
    if (auto plate = part("plate")) plate->setHeight(plate->height() - 92);
  }
  onLeftOf();
  positionVerticaly(config.position.empty() ? kDefaultPosition : config.position);
}

void SocialBar::render() {
  ShellBar::render();
  if (!UiContext::current().allowUIAnimations()) return;
  auto x = TweenProperty::accessor(selfAs<Component>(), "x", &Component::x, &Component::setX);
  tween_->to({x.fromTo(stageWidth() + width(), this->x())});
}

void SocialBar::close() {
  if (closing_ || destroyed()) return;
  closing_ = true;
  if (!UiContext::current().allowUIAnimations() || !rendered()) {
    dispose();
    return;
  }
  // The tween holds the bar only weakly, so the bar stays in the list of leaving bars until the
  // slide has ended (or was stopped).
  leaving().push_back(selfAs<SocialBar>());
  std::weak_ptr<SocialBar> weak = selfAs<SocialBar>();
  tween_->setOnComplete([weak] {
    auto self = weak.lock();
    if (!self) return;
    self->dispose();
    std::erase(leaving(), self);
  });
  auto x = TweenProperty::accessor(selfAs<Component>(), "x", &Component::x, &Component::setX);
  tween_->to({x.to(stageWidth() + width())}, {.duration = 0.5, .ease = Ease::sineIn});
}

void SocialBar::open(const std::string& address) {
  std::string error = UiHooks::openUrl(address);
  if (!error.empty()) UiHooks::warn(error);
}

void SocialBar::teardown() {
  if (tween_) tween_->dispose();
  ShellBar::teardown();
}

}  // namespace qv
