/*
 * Keeps the values a context must answer with and records clicks and tool tips for later
 * inspection.
 */
#include "ui/base/StandaloneUiContext.h"

namespace qv {

StandaloneUiContext::StandaloneUiContext() {
  device_.setStageWidth(1024);
  device_.setStageHeight(600);
}

StandaloneUiContext::~StandaloneUiContext() = default;

void StandaloneUiContext::setStage(double width, double height, double scale) {
  // The device profile keeps its own stage size, 1024 by 600 from the constructor.
  stageWidth_ = width;
  stageHeight_ = height;
  scaleCoef_ = scale;
}

void StandaloneUiContext::playClickSound() {
  // Counted even when no sound is set.
  ++clickSounds_;
  if (clickSound_) clickSound_();
}

void StandaloneUiContext::addToolTip(const std::shared_ptr<DisplayObject>& target, const std::string& key) {
  toolTips_.emplace_back(target, key);
}

std::shared_ptr<const TextSource> StandaloneUiContext::textSource() const {
  return textSource_ ? textSource_ : TextSource::current();
}

}  // namespace qv
