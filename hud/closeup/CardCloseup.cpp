#include "hud/closeup/CardCloseup.h"

#include <algorithm>

#include "platform/display/DisplayObjectContainer.h"
#include "platform/lifetime/LiveList.h"
#include "platform/text/TextField.h"
#include "ui/base/ZOrder.h"
#include "ui/skin/UiSkins.h"

namespace qv {

namespace {
LiveList<CardCloseup>& opened() {
  static LiveList<CardCloseup> list;
  return list;
}
}  // namespace

std::shared_ptr<CardCloseup> CardCloseup::open(const std::string& cardName) {
  std::shared_ptr<CardCloseup> closeup(new CardCloseup);
  Window::Config config;
  config.visual = UiSkins::instantiate(kSkin);
  config.zOrder = ZOrder::CLOSEUPS;
  closeup->configure(config);
  if (auto container = std::dynamic_pointer_cast<DisplayObjectContainer>(closeup->visual()))
    if (auto name = container->getChild<TextField>("cardName")) name->setText(cardName);
  closeup->alignCenter();
  closeup->render();
  opened().add(closeup);
  return closeup;
}

void CardCloseup::closeAll() {
  for (const auto& closeup : opened().take())
    if (!closeup->destroyed()) closeup->close();
}

std::size_t CardCloseup::openCount() {
  opened().removeIf([](const auto& closeup) { return closeup->destroyed() || closeup->closed(); });
  return opened().size();
}

void CardCloseup::teardown() {
  opened().removeIf([this](const auto& closeup) { return closeup.get() == this; });
  Window::teardown();
}

}  // namespace qv
