/*
 * A click goes through open, which is static so that other code can open an address without a
 * button, and which tells the player when nothing could be opened.
 */
#include "shell/news/WebLinkButton.h"

#include "core/net/UiHooks.h"
#include "platform/feed/FeedHtml.h"
#include "ui/component/Make.h"

namespace qv {

std::shared_ptr<WebLinkButton> WebLinkButton::create(const Config& config) {
  Config own = config;
  if (own.skin.empty()) own.skin = WindowButton::kSkin;
  return make<WebLinkButton>(own);
}

void WebLinkButton::configure(const Config& config) {
  url_ = config.url;
  Config own = config;
  // Set on a copy of the config, in place of any click handler the caller gave; it works on the
  // button passed in and so captures nothing.
  own.click = [](const std::shared_ptr<Button>& button) {
    if (auto link = std::dynamic_pointer_cast<WebLinkButton>(button)) open(link->url());
  };
  WindowButton::configure(own);
}

void WebLinkButton::open(const std::string& address) {
  if (!FeedHtml::isWebAddress(address)) {
    UiHooks::warn("This address cannot be opened: " + address);
    return;
  }
  std::string error = UiHooks::openUrl(address);
  if (!error.empty()) UiHooks::warn(error);
}

}  // namespace qv
