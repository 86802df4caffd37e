#pragma once

#include <memory>

#include "ui/component/Make.h"

namespace qv {

// The heroes' bubbles open alike: one of their group at a time, closed by a tap outside them or
// when their anchor leaves the screen, laid out at once.
template <class Popup>
std::shared_ptr<Popup> openHeroBubble(typename Popup::Config config) {
  config.siblingName = Popup::kGroup;
  config.closeSiblings = true;
  config.closeOnLostTarget = true;
  config.closeOnClickOutside = true;
  auto popup = make<Popup>(config);
  popup->doLayout();
  return popup;
}

}  // namespace qv
