/*
 * Builds a finished caption field from a text and a wrapping width, so each tile that uses it gets
 * the same look.
 */
#include "market/store/MarketTileLabel.h"

#include "platform/display/GlowFilter.h"
#include "platform/text/TextField.h"

namespace qv {

// Returns a new field on each call; placing it and adding it to the display list are left to the
// caller.
std::shared_ptr<TextField> MarketTileLabel::create(const std::string& text, double width) {
  auto field = TextField::create();
  TextFormat format;
  format.font = "Georgia";
  format.size = kSize;
  format.color = 0xFFFFFF;
  format.bold = true;
  format.align = TextAlign::Center;
  field->setDefaultTextFormat(format);
  field->setSelectable(false);
  field->setMultiline(true);
  field->setWordWrap(true);
  field->setWidth(width);
  field->setAutoSize(TextField::AutoSize::Center);
  field->setText(text);
  field->setFilters({GlowFilter::create({.color = 0x000000, .blurX = 6, .blurY = 6, .strength = 3})});
  return field;
}

}  // namespace qv
