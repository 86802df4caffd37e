#include "ui/content/ElasticPanel.h"

#include "platform/display/DisplayObjectContainer.h"
#include "ui/skin/UiSkins.h"

namespace qv {

std::shared_ptr<ElasticPanel> ElasticPanel::create(const Config& config, const std::string& skin,
                                                   double inset) {
  std::shared_ptr<ElasticPanel> panel(new ElasticPanel);
  panel->configure(config, skin, inset);
  return panel;
}

void ElasticPanel::configure(const Config& config, const std::string& skin, double inset) {
  Panel::configure(config);
  skin_ = UiSkins::instantiate(skin);
  setPadding(inset);  // whatever the configuration says
}

void ElasticPanel::doSize() {
  if (skin_) {
    skin_->setWidth(width());
    skin_->setHeight(height());
  }
  if (item()) {
    item()->setX(padding().left);
    item()->setY(padding().top);
    item()->setWidth(innerWidth());
    item()->setHeight(innerHeight());
  }
  Panel::doSize();
}

void ElasticPanel::render() {
  if (skin_) graphic()->addChildAt(skin_, 0);
  if (item() && item()->renderDirty()) item()->renderTo(graphic());
  Panel::render();
}

void ElasticPanel::teardown() {
  skin_.reset();
  Panel::teardown();
}

}  // namespace qv
