/*
 * Builds a modal question from a skin clip, fills in its texts by part name and sends the clicks
 * of its three buttons through answer, which fires at most one named callback and then closes the
 * window. A part the skin lacks is skipped, along with its text or click. The background is drawn
 * at render on the container that holds the skin.
 */
#include "ui/windows/QuestionWindow.h"

#include "platform/display/MouseEvent.h"
#include "platform/display/MovieClip.h"
#include "platform/display/SimpleButton.h"
#include "platform/display/Sprite.h"
#include "platform/text/TextField.h"
#include "ui/base/UiConfig.h"
#include "ui/base/UiContext.h"
#include "ui/component/Make.h"
#include "ui/skin/ClipUtil.h"
#include "ui/skin/UiSkins.h"

namespace qv {

std::shared_ptr<QuestionWindow> QuestionWindow::create(const Config& config) {
  return make<QuestionWindow>(config);
}

QuestionWindow::~QuestionWindow() = default;

// Null once teardown has let go of the skin, so callers check the result.
std::shared_ptr<SimpleButton> QuestionWindow::button(const char* name) const {
  return skin_ ? skin_->getChild<SimpleButton>(name) : nullptr;
}

void QuestionWindow::configure(const Config& config) {
  // The skin stands in a plain container whose own drawing is the background below it.
  skin_ = UiSkins::clip(kSkin);
  auto container = Sprite::create();
  container->addChild(skin_);
  // The base class gets a copy of the config, in which the container replaces any visual the
  // caller set.
  Config own = config;
  own.visual = container;
  ModalWindow::configure(own);
  auto clip = skin_;
  clip->gotoAndStop(1);
  if (auto ok = button("ok")) ClipUtil::applyButtonLabel(*ok, "", {.text = config.answers[0]});
  if (auto cancel = button("cancel")) ClipUtil::applyButtonLabel(*cancel, "", {.text = config.answers[1]});
  if (auto message = clip->getChild<TextField>("message")) message->setText(config.message);
  if (auto heading = clip->getChild<TextField>("heading")) heading->setText(config.header);
  std::weak_ptr<QuestionWindow> weak = selfAs<QuestionWindow>();
  auto listen = [&weak](const std::shared_ptr<SimpleButton>& target, const char* callback) {
    if (!target) return Subscription();
    return target->on(MouseEvent::kClick, weak,
                      [callback](QuestionWindow& self, MouseEvent&) { self.answer(callback); });
  };
  okClick_ = listen(button("ok"), "answer1");
  cancelClick_ = listen(button("cancel"), "answer2");
  // The null name makes answer skip the callback and go straight to closing.
  closeClick_ = listen(button("cancel2"), nullptr);
  alignCenter();
}

void QuestionWindow::answer(const char* callback) {
  // A second click during the fade-out finds the window closed and stops here, so one window gives
  // at most one answer.
  if (closed() || destroyed()) return;
  // The answer's callback may drop the other references to the window; this one keeps it alive
  // until close() has returned.
  auto keep = selfAs<QuestionWindow>();
  UiContext::current().playClickSound();
  // Runs before close(), so a listener hears the answer before "onStartClose" and "onClose".
  if (callback) callbackManager().execute(callback, {Value(keep)});
  close();
}

void QuestionWindow::render() {
  if (destroyed()) return;
  if (auto container = std::dynamic_pointer_cast<Sprite>(visual())) {
    auto& graphics = container->graphics();
    // Without the clear, each further render would lay another rectangle over the last and a
    // translucent background would grow denser.
    graphics.clear();
    graphics.beginFill(UiConfig::WINDOW_BACKGROUND_COLOR, UiConfig::WINDOW_BACKGROUND_ALPHA());
    graphics.drawRect(12, 25, 356, 173);
    graphics.endFill();
  }
  ModalWindow::render();
}

void QuestionWindow::teardown() {
  okClick_.cancel();
  cancelClick_.cancel();
  closeClick_.cancel();
  skin_.reset();
  ModalWindow::teardown();
}

}  // namespace qv
