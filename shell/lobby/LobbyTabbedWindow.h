#pragma once

#include <string>

#include "ui/windows/TabbedWindow.h"

namespace qv {

// The tabbed window of the lobby's home and help pages, standing between the top and the bottom
// bar. Each tab's button is named id + "Tab", so scripts and players find it.
class LobbyTabbedWindow : public TabbedWindow {
 public:
  static constexpr double kTopBarHeight = 60;
  static constexpr double kBottomBarHeight = 46;
  static constexpr double kSocialBarReserve = 76;

  static std::shared_ptr<LobbyTabbedWindow> create(const Config& config);

  void addNamedTab(const std::string& id, const std::string& label, const std::shared_ptr<Component>& content,
                   bool selected = false);

 protected:
  LobbyTabbedWindow() = default;
  void placeWindow() override;
};

}  // namespace qv
