#include "hud/closeup/CardCloseup.h"

#include "platform/display/DisplayObjectContainer.h"
#include "platform/lifetime/LiveList.h"
#include "platform/text/TextField.h"
#include "ui/base/ZOrder.h"
#include "ui/component/Make.h"
#include "ui/skin/UiSkins.h"
#include "ui/window/WindowStack.h"

namespace qv {

std::shared_ptr<CardCloseup> CardCloseup::open(const std::string& cardName) {
  Config config;
  config.visual = UiSkins::instantiate(kSkin);
  config.zOrder = ZOrder::CLOSEUPS;
  config.cardName = cardName;
  auto closeup = make<CardCloseup>(config);
  closeup->render();
  return closeup;
}

void CardCloseup::configure(const Config& config) {
  Window::configure(config);
  if (auto container = std::dynamic_pointer_cast<DisplayObjectContainer>(visual()))
    if (auto name = container->getChild<TextField>("cardName")) name->setText(config.cardName);
  alignCenter();
}

// The open close-ups are the window stack's, in the order they were shown.
void CardCloseup::closeAll() {
  for (const auto& closeup : WindowStack::current().openWindowsOf<CardCloseup>()) closeup->close();
}

std::size_t CardCloseup::openCount() {
  return WindowStack::current().openWindowsOf<CardCloseup>().size();
}

}  // namespace qv
