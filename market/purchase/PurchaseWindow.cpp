#include "market/purchase/PurchaseWindow.h"

#include "ui/component/Make.h"
#include "ui/skin/ClipUtil.h"

namespace qv {

std::shared_ptr<PurchaseWindow> PurchaseWindow::create(const Config& config) {
  return make<PurchaseWindow>(config);
}

void PurchaseWindow::configure(const Config& config) {
  Config own = config;
  if (own.header.empty())
    own.header = ClipUtil::languageTextOr("purchase_window_get_more_gold", "Get more gold");
  if (own.message.empty())
    own.message = ClipUtil::languageTextOr("purchase_window_not_ready",
                                           "Buying credits and gold opens in a later version.");
  own.okOnly = true;
  AlertWindow::configure(own);
  hero_ = config.hero;
}

void PurchaseWindow::teardown() {
  hero_.reset();
  AlertWindow::teardown();
}

}  // namespace qv
