#pragma once

#include "core/section/PageNames.h"
#include "shell/common/WindowPage.h"

namespace qv {

// The lobby's page for a player who registered during this run: the three welcome steps.
class WelcomePage : public WindowPage {
 public:
  static constexpr const char* kName = PageNames::kWelcomePage;
  explicit WelcomePage(const Config& config) : WindowPage(config) {}

 protected:
  std::shared_ptr<Window> makeWindow() override;
};

}  // namespace qv
