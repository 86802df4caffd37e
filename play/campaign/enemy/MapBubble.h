#pragma once

#include <memory>

#include "ui/component/Make.h"
#include "ui/windows/MainBars.h"

namespace qv {

// The campaign map's bubbles open alike: one of the "worldMap" group at a time, pointing at their
// pin's own spot, closed when it leaves the stage, under the lobby's top bar, laid out at once.
template <class Popup>
std::shared_ptr<Popup> openMapBubble(typename Popup::Config config) {
  config.siblingName = "worldMap";
  config.closeSiblings = true;
  config.targetIsPin = true;
  config.closeOnLostTarget = true;
  if (auto lobby = MainBars::ofCurrentLobby().lock(); lobby && config.keepBelow == 0)
    config.keepBelow = lobby->topBarBottom();
  auto popup = make<Popup>(config);
  popup->doLayout();
  return popup;
}

}  // namespace qv
