#pragma once

#include <memory>

#include "core/section/BasePage.h"

namespace qv {

class Window;

// A page that shows one window: built and laid out when the page is displayed, closed (faded
// out) before the page reports itself closed.
class WindowPage : public BasePage {
 public:
  explicit WindowPage(const Config& config) : BasePage(config) {}

  void displayPage() override;
  void closeContent() override;
  void destroy() override;
  const std::shared_ptr<Window>& window() const { return window_; }

 protected:
  // The page's window; none shows nothing.
  virtual std::shared_ptr<Window> makeWindow() = 0;

 private:
  std::shared_ptr<Window> window_;
};

}  // namespace qv
