#pragma once

#include <string>

#include "ui/button/WindowButton.h"

namespace qv {

// A window button that opens a web address in the browser; only http and https addresses open.
class WebLinkButton : public WindowButton {
 public:
  struct Config : Button::Config {
    std::string url;
  };

  static std::shared_ptr<WebLinkButton> create(const Config& config);
  const std::string& url() const { return url_; }

  // Opens an http or https address through the system's browser; a refusal or a failure is told.
  static void open(const std::string& address);

 protected:
  WebLinkButton() = default;
  void configure(const Config& config);

 private:
  std::string url_;
};

}  // namespace qv
