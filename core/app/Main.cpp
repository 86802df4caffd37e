/*
 * Runs the start once, then routes keys and activity changes for the rest of the run. initialise()
 * hooks the stage's key events, fills in the shared device, switches and settings, and only then
 * starts the application object. keyDown() and setActive() dispatch their events through that same
 * object.
 */
#include "core/app/Main.h"

#include "core/app/AppManager.h"
#include "core/build/GooglePlayPromotionProvider.h"
#include "core/section/SectionManager.h"
#include "platform/display/KeyboardEvent.h"
#include "platform/display/Stage.h"

namespace qv {

std::function<bool()>& Main::modalBackHandler() {
  static std::function<bool()> handler;
  return handler;
}

Main::Main(std::shared_ptr<Stage> stage, Environment environment)
    : stage_(std::move(stage)), environment_(std::move(environment)) {}

void Main::initialise(const std::shared_ptr<DisplayObjectContainer>& root, const Json& launchParams) {
  if (initialised_) return;
  initialised_ = true;
  if (environment_.keepAwake) environment_.keepAwake();
  if (stage_) {
    keys_ = stage_->on(KeyboardEvent::kKeyDown, [this](KeyboardEvent& event) { keyDown(event); },
                       {.priority = 1000});
  }
  auto& device = AppManager::device();
  // Measured before the quality tier is read for the display settings below.
  device.measure(environment_.screen);
  device.setDesktop(false);
  AppManager::switches() = PlatformSwitches::phone(environment_.exit, environment_.deviceLanguage);
  AppManager::settings() = DisplaySettings::forTier(device.qualityTier());
  // The phone build's variant: updating leads to the app's page in the store.
  AppManager::managers().define<PromotionProvider>(ManagerRegistry::Role::PromotionProvider, [] {
    return std::make_shared<GooglePlayPromotionProvider>();
  });
  AppManager::instance().init(root, launchParams);
}

void Main::setActive(bool active) {
  Event event(active ? kActivate : kDeactivate);
  AppManager::instance().dispatchEvent(event);
}

bool Main::keyDown(KeyboardEvent& event) {
  // App-wide listeners (the bars' back and exit handling) hear every key first.
  auto copy = event.clone();
  // The copy is not looked at again, so Back and Escape are handled below whatever the listeners
  // did with it.
  AppManager::instance().dispatchEvent(*copy);
  if (event.keyCode() == KeyCode::kBack) {
    event.preventDefault();  // the system never closes the application through Back
    auto& modal = modalBackHandler();
    // An empty handler, or one returning false, lets Back through to the current section; without
    // a section nothing more happens.
    if (!(modal && modal())) {
      if (auto section = SectionManager::section()) section->goBack();
    }
    return false;
  }
  if (event.keyCode() == KeyCode::kEscape) {
    event.preventDefault();
    return false;
  }
  return true;
}

}  // namespace qv
