/*
 * Builds the map's title field, centres it and attaches it on request.
 */
#include "play/campaign/map/MapHeader.h"

#include "platform/display/DisplayObjectContainer.h"
#include "platform/text/TextField.h"
#include "play/campaign/map/MapLabel.h"

namespace qv {

MapHeader::MapHeader(const std::string& name) : field_(MapLabel::make(name, kSize, true)) {
  field_->setName("mapTitle");
  // Needs the width of the finished text: a title 200 wide starts at 808 - 100 = 708.
  field_->setX(kCentreX - field_->width() / 2);
  field_->setY(kTop);
}

MapHeader& MapHeader::renderTo(const std::shared_ptr<DisplayObjectContainer>& container) {
  if (field_ && container) container->addChild(field_);
  return *this;
}

void MapHeader::destroy() {
  MapLabel::remove(field_);
}

}  // namespace qv
