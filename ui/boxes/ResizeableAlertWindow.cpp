/*
 * Computes the box's geometry in passes that build on one another. doSize spreads the skin's parts
 * over the frame's inner width, doItemSize puts the content at the contentRegion that doSize
 * placed, and doWrap uses the content's resulting height to place the buttons and fix the final
 * height. render then inserts the frame, whose final size also gives the background its area.
 * Running the passes out of order would use stale positions or heights.
 */
#include "ui/boxes/ResizeableAlertWindow.h"

#include "platform/display/MovieClip.h"
#include "platform/display/SimpleButton.h"
#include "platform/text/TextField.h"
#include "ui/boxes/BoxSkin.h"
#include "ui/component/Make.h"
#include "ui/panel/BorderPanel.h"

namespace qv {

std::shared_ptr<ResizeableAlertWindow> ResizeableAlertWindow::create(const Config& config) {
  return make<ResizeableAlertWindow>(config);
}

ResizeableAlertWindow::~ResizeableAlertWindow() = default;

void ResizeableAlertWindow::configure(const Config& config) {
  AlertWindow::configure(config);
  // The size passes, render and teardown use the frame without a null check, so it has to be made
  // here.
  frame_ = BorderPanel::create({.y = kFrameY, .margin = {kFrameY, 0, 0, 0}, .padding = 5});
  boxWidth_ = config.boxWidth;
  // The box's width without scaling its skin.
  width_ = boxWidth_;
}

std::shared_ptr<DisplayObject> ResizeableAlertWindow::contentRegion() const {
  auto clip = skin();
  return clip ? clip->getChildByName("contentRegion") : nullptr;
}

void ResizeableAlertWindow::doSize() {
  auto clip = skin();
  if (!clip) return;
  // The height of 100 is provisional: this pass needs the region's left, top and width, and doWrap
  // sets the real height.
  frame_->setSize(static_cast<int>(boxWidth_), 100);
  const double regionX = frame_->regionX(), regionY = frame_->regionY(), regionWidth = frame_->regionWidth();
  if (auto band = clip->getChildByName("headerBgr")) {
    band->setX(frame_->coverX());
    band->setY(regionY - 5);
    band->setWidth(frame_->coverWidth());
  }
  auto heading = headingField();
  if (heading) heading->setY(regionY);
  auto message = messageField();
  auto region = contentRegion();
  for (const auto& object : {std::static_pointer_cast<DisplayObject>(heading),
                             std::static_pointer_cast<DisplayObject>(message), region}) {
    if (!object) continue;
    object->setX(regionX);
    object->setWidth(regionWidth);
  }
  // Right-aligned with a gap of 5: a region at x 15, 350 wide, puts a cross 20 wide at 15 + 350 -
  // 20 - 5 = 340.
  if (auto cross = closeButton()) cross->setX(regionX + regionWidth - cross->width() - 5);
  if (auto ornament = clip->getChildByName("ornament")) ornament->setX((boxWidth_ - ornament->width()) / 2);
  // A hidden message takes no room. With the message at y 60 and 40 high the content starts at
  // 105; with it hidden, at 60.
  if (region && message) region->setY(message->y() + (message->visible() ? message->height() + 5 : 0));
  placeButtons(boxWidth_);
  AlertWindow::doSize();
}

// Without a contentRegion the item keeps its own position and width and just runs its size pass.
void ResizeableAlertWindow::doItemSize() {
  auto region = contentRegion();
  if (region) {
    item()->setX(region->x());
    item()->setY(region->y());
    item()->setWidth(region->width());
  }
  item()->doSize();
}

void ResizeableAlertWindow::doWrap() {
  AlertWindow::doWrap();
  auto region = contentRegion();
  // For a region at y 100 and an item 50 high, the buttons go to 100 + 50 + 10 = 160. An OK button
  // 30 high then makes the box 160 + 30 + 25 = 215 high; with OK hidden or absent it is 160 + 15 =
  // 175.
  double buttonsY = (region ? region->y() : 0) + (item() ? item()->height() : 0) + kButtonsBelowContent;
  auto ok = okButton();
  auto cancel = cancelButton();
  if (ok) ok->setY(buttonsY);
  if (cancel) cancel->setY(buttonsY);
  bool okShown = ok && ok->visible();
  height_ = okShown ? buttonsY + ok->height() + kBottomBelowButtons : buttonsY + kBottomWithoutButtons;
  frame_->setSize(static_cast<int>(boxWidth_), static_cast<int>(height_));
}

void ResizeableAlertWindow::render() {
  if (destroyed()) return;
  if (auto clip = skin()) {
    frame_->renderTo(clip);
    // Over the heading's band, whose ends it tucks in, and beneath the texts and buttons.
    auto band = clip->getChildByName("headerBgr");
    // The frame must already be a child of the clip to be moved, hence renderTo first. With no
    // band it goes to the very bottom.
    clip->setChildIndex(frame_->graphic(), band ? clip->getChildIndex(*band) + 1 : 0);
    if (item()) item()->renderTo(clip);
  }
  AlertWindow::render();
}

void ResizeableAlertWindow::createBackground() {
  if (!visual()) return;
  BoxSkin::fillBackground(*visual(), {double(frame_->coverX()), double(frame_->coverY()),
                                      double(frame_->coverWidth()), double(frame_->coverHeight())});
}

// A derived box that does not override this is still handed over as a ResizeableAlertWindow
// pointer, so handlers must unpack that type.
Args ResizeableAlertWindow::callbackArgs() {
  return {Value(selfAs<ResizeableAlertWindow>())};
}

void ResizeableAlertWindow::teardown() {
  frame_->destroy();
  AlertWindow::teardown();
}

}  // namespace qv
