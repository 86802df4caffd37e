#pragma once

#include <map>
#include <string>

#include "ui/layout/Layout.h"

namespace qv {

class Button;

// Shows one content at a time among several, each bound by an id to a trigger button placed in
// another layout; the selected trigger glows. Only the selected content is drawn at render; the
// others are drawn when first selected. Fires the named callback "selectTab" with the content, and
// the content's own "selectTab".
class CardLayout : public Layout {
 public:
  struct Config : Layout::Config {
    std::shared_ptr<Layout> buttonLayout;
    std::string defaultTrigger;
  };

  static std::shared_ptr<CardLayout> create(const Config& config);

  void addTrigger(const std::string& id, const std::shared_ptr<Button>& button);
  void addContent(const std::string& id, const std::shared_ptr<Component>& component);
  void selectTrigger(const std::string& id);
  std::shared_ptr<Button> getTrigger(const std::string& id) const;
  std::shared_ptr<Component> getContent(const std::string& id) const;
  const std::string& selectedTriggerId() const { return selectedTriggerId_; }
  const std::string& defaultTrigger() const { return defaultTrigger_; }
  void setDefaultTrigger(const std::string& id) { defaultTrigger_ = id; }
  const std::shared_ptr<Component>& defaultTab() const { return defaultTab_; }

 protected:
  CardLayout() = default;
  void configure(const Config& config);
  void renderItems() override;
  void teardown() override;

 private:
  std::shared_ptr<Layout> buttonLayout_;
  std::string defaultTrigger_;
  std::string selectedTriggerId_;
  std::shared_ptr<Component> defaultTab_;
  std::map<std::string, std::shared_ptr<Button>> triggers_;
  std::map<const Button*, std::string> triggerIds_;
  std::map<std::string, std::shared_ptr<Component>> contents_;
};

}  // namespace qv
