#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ui/base/UiConfig.h"

namespace qv {

class Button;
class Component;

// The frame every settings tab shares: its header (one over each column on a roomy screen, one
// over the whole tab on a phone or a low screen), two framed columns side by side and the tab's
// buttons in a row along the bottom.
struct SettingsTabFrame {
  std::string singleHeader;  // language keys
  std::string leftHeader;
  std::string rightHeader;
  std::vector<std::shared_ptr<Component>> left;
  std::vector<std::shared_ptr<Component>> right;
  std::vector<std::shared_ptr<Button>> buttons;
  bool scrollLeft = false;
  std::string name;  // names the first header's title "<name>Header", for scripts

  static constexpr double kControlGap = 10;
  static constexpr double kButtonGap = UiConfig::PAGE_REGION_BUTTONS_SPACING;

  std::shared_ptr<Component> build() const;
  // A page button labelled by a language key, named for scripts; a click plays the click sound.
  static std::shared_ptr<Button> button(const std::string& name, const std::string& labelKey,
                                        std::function<void()> click);
  // True where each tab shows one header only.
  static bool singleHeaderOnly();
};

}  // namespace qv
