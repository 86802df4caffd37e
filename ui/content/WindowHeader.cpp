/*
 * Adds a back button to the header bar and ties it to a page history. configure picks the history,
 * then hides the button or labels it and subscribes to its click; titleX and doSize make room for
 * the button only while there is history.
 */
#include "ui/content/WindowHeader.h"

#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/SimpleButton.h"
#include "ui/base/UiContext.h"
#include "ui/component/Make.h"
#include "ui/content/PageHistory.h"
#include "ui/skin/ClipUtil.h"

namespace qv {

std::shared_ptr<WindowHeader> WindowHeader::create(const Config& config) {
  return make<WindowHeader>(config);
}

void WindowHeader::configure(const Config& config) {
  HeaderPanel::configure(config);
  // A history given in the configuration wins over the current one.
  section_ = config.section ? config.section : PageHistory::current();
  backButton_ = graphic()->getChildByName("backBtn");
  // With a skin that has no such part, the title and the layout are the base's.
  if (!backButton_) return;
  if (!withHistory()) {
    backButton_->setVisible(false);
    return;
  }
  if (auto button = std::dynamic_pointer_cast<SimpleButton>(backButton_))
    ClipUtil::applyButtonLabel(*button, kBackLabel);
  backClick_ = backButton_->on(MouseEvent::kClick, std::weak_ptr<WindowHeader>(selfAs<WindowHeader>()),
                               [](WindowHeader& self, MouseEvent&) { self.back(); });
}

bool WindowHeader::withHistory() const {
  return section_ && section_->hasHistory();
}

void WindowHeader::back() {
  backClick_.cancel();  // one click only
  UiContext::current().playClickSound();
  if (section_) section_->goBack();
}

double WindowHeader::titleX() const {
  if (!backButton_ || !withHistory()) return HeaderPanel::titleX();
  // The title starts 10 after the button: a button at x 8 and 60 wide puts it at 78.
  return backButton_->x() + backButton_->width() + 10;
}

void WindowHeader::doSize() {
  // The left gap copies the top one, so a button at y 6 gets x 6. It moves before the base's
  // layout because titleX is computed from its x.
  if (backButton_ && withHistory()) backButton_->setX(backButton_->y());
  HeaderPanel::doSize();
}

void WindowHeader::teardown() {
  backClick_.cancel();
  section_.reset();
  backButton_.reset();
  HeaderPanel::teardown();
}

}  // namespace qv
