#pragma once

#include <memory>
#include <string>

#include "core/app/DeviceProfile.h"
#include "core/lang/TextSource.h"
#include "platform/event/EventDispatcher.h"

namespace qv {

class DisplayObject;
class DisplayObjectContainer;

// What the toolkit needs of the application object, and nothing more: the logical stage and its
// scale, the UI layer, the device tests, the animations switch, the click sound, the tool-tip
// registry, the language texts and where display-state changes are announced. The application
// object implements it; until then (and in tests) StandaloneUiContext stands in.
class UiContext {
 public:
  virtual ~UiContext() = default;

  // The logical stage in UI units, and device pixels per unit.
  virtual double stageWidth() const = 0;
  virtual double stageHeight() const = 0;
  virtual double scaleCoef() const = 0;
  // The display layer widgets live on unless told otherwise.
  virtual std::shared_ptr<DisplayObjectContainer> uiLayer() const = 0;
  virtual const DeviceProfile& device() const = 0;
  // The stored setting "allowUIAnimations"; false shows and hides everything at once.
  virtual bool allowUIAnimations() const = 0;
  // Where GameEvent::ON_DISPLAY_STATE_CHANGE is raised when the stage size changes.
  virtual EventDispatcher& appEvents() = 0;
  // The click every button plays before its handler runs.
  virtual void playClickSound() = 0;
  // Registers a tool tip (a language key) on a display object.
  virtual void addToolTip(const std::shared_ptr<DisplayObject>& target, const std::string& key) = 0;
  // The language texts; null while no language is loaded.
  virtual std::shared_ptr<const TextSource> textSource() const = 0;
  // Whether the loaded language draws with the embedded fonts (else the device's).
  virtual bool languageEmbedsFonts() const = 0;

  // The process-wide context (a StandaloneUiContext until the application installs its own).
  static UiContext& current();
  static void setCurrent(std::shared_ptr<UiContext> context);
  // Installs a fresh StandaloneUiContext and returns it.
  static class StandaloneUiContext& resetForTesting();
};

}  // namespace qv
