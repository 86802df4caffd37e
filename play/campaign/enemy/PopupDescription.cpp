/*
 * Wraps a text in a scrollable panel and fits it to the area a bubble's skin marks out. The
 * constructor builds panel and scroller, place sizes and attaches them, and after dispose place
 * does nothing.
 */
#include "play/campaign/enemy/PopupDescription.h"

#include <algorithm>

#include "platform/display/DisplayObjectContainer.h"
#include "ui/base/UiConfig.h"
#include "ui/content/TextPanel.h"
#include "ui/scroll/ScrollableLayout.h"
#include "ui/skin/SkinParts.h"

namespace qv {

PopupDescription::PopupDescription(const std::string& text) {
  TextPanel::Config config;
  config.descriptionColor = UiConfig::CONTROL_LABEL_LIGHT;
  auto panel = TextPanel::create(config);
  panel->setText(text);
  ScrollableLayout::Config scroll;
  scroll.item = panel;
  scroller_ = ScrollableLayout::create(scroll);
}

void PopupDescription::place(const std::shared_ptr<DisplayObjectContainer>& skin, double bubbleHeight) {
  if (!skin || !scroller_) return;
  if (auto region = SkinParts::findObject(skin, "region")) {
    region->setVisible(false);
    // The left inset doubles as bottom margin: a region at x 20, y 80, 400 high in a 300 bubble
    // ends at min(480, 280) = 280, leaving 200.
    const double bottom = std::min(region->y() + region->height(), bubbleHeight - region->x());
    scroller_->stretch(region->x(), region->y(), region->width(), std::max(0.0, bottom - region->y()));
  }
  scroller_->doLayoutTo(skin);
}

void PopupDescription::dispose() {
  if (scroller_) scroller_->dispose();
  scroller_.reset();
}

}  // namespace qv
