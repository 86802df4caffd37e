#include "ui/layout/CardLayout.h"

#include "platform/display/Sprite.h"
#include "ui/button/Button.h"
#include "ui/component/Make.h"

namespace qv {

std::shared_ptr<CardLayout> CardLayout::create(const Config& config) {
  return make<CardLayout>(config);
}

void CardLayout::configure(const Config& config) {
  Layout::configure(config);
  buttonLayout_ = config.buttonLayout;
  defaultTrigger_ = config.defaultTrigger;
}

void CardLayout::addTrigger(const std::string& id, const std::shared_ptr<Button>& button) {
  if (!button) return;
  triggers_[id] = button;
  triggerIds_[button.get()] = id;
  if (buttonLayout_) buttonLayout_->add(button);
  button->click([weak = std::weak_ptr<CardLayout>(selfAs<CardLayout>()), id](const std::shared_ptr<Button>&) {
    if (auto self = weak.lock(); self && !self->destroyed()) self->selectTrigger(id);
  });
  if (id == defaultTrigger_) button->setActive(true);
}

void CardLayout::addContent(const std::string& id, const std::shared_ptr<Component>& component) {
  contents_[id] = component;
  if (component) add(component);
  if (id == defaultTrigger_) defaultTab_ = component;
}

std::shared_ptr<Button> CardLayout::getTrigger(const std::string& id) const {
  auto it = triggers_.find(id);
  return it != triggers_.end() ? it->second : nullptr;
}

std::shared_ptr<Component> CardLayout::getContent(const std::string& id) const {
  auto it = contents_.find(id);
  return it != contents_.end() ? it->second : nullptr;
}

void CardLayout::renderItems() {
  if (defaultTab_) renderItem(defaultTab_);
}

void CardLayout::selectTrigger(const std::string& id) {
  if (id.empty()) return;
  selectedTriggerId_ = id;
  bool shown = onScreen();
  if (shown)
    for (const auto& [key, content] : contents_)
      if (content) content->hide();
  for (const auto& [key, button] : triggers_) button->setActive(false);
  if (auto button = getTrigger(id)) button->setActive(true);
  auto content = getContent(id);
  if (!shown) {
    defaultTab_ = content;
    return;
  }
  if (!content) return;
  if (!content->rendered() || content->cleaned()) content->renderTo(layoutLayer());
  content->show();
  content->callbackManager().execute("selectTab");
  callbackManager().execute("selectTab", {Value(content)});
}

void CardLayout::teardown() {
  triggers_.clear();
  triggerIds_.clear();
  contents_.clear();
  buttonLayout_.reset();
  defaultTab_.reset();
  Layout::teardown();
}

}  // namespace qv
