#pragma once

#include <memory>

#include "shell/common/WindowPage.h"

namespace qv {

class SocialBar;

// A one-window lobby page with the social bar beside its window: the bar slides in when the page
// is displayed and out when it closes.
class SocialBarPage : public WindowPage {
 public:
  explicit SocialBarPage(const Config& config) : WindowPage(config) {}

  void displayPage() override;
  void closeContent() override;
  void destroy() override;

 private:
  void closeBar();

  std::shared_ptr<SocialBar> socialBar_;
};

}  // namespace qv
