#include "hud/bars/AvatarGlow.h"

#include "platform/display/DisplayObject.h"
#include "platform/display/GlowFilter.h"
#include "platform/tween/InvitationPulse.h"
#include "platform/tween/TweenGroup.h"
#include "ui/base/UiContext.h"

namespace qv {

namespace {
// A halo around the portrait's frame: the face stays as it is. The blur is in the frame's own
// units; the display scales filters with the layer, so it reads the same on every screen.
std::shared_ptr<GlowFilter> frameGlow(std::uint32_t color) {
  return GlowFilter::create({.color = color,
                             .alpha = 0,
                             .blurX = AvatarGlow::kBlur,
                             .blurY = AvatarGlow::kBlur,
                             .strength = AvatarGlow::kStrength,
                             .quality = 1});
}
}  // namespace

AvatarGlow::AvatarGlow(std::shared_ptr<DisplayObject> avatar, double focusSeconds)
    : avatar_(std::move(avatar)),
      focusSeconds_(focusSeconds),
      focus_(frameGlow(kFocusColor)),
      damage_(frameGlow(kDamageColor)),
      heal_(frameGlow(kHealColor)),
      group_(TweenGroup::create()) {}

AvatarGlow::~AvatarGlow() {
  group_->dispose();
}

void AvatarGlow::stop() {
  group_->stop();
}

void AvatarGlow::show(const std::shared_ptr<GlowFilter>& glow) {
  shown_ = glow;
  applyFilter();
}

void AvatarGlow::applyFilter() {
  if (!avatar_) return;
  FilterList filters;
  if (shown_) filters.push_back(shown_->clone());
  avatar_->setFilters(filters);
}

void AvatarGlow::animate(const std::shared_ptr<GlowFilter>& glow, double to, double seconds, bool pulse,
                         std::function<void()> done) {
  auto alpha = TweenProperty::accessor(
      glow, "alpha", [](const GlowFilter& g) { return g.alpha(); },
      [this](GlowFilter& g, double value) {
        g.setAlpha(value);
        if (shown_.get() == &g) applyFilter();
      });
  Tween::Config config{.duration = seconds, .onComplete = std::move(done)};
  if (pulse) {
    // An endless pulse would keep an idle table drawing (a blurred glow) for the whole turn.
    config.repeat = InvitationPulse::kRepeats;
    config.yoyo = true;
  }
  if (glow != focus_) config.ease = Ease::expoIn;
  group_->to({alpha.to(to)}, config);
}

void AvatarGlow::startFocus() {
  stop();
  focus_->setAlpha(0);
  show(focus_);
  animate(focus_, 1, focusSeconds_, UiContext::current().allowUIAnimations());
}

// A damage or heal flash runs on to its end (which lights the focus again when it should).
void AvatarGlow::fadeFocus() {
  if (shown_ != focus_) return;
  stop();
  animate(focus_, 0, focusSeconds_, false);
}

void AvatarGlow::removeFocus() {
  stop();
  show(nullptr);
}

void AvatarGlow::flash(bool heal, std::function<void()> done) {
  removeFocus();
  const auto& glow = heal ? heal_ : damage_;
  glow->setAlpha(1);
  show(glow);
  animate(glow, 0, kFlashSeconds, false, [this, done = std::move(done)] {
    show(nullptr);
    if (done) done();
  });
}

}  // namespace qv
