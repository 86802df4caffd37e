/*
 * Lays out a phase icon with its explanation to the right. The icon is attached while configuring
 * and the text when rendering. Both doSize and doWrap end in fitHeight, which needs the text's
 * current height to align the two.
 */
#include "shell/help/HelpPhaseRow.h"

#include <algorithm>

#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/MovieClip.h"
#include "ui/component/Make.h"
#include "ui/content/TextPanel.h"
#include "ui/skin/UiSkins.h"

namespace qv {

std::shared_ptr<HelpPhaseRow> HelpPhaseRow::create(const Config& config) {
  return make<HelpPhaseRow>(config);
}

void HelpPhaseRow::configure(const Config& config) {
  Panel::configure(config);
  icon_ = UiSkins::instantiate("HowToPlayPhaseIcon");
  // The phase names the frame to stop on; an icon that is not a movie clip is shown as it is.
  if (auto clip = std::dynamic_pointer_cast<MovieClip>(icon_)) clip->gotoAndStop(config.phase);
  if (icon_) {
    icon_->setX(kIconLeft);
    if (graphic()) graphic()->addChild(icon_);
  }
  text_ = TextPanel::create({.data = {{"name", ""}, {"description", config.text}}});
}

void HelpPhaseRow::doSize() {
  text_->setX(kTextLeft);
  // The text starts at 10 + 40 + 12 = 62, so a row of 300 leaves it 238; the width never drops
  // below 1.
  text_->setWidth(std::max(1.0, width() - kTextLeft));
  text_->doSize();
  fitHeight();
  Panel::doSize();
}

void HelpPhaseRow::doWrap() {
  text_->doWrap();
  fitHeight();
  Panel::doWrap();
}

// The text stands centred on the icon when it is shorter; the row is as tall as the taller.
void HelpPhaseRow::fitHeight() {
  // A text 20 high gives a row of 40 with the text at y 10; one of 100 gives a row of 100 with the
  // icon at y 30.
  const double rowHeight = std::max(kIconSize, text_->height());
  text_->setY(std::max(0.0, (rowHeight - text_->height()) / 2));
  if (icon_) icon_->setY((rowHeight - kIconSize) / 2);
  setHeight(rowHeight);
}

void HelpPhaseRow::render() {
  text_->renderTo(graphic());
  Panel::render();
}

void HelpPhaseRow::teardown() {
  icon_.reset();
  text_.reset();
  Panel::teardown();
}

}  // namespace qv
