#include "ui/app/UiRegistration.h"

#include "assets/sound/SoundAssets.h"
#include "assets/sound/SoundManager.h"
#include "core/app/Main.h"
#include "ui/app/AppUiContext.h"
#include "ui/window/ModalWindow.h"
#include "ui/window/WindowManager.h"

namespace qv {

void UiRegistration::install() {
  auto context = std::make_shared<AppUiContext>();
  context->setClickSound([] { SoundManager::playSound(SoundAssets::CLICK); });
  UiContext::setCurrent(context);
  Main::modalBackHandler() = [] {
    auto window = WindowManager::topModalWindow();
    if (!window) return false;
    window->goBack();
    return true;
  };
}

}  // namespace qv
