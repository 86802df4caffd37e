#include "hud/closeup/CardCloseupWithInfo.h"

#include "core/app/AppManager.h"
#include "hud/closeup/CloseupLayout.h"
#include "platform/display/InteractiveObject.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/Sprite.h"
#include "platform/tween/Tween.h"
#include "ui/base/UiContext.h"
#include "ui/component/Make.h"
#include "ui/skin/UiSkins.h"

namespace qv {

namespace {
CardCloseupWithInfo::InfoOpener& infoOpener() {
  static CardCloseupWithInfo::InfoOpener opener;
  return opener;
}
constexpr double kBlinkRed = 250;
constexpr double kBlinkGreen = 170;
}  // namespace

void CardCloseupWithInfo::setInfoOpener(InfoOpener opener) {
  infoOpener() = std::move(opener);
}

std::shared_ptr<CardCloseupWithInfo> CardCloseupWithInfo::open(const Config& config) {
  auto closeup = make<CardCloseupWithInfo>(config);
  closeup->doLayout();
  return closeup;
}

void CardCloseupWithInfo::configure(const Config& config) {
  showEffect_ = AppManager::settings().allow2DEffects;
  CardCloseup::configure(config);
}

void CardCloseupWithInfo::render() {
  CardCloseup::render();
  auto holder = std::dynamic_pointer_cast<Sprite>(visual());
  if (!holder || infoMark_) return;
  infoMark_ = UiSkins::instantiate(kInfoSkin);
  closeMark_ = UiSkins::instantiate(kCloseSkin);
  for (const auto& mark : {infoMark_, closeMark_}) {
    if (!mark) continue;
    mark->setScaleX(kMarkScale);
    mark->setScaleY(kMarkScale);
    holder->addChild(mark);
  }
  if (closeMark_) {
    closeMark_->setPosition(CloseupLayout::kCardWidth - kMarkInset - closeMark_->width(), kMarkInset);
    if (auto interactive = std::dynamic_pointer_cast<InteractiveObject>(closeMark_)) {
      interactive->setMouseEnabled(false);
      if (auto sprite = std::dynamic_pointer_cast<Sprite>(closeMark_)) sprite->setMouseChildren(false);
    }
  }
  if (infoMark_) {
    infoMark_->setPosition(CloseupLayout::kCardWidth - kMarkInset - infoMark_->width(),
                           CloseupLayout::kCardHeight - kMarkInset - infoMark_->height());
    // The click goes on to the close-up too, so it closes as the info window opens.
    std::weak_ptr<CardCloseupWithInfo> self = selfAs<CardCloseupWithInfo>();
    infoClicks_ = infoMark_->on(MouseEvent::kClick, [self](MouseEvent&) {
      auto closeup = self.lock();
      if (!closeup) return;
      UiContext::current().playClickSound();
      if (auto& opener = infoOpener()) opener(closeup->card());
    });
  }
}

void CardCloseupWithInfo::closeButtonBlink() {
  if (!closeMark_) return;
  if (blink_) blink_->kill();
  auto amount = TweenProperty(
      std::weak_ptr<const void>(closeMark_), closeMark_.get(), "blink", [] { return 0.0; },
      [weak = std::weak_ptr<DisplayObject>(closeMark_)](double t) {
        if (auto mark = weak.lock()) {
          ColorTransform lit;
          lit.redOffset = t * kBlinkRed;
          lit.greenOffset = t * kBlinkGreen;
          mark->setColorTransform(lit);
        }
      });
  blink_ = Tween::run({amount.fromTo(0, 1)}, {.duration = 0.5, .repeat = Animation::kEndless, .yoyo = true});
}

void CardCloseupWithInfo::teardown() {
  if (blink_) blink_->kill();
  blink_.reset();
  infoClicks_ = {};
  infoMark_.reset();
  closeMark_.reset();
  CardCloseup::teardown();
}

}  // namespace qv
