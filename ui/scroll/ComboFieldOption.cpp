/*
 * Turns one option's value and label into a clickable row on its skin. Configuring fills the label
 * and subscribes to clicks, which pass the row itself to the callback from the config. Changes of
 * size run through fitSensor, so the sensor and the label keep up with the row.
 */
#include "ui/scroll/ComboFieldOption.h"

#include "platform/display/MouseEvent.h"
#include "platform/display/MovieClip.h"
#include "platform/display/SimpleButton.h"
#include "platform/text/TextField.h"
#include "ui/base/UiConfig.h"
#include "ui/component/Make.h"
#include "ui/skin/UiSkins.h"

namespace qv {

std::shared_ptr<ComboFieldOption> ComboFieldOption::create(const Config& config) {
  return make<ComboFieldOption>(config);
}

void ComboFieldOption::configure(const Config& config) {
  auto clip = UiSkins::clip(kSkin);
  if (clip) clip->gotoAndStop(1);
  // Set before the base class is configured, so that the panel starts with this skin as its
  // graphic.
  setGraphic(clip);
  Panel::configure(config);
  index_ = config.index;
  value_ = config.value;
  label_ = config.label;
  click_ = config.click;
  // Named by value, so that a test script can pick a row as a finger would.
  if (graphic() && !value_.empty()) graphic()->setName("option_" + value_);
  labelField_ = graphic()->getChild<TextField>("optionLabel");
  sensor_ = graphic()->getChild<SimpleButton>("sensor");
  if (labelField_) {
    auto format = labelField_->defaultTextFormat();
    format.size = UiConfig::GENERAL_TEXT_HEADER_SIZE();
    // A default format applies to text set after it, so the size must be in place before setText.
    // Left auto-size then makes the field as wide as its label, which is what labelWidth reports.
    labelField_->setDefaultTextFormat(format);
    labelField_->setEmbedFonts(false);
    labelField_->setAutoSize(TextField::AutoSize::Left);
    labelField_->setText(label_);
  }
  // A click anywhere on the row's skin, its label included, picks the row.
  clickSubscription_ =
      graphic()->on(MouseEvent::kClick, std::weak_ptr<ComboFieldOption>(selfAs<ComboFieldOption>()),
                    [](ComboFieldOption& self, MouseEvent&) {
                      if (self.click_) self.click_(self);
                    });
}

double ComboFieldOption::labelWidth() const {
  return labelField_ ? labelField_->width() : 0;
}

void ComboFieldOption::setWidth(double value) {
  // The base goes first because fitSensor reads the new size back through width() and height().
  Panel::setWidth(value);
  fitSensor();
}

void ComboFieldOption::setHeight(double value) {
  Panel::setHeight(value);
  fitSensor();
}

// The sensor's shapes and the label follow the row's size.
void ComboFieldOption::fitSensor() {
  if (sensor_) {
    if (width() > 0) sensor_->setWidth(width());
    if (height() > 0) sensor_->setHeight(height());
  }
  // Centres the label: a row 22 high with a label 16 high puts it at 3.
  if (labelField_ && height() > 0) labelField_->setY((height() - labelField_->height()) / 2);
}

void ComboFieldOption::teardown() {
  clickSubscription_.cancel();
  // Releases whatever the callback has captured along with the row.
  click_ = nullptr;
  labelField_.reset();
  sensor_.reset();
  Panel::teardown();
}

}  // namespace qv
