#include "ui/app/UiRegistration.h"

#include "assets/images/ImageLibrary.h"
#include "assets/sound/SoundAssets.h"
#include "assets/sound/SoundManager.h"
#include "core/app/AppManager.h"
#include "core/app/Main.h"
#include "ui/app/AppUiContext.h"
#include "ui/content/BitmapPanel.h"
#include "ui/window/ModalWindow.h"
#include "ui/window/WindowManager.h"

namespace qv {

void UiRegistration::install() {
  auto context = std::make_shared<AppUiContext>();
  context->setClickSound([] { SoundManager::playSound(SoundAssets::CLICK); });
  UiContext::setCurrent(context);
  // Pictures of bitmap panels are copies: the panel frees its pixels when destroyed.
  BitmapPanel::setImageSource([](const std::string& path) -> std::shared_ptr<BitmapData> {
    auto library = AppManager::managers().get<ImageLibrary>();
    return library ? library->getBitmapData(path) : nullptr;
  });
  Main::modalBackHandler() = [] {
    auto window = WindowManager::topModalWindow();
    if (!window) return false;
    window->goBack();
    return true;
  };
}

}  // namespace qv
