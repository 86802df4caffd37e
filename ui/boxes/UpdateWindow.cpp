/*
 * Turns the message box into an update notice by choosing its text and buttons from one flag, and
 * passes the first OK on to the promotion provider.
 */
#include "ui/boxes/UpdateWindow.h"

#include "core/app/AppManager.h"
#include "core/build/PromotionProvider.h"
#include "ui/component/Make.h"
#include "ui/skin/ClipUtil.h"

namespace qv {

std::shared_ptr<UpdateWindow> UpdateWindow::create(const Config& config) {
  return make<UpdateWindow>(config);
}

UpdateWindow::~UpdateWindow() = default;

void UpdateWindow::configure(const Config& config) {
  ResizeableAlertWindow::configure(config);
  optional_ = config.optional;
  okOnly_ = !optional_;
  message_ = ClipUtil::languageText(optional_ ? "content_version_optional_update"
                                              : "content_version_required_update");
}

void UpdateWindow::onOk() {
  // Read before the base handler, which may close the box; read afterwards, a first OK could look
  // like a repeated one and skip the update.
  bool answered = closed();
  ResizeableAlertWindow::onOk();
  if (answered) return;
  if (auto provider = AppManager::managers().get<PromotionProvider>()) provider->updateMe();
}

}  // namespace qv
