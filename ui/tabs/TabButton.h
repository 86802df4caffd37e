#pragma once

#include <string>

#include "ui/button/Button.h"

namespace qv {

// The button of one tab of a tab panel, on the "TabButton" skin unless another is named (light
// windows pass "TabButtonLight").
class TabButton : public Button {
 public:
  static constexpr const char* kSkin = "TabButton";

  static std::shared_ptr<TabButton> create(const Config& config, const std::string& skin = {});

 protected:
  TabButton() = default;
};

}  // namespace qv
