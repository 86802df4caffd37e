/*
 * Adds two marks to the enlarged card face and passes a click on one of them to an opener shared
 * by all such close-ups. render() lets the base build the face first and puts the marks on the
 * same holder, so they lie above it and move and scale with it. teardown() lets go of the marks
 * and the blink before the base clears the rest.
 */
#include "hud/closeup/CardCloseupWithInfo.h"

#include "core/app/AppManager.h"
#include "hud/closeup/CloseupLayout.h"
#include "platform/display/InteractiveObject.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/Sprite.h"
#include "ui/base/UiContext.h"
#include "ui/component/Make.h"
#include "ui/effects/ComponentBlink.h"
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
  // Set before the base runs, because a showEffect given in the config has to override it.
  showEffect_ = AppManager::settings().allow2DEffects;
  CardCloseup::configure(config);
}

void CardCloseupWithInfo::render() {
  CardCloseup::render();
  auto holder = std::dynamic_pointer_cast<Sprite>(visual());
  // With the info mark in place a later render stops here, so marks and click handler are not
  // doubled.
  if (!holder || infoMark_) return;
  infoMark_ = UiSkins::instantiate(kInfoSkin);
  closeMark_ = UiSkins::instantiate(kCloseSkin);
  // Named as the player knows them, so a scripted run can press them.
  if (infoMark_) infoMark_->setName(kInfoName);
  if (closeMark_) closeMark_->setName(kCloseName);
  for (const auto& mark : {infoMark_, closeMark_}) {
    if (!mark) continue;
    mark->setScaleX(kMarkScale);
    mark->setScaleY(kMarkScale);
    holder->addChild(mark);
  }
  if (closeMark_) {
    // Inset from the right edge in face units: a mark 30 wide stands at 330 - 10 - 30 = 290.
    closeMark_->setPosition(CloseupLayout::kCardWidth - kMarkInset - closeMark_->width(), kMarkInset);
    if (auto interactive = std::dynamic_pointer_cast<InteractiveObject>(closeMark_)) {
      // With the mouse off, a click on the mark goes to the holder, whose handler closes the
      // close-up.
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
  if (!blink_) {
    blink_ = ComponentBlink::create(
        {.blinkConfig = ColorOffsets{.redOffset = kBlinkRed, .greenOffset = kBlinkGreen}});
    blink_->setDisplayObject(closeMark_);
  }
  // Stopped first, so that a call during a blink starts it over.
  blink_->stop();
  blink_->start();
}

void CardCloseupWithInfo::teardown() {
  if (blink_) blink_->destroy();
  blink_.reset();
  infoClicks_ = {};
  infoMark_.reset();
  closeMark_.reset();
  CardCloseup::teardown();
}

}  // namespace qv
