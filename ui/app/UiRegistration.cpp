#include "ui/app/UiRegistration.h"

#include "assets/images/ImageLibrary.h"
#include "assets/sound/SoundAssets.h"
#include "assets/sound/SoundManager.h"
#include "core/app/AppManager.h"
#include "core/app/AppServices.h"
#include "core/app/Main.h"
#include "core/callbacks/CallLater.h"
#include "core/section/SectionManager.h"
#include "ui/app/AppUiContext.h"
#include "ui/content/BitmapPanel.h"
#include "ui/window/ModalWindow.h"
#include "ui/window/WindowManager.h"
#include "ui/window/WindowStack.h"

namespace qv {

namespace {
// The toolkit's context over the application object and the stack of what is on screen, kept by
// the running client and current while it runs. What is still open at the end goes before the
// context it was drawn in.
class ToolkitServices {
 public:
  ToolkitServices() : context_(std::make_shared<AppUiContext>()), windows_(std::make_shared<WindowStack>()) {
    context_->setClickSound([] { SoundManager::playSound(SoundAssets::CLICK); });
    UiContext::setCurrent(context_);
    WindowStack::setCurrent(windows_);
  }
  ~ToolkitServices() {
    WindowStack::setCurrent(nullptr);
    windows_.reset();
    UiContext::setCurrent(nullptr);
  }
  ToolkitServices(const ToolkitServices&) = delete;
  ToolkitServices& operator=(const ToolkitServices&) = delete;

 private:
  std::shared_ptr<AppUiContext> context_;
  std::shared_ptr<WindowStack> windows_;
};

const int kToolkitServices = 0;
}  // namespace

void UiRegistration::install() {
  AppServices::define(&kToolkitServices, [] { return std::make_shared<ToolkitServices>(); });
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
