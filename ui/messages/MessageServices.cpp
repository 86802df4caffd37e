/*
 * Connects the layers that ask for screens with the boxes that provide them. The install step
 * fills the network hooks and the start-up screens with functions from here, then routes the
 * toolkit's tool-tip requests to the application's manager. Progress comes in two forms: a window
 * owned by one caller, closed through a returned function, and the shared window, which counts its
 * waits.
 */
#include "ui/messages/MessageServices.h"

#include "assets/images/ImageLibrary.h"
#include "core/app/AppManager.h"
#include "core/net/UiHooks.h"
#include "ui/app/AppUiContext.h"
#include "ui/boxes/LoaderPoolProgress.h"
#include "ui/boxes/ProgressWindow.h"
#include "ui/boxes/UpdateWindow.h"
#include "ui/messages/MsgManager.h"
#include "ui/messages/ProgressManager.h"
#include "ui/messages/ToolTipManager.h"

namespace qv {

namespace {

// Shows a progress window; the returned function closes it (later calls find nothing).
std::function<void()> showProgress(const ProgressWindow::Config& config) {
  auto box = ProgressWindow::create(config);
  box->doLayout();
  // The weak reference keeps a closer that is stored for long from prolonging the window's life.
  return [weak = std::weak_ptr<ProgressWindow>(box)] {
    if (auto shown = weak.lock()) shown->close();
  };
}

std::function<void()> openWaitBox(const std::string& heading) {
  ProgressWindow::Config config;
  config.heading = heading;
  return showProgress(config);
}

void prompt(const std::string& message, const std::string& header,
            std::function<void(const std::string&)> ok) {
  MsgManager::prompt(message, header, {{"ok", {Callback([ok = std::move(ok)](const Args& args) {
                                          // The callback expects the box as its first argument;
                                          // with no arguments or no box, ok is not called. No
                                          // other button has a callback here, so the caller hears
                                          // nothing of a cancelled prompt.
                                          auto box =
                                              args.empty() ? nullptr : args.front().object<PromptWindow>();
                                          if (box && ok) ok(box->value());
                                        })}}});
}

// A progress window that follows the image library's downloads.
StartUpScreens::Closer imageProgress() {
  ProgressWindow::Config config;
  // Without an image library the window still opens, with no pool to follow.
  if (auto library = AppManager::managers().get<ImageLibrary>())
    config.loaderPool = std::make_shared<LoaderPoolProgress>(library->imageLoader());
  return showProgress(config);
}

// A wait on the shared progress window; the closer counts it as done once.
StartUpScreens::Closer sharedProgress() {
  ProgressManager::start();
  // The flag sits on the heap because copies of a std::function copy the closure, and they must
  // all see one state. With two waits open, a closer called twice would otherwise take the count
  // from 2 to 0 and close the window under the other wait.
  return [done = std::make_shared<bool>(false)] {
    if (std::exchange(*done, true)) return;
    ProgressManager::finish();
  };
}

}  // namespace

void MessageServices::install() {
  // Starts from the hooks already installed, so those not replaced below keep their values.
  UiHooks::Hooks hooks = UiHooks::current();
  hooks.openWaitBox = openWaitBox;
  hooks.warn = [](const std::string& message) { MsgManager::warn(message); };
  hooks.prompt = prompt;
  UiHooks::install(std::move(hooks));

  StartUpScreens& screens = AppManager::instance().startUpScreens();
  screens.warn = [](const std::string& text) { MsgManager::warn(text); };
  screens.warnWithSupport = [](const std::string& text) { MsgManager::warnWithSupport(text); };
  screens.updateWindow = [](const std::string&, bool required) {
    UpdateWindow::Config config;
    config.optional = !required;
    UpdateWindow::create(config)->doLayout();
  };
  screens.openProgress = sharedProgress;
  screens.openImageProgress = imageProgress;

  auto& managers = AppManager::managers();
  // A tool-tip manager defined earlier stays in place.
  if (!managers.defined<ToolTipManager>())
    managers.define<ToolTipManager>(ManagerRegistry::Role::ToolTipManager,
                                    [] { return ToolTipManager::create(); });
  if (auto* context = dynamic_cast<AppUiContext*>(&UiContext::current()))
    context->setToolTipRegistry([](const std::shared_ptr<DisplayObject>& target, const std::string& key) {
      // The manager is looked up for each tip, so the context's function holds no reference to it.
      if (auto manager = AppManager::managers().create<ToolTipManager>()) manager->tip(target, key);
    });
}

}  // namespace qv
