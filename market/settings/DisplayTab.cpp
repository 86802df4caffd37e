/*
 * Builds the ticks and steppers of the display settings from the stored values and writes each
 * change back. A control's change event leads to changed(), which finds the control by its key,
 * turns its state into the stored form and hands that to the live settings and then to storage.
 * The setting's key ties it all together: it names the control in controls_, reads the setting and
 * picks the factor table. The tab must be owned by a shared_ptr before build(), or the handlers'
 * weak references stay empty and changes do nothing.
 */
#include "market/settings/DisplayTab.h"

#include <cstdlib>

#include "core/app/AppManager.h"
#include "core/storage/StorageManager.h"
#include "market/settings/SettingsTabFrame.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/SimpleButton.h"
#include "platform/text/TextField.h"
#include "ui/base/UiContext.h"
#include "ui/controls/CheckField.h"
#include "ui/controls/IncrementField.h"
#include "ui/skin/ClipUtil.h"

namespace qv {

namespace {
using Factors = decltype(DisplaySettings::kTextureDownscaleFactors);

// Null means the key has no factor table, so its stepper shows and stores the number itself.
// makeStepper and storedValue both ask here and so agree on which form a key uses.
const Factors* factorsOf(const std::string& key) {
  if (key == "textureDownscale") return &DisplaySettings::kTextureDownscaleFactors;
  if (key == "cardDownscale") return &DisplaySettings::kCardDownscaleFactors;
  return nullptr;
}
}  // namespace

std::shared_ptr<Component> DisplayTab::build() {
  // The device decides two controls: effectsComplexity is built on desktop only, allowZoomHand
  // everywhere else. control() gives null for the one left out.
  const bool desktop = UiContext::current().device().isDesktop();
  SettingsTabFrame frame;
  frame.name = "display";
  frame.singleHeader = frame.leftHeader = "settings_display_tab";
  frame.rightHeader = "settings_display_tab_interaction";
  frame.left = {makeTick("allowUIAnimations", "settings_display_check_ui_animations"),
                makeTick("allow2DEffects", "settings_display_check_2D_effects"),
                makeTick("allow3DEffects", "settings_display_check_3D_effects")};
  if (desktop)
    frame.left.push_back(makeStepper("effectsComplexity", "settings_display_slider_effects_complexity"));
  frame.left.push_back(makeStepper("textureDownscale", "settings_display_slider_texture_quality"));
  frame.left.push_back(makeStepper("cardDownscale", "settings_display_slider_card_quality"));
  frame.right = {makeTick("allowAutoZoomCard", "settings_display_check_auto_zoom_card")};
  if (!desktop) frame.right.push_back(makeTick("allowZoomHand", "settings_display_check_zoom_hand"));
  frame.right.push_back(makeTick("allowComboDiscovery", "settings_display_check_combo_discovery"));
  frame.scrollLeft = true;
  return frame.build();
}

std::shared_ptr<Control> DisplayTab::makeTick(const std::string& key, const std::string& labelKey) {
  CheckField::Config config;
  // Comparing with true instead of converting means that another stored value shows as unticked.
  config.checked = AppManager::settings().stored(key) == Json(true);
  config.label = ClipUtil::languageText(labelKey);
  std::shared_ptr<Control> tick = CheckField::create(config);
  if (tick->skin()) tick->skin()->setName(key + "Tick");
  // The tab keeps the control in controls_, so a handler holding the tab strongly would form a
  // cycle and neither would be freed.
  std::weak_ptr<DisplayTab> weak = weak_from_this();
  tick->change([weak, key](ControlEvent&) {
    if (auto self = weak.lock(); self && !self->closed_) self->changed(key);
  });
  controls_[key] = tick;
  return tick;
}

// The quality steppers run over the positions of their factors; the complexity over itself.
std::shared_ptr<Control> DisplayTab::makeStepper(const std::string& key, const std::string& labelKey) {
  const double current = AppManager::settings().stored(key).get<double>();
  IncrementField::Config config;
  config.renderLabel = true;  // the label above, the value alone between the buttons
  config.label = ClipUtil::languageText(labelKey);
  if (const Factors* factors = factorsOf(key)) {
    config.min = 0;
    // Positions count from 0, so a table of four factors gives the range 0 to 3.
    config.max = double(factors->size() - 1);
    config.step = 1;
    // A negative position is raised to 0, so the stepper starts on the first factor instead of
    // below its own minimum.
    config.value = std::to_string(std::max(0, DisplaySettings::positionOf(*factors, current)));
  } else {
    config.min = DisplaySettings::kMinEffectsComplexity;
    config.max = DisplaySettings::kMaxEffectsComplexity;
    config.step = 0.1;
    // One decimal matches the step of 0.1.
    config.value = IncrementField::formatNumber(current, 1);
  }
  std::shared_ptr<Control> stepper = IncrementField::create(config);
  if (stepper->skin()) stepper->skin()->setName(key + "Stepper");
  auto field = std::static_pointer_cast<IncrementField>(stepper);
  if (field->valueText()) field->valueText()->setName(key + "Value");
  if (field->decrementButton()) field->decrementButton()->setName(key + "Down");
  if (field->incrementButton()) field->incrementButton()->setName(key + "Up");
  std::weak_ptr<DisplayTab> weak = weak_from_this();
  stepper->change([weak, key](ControlEvent&) {
    if (auto self = weak.lock(); self && !self->closed_) self->changed(key);
  });
  controls_[key] = stepper;
  return stepper;
}

std::shared_ptr<Control> DisplayTab::control(const std::string& key) const {
  auto found = controls_.find(key);
  return found != controls_.end() ? found->second : nullptr;
}

// The reverse of what makeTick and makeStepper show: a tick gives a boolean, a quality stepper the
// factor at its position, the complexity stepper its plain number.
Json DisplayTab::storedValue(const std::string& key, const Control& control) {
  if (auto tick = dynamic_cast<const CheckField*>(&control)) return tick->checked();
  const double number = std::atof(control.value().c_str());
  if (const Factors* factors = factorsOf(key)) {
    const int last = int(factors->size()) - 1;
    // Adding 0.5 before the cut rounds to the nearest position, so 1.6 becomes 2. The clamp then
    // keeps the index inside the table: with four factors, 7 becomes 3.
    const int position = std::clamp(int(number + 0.5), 0, last);
    return (*factors)[std::size_t(position)];
  }
  return number;
}

void DisplayTab::changed(const std::string& key) {
  auto held = control(key);
  if (!held) return;
  const Json value = storedValue(key, *held);
  // When set() returns false nothing is written to storage. Without a storage manager the live
  // setting still changes, but it is not stored here.
  if (!AppManager::settings().set(key, value)) return;
  if (auto storage = AppManager::managers().get<StorageManager>()) storage->setVar(key, value);
}

}  // namespace qv
