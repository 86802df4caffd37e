/*
 * Shows a click-to-close hint drawn for the player's browser: configure picks a skin frame from
 * the user agent, fits the background to the message and takes the window's size from that
 * background, and render centres the result.
 */
#include "market/provider/PopupBlockHelperWindow.h"

#include "core/app/AppManager.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/MovieClip.h"
#include "platform/text/TextField.h"
#include "ui/base/UiContext.h"
#include "ui/component/Make.h"
#include "ui/skin/ClipUtil.h"
#include "ui/skin/SkinParts.h"
#include "ui/skin/UiSkins.h"

namespace qv {

std::shared_ptr<PopupBlockHelperWindow> PopupBlockHelperWindow::create(const Config& config) {
  return make<PopupBlockHelperWindow>(config);
}

// The order of the tests decides when a user agent holds several of these names: one with both
// MSIE and Chrome gives 3. An empty or unrecognised one gives 1.
int PopupBlockHelperWindow::frameFor(const std::string& userAgent) {
  if (userAgent.empty()) return 1;
  if (userAgent.find("MSIE") != std::string::npos) return 3;
  if (userAgent.find("Chrome") != std::string::npos) return 4;
  if (userAgent.find("Firefox") != std::string::npos) return 2;
  return 1;
}

void PopupBlockHelperWindow::configure(const Config& config) {
  skin_ = UiSkins::clip(kSkin);
  Config own = config;
  own.visual = skin_;
  ModalWindow::configure(own);
  const int frame = frameFor(AppManager::instance().userAgent());
  skin_->gotoAndStop(frame);
  auto message = SkinParts::find<TextField>(skin_, "message");
  auto bgr = SkinParts::find<DisplayObject>(skin_, "bgr");
  if (message)
    ClipUtil::applyTextLabel(
        *message, kMessageKey,
        ClipTextOptions{.letterSpacing = 1, .autoSizeCenter = true, .multiline = true, .wordWrap = true});
  // The drawn frame of the old browser keeps its height; the others fit the message.
  if (message && bgr && frame != 3) bgr->setHeight(message->y() + message->height() + kMessagePadding);
  // The size is read only after the background has been fitted: a message at y 40 and 100 high
  // gives 40 + 100 + 15 = 155.
  if (bgr) {
    setWidth(bgr->width());
    setHeight(bgr->height());
  }
  // The handler holds the window weakly, so the subscription kept in click_ does not keep its own
  // window alive.
  std::weak_ptr<PopupBlockHelperWindow> weak = selfAs<PopupBlockHelperWindow>();
  click_ = skin_->on(MouseEvent::kClick, [weak](MouseEvent&) {
    auto self = weak.lock();
    if (!self || self->closed() || self->destroyed()) return;
    UiContext::current().playClickSound();
    self->close();
  });
}

void PopupBlockHelperWindow::render() {
  if (destroyed()) return;
  alignCenter();
  ModalWindow::render();
}

void PopupBlockHelperWindow::teardown() {
  click_.cancel();
  skin_.reset();
  ModalWindow::teardown();
}

}  // namespace qv
