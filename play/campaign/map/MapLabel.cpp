/*
 * Makes and removes the text fields that LandmarkText and MapHeader put on the map, so both share
 * one look.
 */
#include "play/campaign/map/MapLabel.h"

#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/GlowFilter.h"
#include "platform/text/TextField.h"

namespace qv {

std::shared_ptr<TextField> MapLabel::make(const std::string& text, double size, bool centred) {
  auto field = TextField::create();
  TextFormat format;
  format.font = kFont;
  format.size = size;
  format.color = kColor;
  format.bold = true;
  format.align = centred ? TextAlign::Center : TextAlign::Left;
  // The default format applies to text set afterwards, so it must precede setText.
  field->setDefaultTextFormat(format);
  field->setMultiline(true);
  field->setSelectable(false);
  field->setMouseEnabled(false);
  field->setAutoSize(centred ? TextField::AutoSize::Center : TextField::AutoSize::Left);
  field->setText(text);
  // A dark halo keeps the letters readable on any part of the picture.
  field->setFilters(
      {GlowFilter::create({.color = 0x000000, .alpha = 0.85, .blurX = 6, .blurY = 6, .strength = 3})});
  return field;
}

// Takes the caller's pointer by reference and nulls it, so a second call is harmless; a field
// never attached is just released.
void MapLabel::remove(std::shared_ptr<TextField>& field) {
  if (field)
    if (auto* parent = dynamic_cast<DisplayObjectContainer*>(field->parentObject()))
      parent->removeChild(field);
  field.reset();
}

}  // namespace qv
