#include "ui/boxes/UpdateWindow.h"

#include "core/app/AppManager.h"
#include "core/build/PromotionProvider.h"
#include "ui/skin/ClipUtil.h"

namespace qv {

std::shared_ptr<UpdateWindow> UpdateWindow::create(const Config& config) {
  std::shared_ptr<UpdateWindow> window(new UpdateWindow);
  window->configure(config);
  return window;
}

UpdateWindow::~UpdateWindow() = default;

void UpdateWindow::configure(const Config& config) {
  optional_ = config.optional;
  ResizeableAlertWindow::configure(config);
}

void UpdateWindow::init() {
  okOnly_ = !optional_;
  message_ = ClipUtil::languageText(optional_ ? "content_version_optional_update"
                                              : "content_version_required_update");
  ResizeableAlertWindow::init();
}

void UpdateWindow::onOk() {
  bool answered = closed();
  ResizeableAlertWindow::onOk();
  if (answered) return;
  if (auto provider = AppManager::managers().get<PromotionProvider>()) provider->updateMe();
}

}  // namespace qv
