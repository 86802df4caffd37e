/*
 * Carries the common life of the notices: skin, OK button, texts, layout and closing. Subclasses
 * call `configure` with their skin's name and then fill the skin's fields through `label`, `show`
 * and `describe`; fields the skin lacks are skipped. `doSize` fits the item over the skin's
 * region, and `render` places the window, draws it and then plays a waiting sound. A click on OK
 * goes through `pressOk` to the virtual `onOk`.
 */
#include "hud/result/NoticeWindow.h"

#include "assets/sound/SoundManager.h"
#include "hud/bars/BattleBottomBar.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/MovieClip.h"
#include "platform/display/SimpleButton.h"
#include "platform/text/TextField.h"
#include "ui/base/UiConfig.h"
#include "ui/base/UiContext.h"
#include "ui/content/ElasticPanel.h"
#include "ui/content/TextPanel.h"
#include "ui/scroll/ScrollableLayout.h"
#include "ui/skin/ClipUtil.h"
#include "ui/skin/UiSkins.h"

namespace qv {

void NoticeWindow::configure(const ModalWindow::Config& config, const std::string& skinName) {
  skin_ = UiSkins::clip(skinName);
  ModalWindow::Config own = config;
  own.visual = skin_;
  ModalWindow::configure(own);
  skin_->gotoAndStop(1);
  if (auto ok = part<SimpleButton>("ok")) {
    ClipUtil::applyButtonLabel(*ok, "message_ok_button", {.bold = true, .text = "OK"});
    // The window holds the skin and the click binding, so a strong pointer in the handler could
    // keep the window alive through its own button.
    std::weak_ptr<NoticeWindow> weak = selfAs<NoticeWindow>();
    bindings_.push_back(ok->on(MouseEvent::kClick, [weak](MouseEvent&) {
      if (auto self = weak.lock(); self && !self->destroyed() && !self->closed()) self->pressOk();
    }));
  }
}

void NoticeWindow::pressOk() {
  // `onOk` may close the window and drop the last other reference to it, so this one keeps it
  // alive until the call returns.
  auto keep = selfAs<NoticeWindow>();
  UiContext::current().playClickSound();
  onOk();
}

void NoticeWindow::onOk() {
  close();
}

void NoticeWindow::label(const std::string& path, const std::string& key, bool bold) {
  if (auto field = part<TextField>(path))
    ClipUtil::applyTextLabel(*field, key, ClipTextOptions{.bold = bold});
}

void NoticeWindow::show(const std::string& path, const std::string& text, bool bold) {
  if (auto field = part<TextField>(path)) ClipUtil::applyText(*field, text, {.bold = bold});
}

void NoticeWindow::describe(const std::string& text) {
  TextPanel::Config textConfig;
  textConfig.descriptionColor = UiConfig::CONTROL_LABEL_DARK;
  auto panel = TextPanel::create(textConfig);
  panel->setText(text);
  ScrollableLayout::Config scroll;
  scroll.item = panel;
  scroll.scrollBar = UiSkins::clip("ScrollerVerticalLight");
  Panel::Config frame;
  // The text sits in a scrolling layout and that in the elastic frame, which becomes the window's
  // item, so `doSize` stretches the whole set over `region`.
  frame.item = ScrollableLayout::create(scroll);
  setItem(ElasticPanel::create(frame, "ElasticLightRegion", 8));
}

void NoticeWindow::soundAfterRender(std::string sound) {
  renderSound_ = std::move(sound);
}

void NoticeWindow::doSize() {
  if (item())
    if (auto region = part("region")) item()->stretchOverRegion(region);
  ModalWindow::doSize();
}

void NoticeWindow::render() {
  if (destroyed()) return;
  alignCenter();
  // In a battle the bottom bar stands above every window: the notice keeps to the room above it.
  if (BattleBottomBar::shown()) BattleBottomBar::fitAbove(*this);
  if (item()) item()->renderTo(skin_);
  ModalWindow::render();
  // The exchange takes the sound out of the field, so later renders stay silent.
  if (!renderSound_.empty()) SoundManager::playSound(std::exchange(renderSound_, std::string()));
}

void NoticeWindow::teardown() {
  // The click binding goes before the skin whose button it listens to.
  bindings_.clear();
  skin_.reset();
  ModalWindow::teardown();
}

}  // namespace qv
