#pragma once

#include <memory>
#include <string>

#include "ui/window/WindowPage.h"

namespace qv {

class ComboField;
class Component;
class DisplayTab;
class NotificationsTab;
class PersonalDataTab;
class TabbedWindow;

// The player's own settings in four tabs: the interface language (a switch rebuilds the lobby
// in it, on this page), the personal data and password, the notification choices, and the
// display settings. Opened on the tab its "tab" parameter names, else on the language tab.
class SettingsPage : public WindowPage {
 public:
  static constexpr const char* kName = "SettingsPage";
  static constexpr const char* kLanguageTab = "language";
  static constexpr const char* kPersonalTab = "personal";
  static constexpr const char* kNotificationsTab = "notifications";
  static constexpr const char* kDisplayTab = "display";
  static constexpr const char* kFeedbackCategory = "thought";

  explicit SettingsPage(const Config& config);
  ~SettingsPage() override;

  void closeContent() override;
  void destroy() override;

  const std::shared_ptr<TabbedWindow>& tabs() const { return tabs_; }
  const std::shared_ptr<ComboField>& language() const { return language_; }
  const std::shared_ptr<PersonalDataTab>& personal() const { return personal_; }
  const std::shared_ptr<NotificationsTab>& notifications() const { return notifications_; }
  const std::shared_ptr<DisplayTab>& display() const { return display_; }

 protected:
  std::shared_ptr<Window> makeWindow() override;

 private:
  std::shared_ptr<Component> buildLanguageTab();
  void closeTabs();

  std::shared_ptr<TabbedWindow> tabs_;
  std::shared_ptr<ComboField> language_;
  std::shared_ptr<PersonalDataTab> personal_;
  std::shared_ptr<NotificationsTab> notifications_;
  std::shared_ptr<DisplayTab> display_;
};

}  // namespace qv
