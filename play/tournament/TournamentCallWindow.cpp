/*
 * Shows a single translated text in a skinned modal window with an OK button. open() creates the
 * window and lays it out, configure() fills the skin's text field and button, and a click ends in
 * pressOk().
 */
#include "play/tournament/TournamentCallWindow.h"

#include "platform/display/MouseEvent.h"
#include "platform/display/MovieClip.h"
#include "platform/display/SimpleButton.h"
#include "platform/text/TextField.h"
#include "ui/component/Make.h"
#include "ui/skin/ClipUtil.h"
#include "ui/skin/SkinParts.h"
#include "ui/skin/UiSkins.h"

namespace qv {

std::shared_ptr<TournamentCallWindow> TournamentCallWindow::create(const Config& config) {
  return make<TournamentCallWindow>(config);
}

std::shared_ptr<TournamentCallWindow> TournamentCallWindow::open(const std::string& contentCode) {
  Config config;
  config.contentCode = contentCode;
  auto window = create(config);
  window->doLayout();
  return window;
}

TournamentCallWindow::~TournamentCallWindow() = default;

void TournamentCallWindow::configure(const Config& config) {
  skin_ = UiSkins::clip(kSkin);
  // The base class takes its visual from the config, so a copy carrying the skin is passed on and
  // the caller's config stays unchanged.
  Config own = config;
  own.visual = skin_;
  ModalWindow::configure(own);
  skin_->gotoAndStop(1);
  contentCode_ = config.contentCode.empty() ? kDefaultContent : config.contentCode;
  if (auto field = SkinParts::find<TextField>(skin_, "content"))
    ClipUtil::applyTextLabel(*field, contentCode_, ClipTextOptions{.bold = true});
  if (auto ok = SkinParts::find<SimpleButton>(skin_, "ok")) {
    ClipUtil::applyButtonLabel(*ok, "message_ok_button", {.bold = true, .text = "OK"});
    // The window holds the skin and with it the button, so a strong pointer in the click handler
    // would keep the window alive in a circle.
    std::weak_ptr<TournamentCallWindow> weak = selfAs<TournamentCallWindow>();
    bindings_.push_back(ok->on(MouseEvent::kClick, [weak](MouseEvent&) {
      if (auto self = weak.lock(); self && !self->destroyed()) self->pressOk();
    }));
  }
}

std::string TournamentCallWindow::content() const {
  auto field = SkinParts::find<TextField>(skin_, "content");
  return field ? field->text() : std::string();
}

void TournamentCallWindow::pressOk() {
  // A second click on a window already closed does nothing.
  if (!closed()) close();
}

void TournamentCallWindow::render() {
  if (destroyed()) return;
  // Centred anew at each render, before the base class draws.
  alignCenter();
  ModalWindow::render();
}

void TournamentCallWindow::teardown() {
  // The click binding is dropped while the skin with its button is still held.
  bindings_.clear();
  skin_.reset();
  ModalWindow::teardown();
}

}  // namespace qv
