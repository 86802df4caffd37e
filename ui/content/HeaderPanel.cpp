/*
 * Draws a header bar with a title, a description beside it and an optional item. configure takes
 * the bar and both text fields by name from the skin clip, and the setters fill the fields. doSize
 * then places everything from the fields' current sizes, so it has to run after a text changes.
 */
#include "ui/content/HeaderPanel.h"

#include "platform/display/MovieClip.h"
#include "platform/text/TextField.h"
#include "ui/base/UiConfig.h"
#include "ui/component/Make.h"
#include "ui/skin/ClipUtil.h"
#include "ui/skin/UiSkins.h"

namespace qv {

std::shared_ptr<HeaderPanel> HeaderPanel::create(const Config& config) {
  return make<HeaderPanel>(config);
}

void HeaderPanel::configure(const Config& config) {
  auto clip = UiSkins::clip(ownSkin());
  // The clip becomes the graphic before the base is configured; the lookups by name below search
  // that graphic.
  setGraphic(clip);
  Panel::configure(config);
  // Frame 2 is the gradient look; a clip with a single frame stays on 1.
  if (clip) clip->gotoAndStop(config.gradient && clip->totalFrames() > 1 ? 2 : 1);
  bar_ = graphic()->getChildByName("bgr");
  headerField_ = graphic()->getChild<TextField>("header");
  descriptionField_ = graphic()->getChild<TextField>("description");
  if (headerField_) {
    auto format = headerField_->defaultTextFormat();
    format.bold = true;
    format.size = UiConfig::GENERAL_WINDOW_HEADER_SIZE();
    headerField_->setDefaultTextFormat(format);
    headerField_->setAutoSize(TextField::AutoSize::Left);
    // Clears any text the skin came with, so an entry without a header shows none.
    headerField_->setText("");
  }
  if (descriptionField_) {
    auto format = descriptionField_->defaultTextFormat();
    format.size = UiConfig::GENERAL_TEXT_SIZE();
    descriptionField_->setDefaultTextFormat(format);
    descriptionField_->setAutoSize(TextField::AutoSize::Left);
    descriptionField_->setText("");
  }
  if (!config.header.empty()) setHeader(config.header);
  if (!config.description.empty()) setDescription(config.description);
}

// The text is kept even when the skin has no such field. Nothing is moved here, although the
// description's place depends on the header's width.
void HeaderPanel::setHeader(const std::string& text) {
  headerText_ = text;
  if (headerField_) headerField_->setText(text);
}

void HeaderPanel::setDescription(const std::string& text) {
  descriptionText_ = text;
  if (descriptionField_) descriptionField_->setText(text);
}

void HeaderPanel::doSize() {
  // With height 40 and bottom margin 4 the bar is 36 high, and a 20 high header stands at y = 8.
  double barHeight = height() - margin().bottom;
  if (bar_) {
    bar_->setWidth(width() - margin().right);
    bar_->setHeight(barHeight);
  }
  if (headerField_) {
    headerField_->setX(titleX());
    headerField_->setY((barHeight - headerField_->height()) / 2);
  }
  if (descriptionField_) {
    // A header at x 10 and 100 wide puts the description at 115; without a header field it starts
    // at the left padding.
    double after = headerField_ ? headerField_->x() + headerField_->width() + 5 : padding().left;
    descriptionField_->setX(after);
    // A long description (a longer language's) is set smaller rather than run past the bar.
    const double room = width() - margin().right - after;
    // Fitted before y is set, since fitting can change the field's height. With no room left the
    // text keeps its size.
    if (room > 0) ClipUtil::fitToBox(*descriptionField_, room);
    descriptionField_->setY((barHeight - descriptionField_->height()) / 2);
  }
  if (item()) {
    // The item is placed by the margin, not the padding.
    item()->setX(margin().left);
    item()->setY(margin().top);
  }
  Panel::doSize();
}

void HeaderPanel::render() {
  if (item() && item()->renderDirty()) item()->renderTo(graphic());
  Panel::render();
}

void HeaderPanel::teardown() {
  bar_.reset();
  headerField_.reset();
  descriptionField_.reset();
  Panel::teardown();
}

}  // namespace qv
