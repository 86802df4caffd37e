/*
 * Answers the toolkit's questions by asking the application object anew on each call, so nothing
 * is cached here and a changed stage, setting or language shows at the next call. The click sound
 * and tool tips go through hooks that may be unset.
 */
#include "ui/app/AppUiContext.h"

#include "core/app/AppManager.h"
#include "core/lang/LangManager.h"
#include "platform/display/Sprite.h"

namespace qv {

double AppUiContext::stageWidth() const {
  return AppManager::device().stageWidth();
}
double AppUiContext::stageHeight() const {
  return AppManager::device().stageHeight();
}
double AppUiContext::scaleCoef() const {
  return AppManager::device().scaleCoef();
}

std::shared_ptr<DisplayObjectContainer> AppUiContext::uiLayer() const {
  return AppManager::instance().uiLayer();
}

const DeviceProfile& AppUiContext::device() const {
  return AppManager::device();
}
bool AppUiContext::allowUIAnimations() const {
  return AppManager::settings().allowUIAnimations;
}
EventDispatcher& AppUiContext::appEvents() {
  return AppManager::instance();
}

void AppUiContext::playClickSound() {
  // Calling an empty std::function throws, so without a hook the click stays silent.
  if (clickSound_) clickSound_();
}

void AppUiContext::addToolTip(const std::shared_ptr<DisplayObject>& target, const std::string& key) {
  if (toolTips_) toolTips_(target, key);
}

std::shared_ptr<const TextSource> AppUiContext::textSource() const {
  // Until a language manager is registered, texts come from the toolkit's current source.
  if (auto lang = AppManager::managers().get<LangManager>()) return lang;
  return TextSource::current();
}

bool AppUiContext::languageEmbedsFonts() const {
  auto lang = AppManager::managers().get<LangManager>();
  return lang && lang->embeded();
}

}  // namespace qv
