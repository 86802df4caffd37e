/*
 * Stacks a caption band over one item inside the panel's padding. configure creates the caption,
 * doSize places the caption and the item, and render adds both to the graphic before the base
 * renders.
 */
#include "ui/content/LabeledPanel.h"

#include "platform/display/DisplayObjectContainer.h"
#include "platform/text/TextField.h"
#include "ui/base/UiContext.h"
#include "ui/component/Make.h"

namespace qv {

std::shared_ptr<LabeledPanel> LabeledPanel::create(const Config& config) {
  return make<LabeledPanel>(config);
}

void LabeledPanel::configure(const Config& config) {
  Panel::configure(config);
  // A height of 0 keeps the member's default.
  if (config.labelHeight) labelHeight_ = config.labelHeight;
  caption_ = TextField::create();
  caption_->setDefaultTextFormat(
      {.font = "Georgia", .size = 18, .color = 0xE8A437, .letterSpacing = 1, .align = TextAlign::Center});
  caption_->setAutoSize(TextField::AutoSize::Center);
  caption_->setSelectable(false);
  caption_->setEmbedFonts(UiContext::current().languageEmbedsFonts());
  caption_->setText(config.label);
}

void LabeledPanel::doSize() {
  const Insets& inset = padding();
  caption_->setX(inset.left);
  caption_->setWidth(innerWidth());
  // Centres the caption in its band; one taller than the band sticks out equally above and below.
  caption_->setY(inset.top + (labelHeight_ - caption_->height()) / 2);
  if (item()) {
    item()->setX(inset.left);
    item()->setY(inset.top + labelHeight_ + kLabelMargin);
    item()->setWidth(innerWidth());
    // The item takes what the band and the gap leave. Height 200, insets of 10, a band of 15 and a
    // gap of 10 give y 35 and height 155, which ends at 190, on the bottom inset.
    item()->setHeight(height() - inset.top - inset.bottom - labelHeight_ - kLabelMargin);
  }
  Panel::doSize();
}

void LabeledPanel::render() {
  graphic()->addChild(caption_);
  // An item that is not dirty is not rendered again.
  if (item() && item()->renderDirty()) item()->renderTo(graphic());
  Panel::render();
}

void LabeledPanel::teardown() {
  caption_.reset();
  Panel::teardown();
}

}  // namespace qv
