#pragma once

#include "core/section/PageNames.h"
#include "shell/common/WindowPage.h"

namespace qv {

class SocialBar;

// The lobby's start page: the home window and the social bar.
class HomePage : public WindowPage {
 public:
  static constexpr const char* kName = PageNames::kHomePage;
  explicit HomePage(const Config& config) : WindowPage(config) {}

  void displayPage() override;
  void closeContent() override;
  void destroy() override;

 protected:
  std::shared_ptr<Window> makeWindow() override;

 private:
  std::shared_ptr<SocialBar> socialBar_;
};

}  // namespace qv
