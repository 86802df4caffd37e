#include "ui/app/UiRegistration.h"

#include "assets/images/ImageLibrary.h"
#include "assets/sound/SoundAssets.h"
#include "assets/sound/SoundManager.h"
#include "core/app/AppManager.h"
#include "core/app/Main.h"
#include "core/callbacks/CallLater.h"
#include "core/section/SectionManager.h"
#include "ui/app/AppUiContext.h"
#include "ui/content/BitmapPanel.h"
#include "ui/window/ModalWindow.h"
#include "ui/window/WindowManager.h"
#include "ui/window/WindowStack.h"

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
  // A frame after each section change, what the old section left open is reported.
  static const Callback reportOutlived([] {
    CallLater::nextFrame(
        Callback([] { WindowStack::current().reportOutlived(SectionManager::sectionName()); }));
  });
  auto& sections = SectionManager::callbackManager();
  sections.remove("sectionClosing", reportOutlived);  // installed once however often this runs
  sections.bind("sectionClosing", reportOutlived);
  Main::modalBackHandler() = [] {
    auto window = WindowManager::topModalWindow();
    if (!window) return false;
    window->goBack();
    return true;
  };
}

}  // namespace qv
