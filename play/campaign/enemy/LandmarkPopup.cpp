#include "play/campaign/enemy/LandmarkPopup.h"

#include <cctype>

#include "game/campaign/Landmark.h"
#include "play/campaign/SkinFill.h"
#include "play/campaign/enemy/PopupDescription.h"
#include "ui/base/UiConfig.h"
#include "ui/component/Make.h"

namespace qv {

std::shared_ptr<LandmarkPopup> LandmarkPopup::open(const Config& config) {
  Config own = config;
  own.siblingName = kGroup;
  own.closeSiblings = true;
  own.targetIsPin = true;
  own.closeOnLostTarget = true;
  auto popup = make<LandmarkPopup>(own);
  popup->doLayout();
  return popup;
}

std::string LandmarkPopup::oneLine(const std::string& name) {
  std::string line;
  bool blank = false;
  for (const char c : name) {
    if (std::isspace(static_cast<unsigned char>(c))) {
      blank = true;
      continue;
    }
    if (blank && !line.empty()) line += ' ';
    blank = false;
    line += c;
  }
  return line;
}

void LandmarkPopup::configure(const Config& config) {
  SmallPopup::configure(config);
  landmark_ = config.landmark ? config.landmark : std::make_shared<Landmark>();
  description_ = std::make_unique<PopupDescription>(landmark_->description);
  SkinFill::text(skin(), "landmarkName", oneLine(landmark_->name),
                 {.bold = true, .size = double(UiConfig::GENERAL_CONTROL_LABEL_SIZE())});
}

void LandmarkPopup::initSize() {
  setHeight(kHeight);
}

void LandmarkPopup::render() {
  SmallPopup::render();
  if (description_ && skin() && !destroyed()) description_->place(skin(), kHeight);
}

void LandmarkPopup::teardown() {
  if (description_) description_->dispose();
  description_.reset();
  landmark_.reset();
  SmallPopup::teardown();
}

}  // namespace qv
