#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/section/PageNames.h"
#include "shell/lobby/SocialBarPage.h"

namespace qv {

class Component;

// The lobby's help: how to play, the cards, the hero, the closed tips, the hot keys (desktop
// builds only) and the credits, each a tab of the lobby's tabbed window, with the social bar.
// The cards, hero and credits tabs load from the server when first shown.
class HelpPage : public SocialBarPage {
 public:
  static constexpr const char* kName = PageNames::kHelpPage;

  explicit HelpPage(const Config& config) : SocialBarPage(config) {}

  // The tab ids in their order on this build.
  static std::vector<std::string> tabIds();

 protected:
  std::shared_ptr<Window> makeWindow() override;

 private:
  static std::shared_ptr<Component> tipsTab();
};

}  // namespace qv
