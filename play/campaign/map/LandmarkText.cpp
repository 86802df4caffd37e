/*
 * Writes a landmark's name on the map as a text field made and removed through MapLabel. The
 * constructor styles and places it, and renderTo attaches it.
 */
#include "play/campaign/map/LandmarkText.h"

#include "game/campaign/Landmark.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/text/TextField.h"
#include "play/campaign/map/MapLabel.h"

namespace qv {

// A size of 0 or less falls back to kDefaultSize.
LandmarkText::LandmarkText(const Landmark& landmark)
    : field_(MapLabel::make(landmark.name, landmark.label_size > 0 ? landmark.label_size : kDefaultSize,
                            false)) {
  field_->setName("landmarkLabel" + std::to_string(landmark.id));
  field_->setX(landmark.label_x);
  field_->setY(landmark.label_y);
}

LandmarkText& LandmarkText::renderTo(const std::shared_ptr<DisplayObjectContainer>& container) {
  if (field_ && container) container->addChild(field_);
  return *this;
}

// remove also clears field_, so a later renderTo adds nothing.
void LandmarkText::destroy() {
  MapLabel::remove(field_);
}

}  // namespace qv
