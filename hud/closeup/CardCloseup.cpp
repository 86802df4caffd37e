#include "hud/closeup/CardCloseup.h"

#include <algorithm>

#include "platform/display/DisplayObjectContainer.h"
#include "platform/text/TextField.h"
#include "ui/base/ZOrder.h"
#include "ui/skin/UiSkins.h"

namespace qv {

namespace {
std::vector<std::weak_ptr<CardCloseup>>& opened() {
  static std::vector<std::weak_ptr<CardCloseup>> list;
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
  opened().push_back(closeup);
  return closeup;
}

void CardCloseup::closeAll() {
  auto list = std::move(opened());
  opened().clear();
  for (const auto& weak : list)
    if (auto closeup = weak.lock(); closeup && !closeup->destroyed()) closeup->close();
}

std::size_t CardCloseup::openCount() {
  std::erase_if(opened(), [](const auto& weak) {
    auto closeup = weak.lock();
    return !closeup || closeup->destroyed() || closeup->closed();
  });
  return opened().size();
}

void CardCloseup::teardown() {
  std::erase_if(opened(), [this](const auto& weak) {
    auto closeup = weak.lock();
    return !closeup || closeup.get() == this;
  });
  Window::teardown();
}

}  // namespace qv
