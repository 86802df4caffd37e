/*
 * Stretches a frame skin over the panel and lays the item out inside equal margins. The inset
 * becomes the panel's padding in configure, and doSize derives the item's box from it.
 */
#include "ui/content/ElasticPanel.h"

#include "platform/display/DisplayObjectContainer.h"
#include "ui/component/Make.h"
#include "ui/skin/UiSkins.h"

namespace qv {

std::shared_ptr<ElasticPanel> ElasticPanel::create(const Panel::Config& config, const std::string& skin,
                                                   double inset) {
  Config own;
  static_cast<Panel::Config&>(own) = config;
  own.skin = skin;
  own.inset = inset;
  return make<ElasticPanel>(own);
}

void ElasticPanel::configure(const Config& config) {
  Panel::configure(config);
  skin_ = UiSkins::instantiate(config.skin);
  // Must follow Panel::configure to have the last word; an inset of 0 also clears the padding.
  setPadding(config.inset);  // whatever the padding key says
}

void ElasticPanel::doSize() {
  if (skin_) {
    skin_->setWidth(width());
    skin_->setHeight(height());
  }
  if (item()) {
    item()->setX(padding().left);
    item()->setY(padding().top);
    // A 200x100 panel with inset 15 gives the item 170x70 at (15, 15).
    item()->setWidth(innerWidth());
    item()->setHeight(innerHeight());
  }
  Panel::doSize();
}

void ElasticPanel::render() {
  // Index 0 keeps the frame behind the other children.
  if (skin_) graphic()->addChildAt(skin_, 0);
  // An item that is not dirty is already drawn and is left alone.
  if (item() && item()->renderDirty()) item()->renderTo(graphic());
  Panel::render();
}

void ElasticPanel::teardown() {
  skin_.reset();
  Panel::teardown();
}

}  // namespace qv
