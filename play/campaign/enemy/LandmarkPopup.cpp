/*
 * Fills the landmark bubble's skin and keeps its description in a scrolling panel. open goes
 * through openMapBubble, configure writes the name and moves the region below it, and render
 * places the description over that region. The region therefore has to be moved before the first
 * place call.
 */
#include "play/campaign/enemy/LandmarkPopup.h"

#include "core/util/StringUtil.h"
#include "game/campaign/Landmark.h"
#include "platform/text/TextField.h"
#include "play/campaign/SkinFill.h"
#include "play/campaign/enemy/MapBubble.h"
#include "play/campaign/enemy/PopupDescription.h"
#include "ui/base/UiConfig.h"
#include "ui/skin/SkinParts.h"

namespace qv {

std::shared_ptr<LandmarkPopup> LandmarkPopup::open(const Config& config) {
  return openMapBubble<LandmarkPopup>(config);
}

std::string LandmarkPopup::oneLine(const std::string& name) {
  return StringUtil::oneLine(name);
}

void LandmarkPopup::configure(const Config& config) {
  SmallPopup::configure(config);
  landmark_ = config.landmark ? config.landmark : std::make_shared<Landmark>();
  description_ = std::make_unique<PopupDescription>(landmark_->description);
  SkinFill::text(skin(), "landmarkName", oneLine(landmark_->name),
                 {.bold = true, .size = double(UiConfig::GENERAL_CONTROL_LABEL_SIZE())});
  // The description starts under the name, however large the name's letters are.
  auto title = SkinParts::find<TextField>(skin(), "landmarkName");
  if (title) {
    // The field is cut to its text plus both gutters. With a title at y 20 that comes out 34 high,
    // the region starts at 20 + 34 + 4 = 58.
    title->setHeight(title->textHeight() + TextField::kGutter * 2);
    if (auto region = SkinParts::findObject(skin(), "region")) region->setY(title->y() + title->height() + 4);
  }
}

void LandmarkPopup::initSize() {
  setHeight(kHeight);
}

void LandmarkPopup::render() {
  SmallPopup::render();
  if (description_ && skin() && !destroyed()) description_->place(skin(), kHeight);
}

// The scroller is disposed before the base teardown, and the null pointer then keeps render from
// placing it.
void LandmarkPopup::teardown() {
  if (description_) description_->dispose();
  description_.reset();
  landmark_.reset();
  SmallPopup::teardown();
}

}  // namespace qv
