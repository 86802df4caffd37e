#include "ui/app/UiRegistration.h"

#include "core/app/Main.h"
#include "ui/app/AppUiContext.h"
#include "ui/window/ModalWindow.h"
#include "ui/window/WindowManager.h"

namespace qv {

void UiRegistration::install() {
  UiContext::setCurrent(std::make_shared<AppUiContext>());
  Main::modalBackHandler() = [] {
    auto window = WindowManager::topModalWindow();
    if (!window) return false;
    window->goBack();
    return true;
  };
}

}  // namespace qv
