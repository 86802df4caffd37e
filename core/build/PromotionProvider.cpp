/*
 * Sends the player to the configured rating or update page, and does nothing for an unsupported
 * action.
 */
#include "core/build/PromotionProvider.h"

#include "core/net/UiHooks.h"
#include "core/router/AppHost.h"

namespace qv {

std::string PromotionProvider::promotionPlatformCode() const {
  return AppHost::current()->platformCode();
}

void PromotionProvider::takeMe() const {
  if (config_.supportsRating) open(config_.rateUrl);
}

void PromotionProvider::updateMe() const {
  if (config_.supportsUpdate) open(config_.updateUrl);
}

void PromotionProvider::open(const std::string& url) {
  // A non-empty result is the error text, shown to the player as it is.
  std::string error = UiHooks::openUrl(url);
  if (!error.empty()) UiHooks::warn(error);
}

}  // namespace qv
