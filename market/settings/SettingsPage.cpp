/*
 * Assembles the settings window from four tabs and releases them again. makeWindow creates the
 * three tab objects and the language field, then registers each tab's label and content under one
 * shared id. Closing asks the tab objects to close but keeps them, while destroying closes them
 * first, then drops every reference before the base class finishes.
 */
#include "market/settings/SettingsPage.h"

#include "core/app/AppManager.h"
#include "core/lang/LangManager.h"
#include "core/lang/LanguageSwitch.h"
#include "game/records/User.h"
#include "market/settings/DisplayTab.h"
#include "market/settings/NotificationsTab.h"
#include "market/settings/PersonalDataTab.h"
#include "market/settings/SettingsTabFrame.h"
#include "platform/display/DisplayObjectContainer.h"
#include "ui/button/Button.h"
#include "ui/controls/ComboField.h"
#include "ui/controls/ControlEvent.h"
#include "ui/layout/CardLayout.h"
#include "ui/messages/MsgManager.h"
#include "ui/skin/ClipUtil.h"
#include "ui/windows/TabbedWindow.h"

namespace qv {

SettingsPage::SettingsPage(const Config& config) : WindowPage(config) {}

SettingsPage::~SettingsPage() = default;

std::shared_ptr<Window> SettingsPage::makeWindow() {
  auto user = User::signedIn();
  personal_ = std::make_shared<PersonalDataTab>(user);
  notifications_ = std::make_shared<NotificationsTab>(user);
  display_ = std::make_shared<DisplayTab>();
  std::string shown = params().getString("tab");
  if (shown.empty()) shown = kLanguageTab;
  tabs_ = TabbedWindow::create({});
  tabs_->keepClearOfLobbyBar();
  // Labels and contents are paired by index, so a new tab needs its entry at the same place in
  // both arrays.
  const std::pair<const char*, const char*> labels[] = {
      {kLanguageTab, "settings_language_tab"},
      {kPersonalTab, "settings_personal_data_tab"},
      {kNotificationsTab, "settings_notifications_data_tab"},
      {kDisplayTab, "settings_display_tab"}};
  const std::shared_ptr<Component> contents[] = {buildLanguageTab(), personal_->build(),
                                                 notifications_->build(), display_->build()};
  for (std::size_t i = 0; i < std::size(labels); ++i) {
    const auto& [id, label] = labels[i];
    // A "tab" parameter that matches none of the four ids marks no tab as the shown one.
    tabs_->addTab(id, ClipUtil::languageText(label), shown == id);
    tabs_->addContent(id, contents[i]);
    if (auto trigger = tabs_->cards()->getTrigger(id); trigger && trigger->graphic())
      trigger->graphic()->setName(std::string(id) + "Tab");
  }
  return tabs_;
}

std::shared_ptr<Component> SettingsPage::buildLanguageTab() {
  ComboField::Config config;
  config.mapping = ComboField::Mapping{.value = "code", .label = "name"};
  config.options = LanguageSwitch::options();
  config.width = 260;
  language_ = ComboField::create(config);
  // The current language is set before the change handler is attached, so a change event raised by
  // this call cannot reach LanguageSwitch::choose.
  if (auto lang = AppManager::managers().get<LangManager>()) language_->setValue(lang->curLang());
  if (language_->skin()) language_->skin()->setName("languageChoice");
  // The page owns the field and the field keeps the handler, so a strong pointer here would form a
  // cycle that keeps both alive.
  std::weak_ptr<BasePage> weak = weak_from_this();
  language_->change([weak](ControlEvent&) {
    auto self = std::static_pointer_cast<SettingsPage>(weak.lock());
    if (self && !self->destroyed() && self->language_) LanguageSwitch::choose(self->language_->value());
  });
  SettingsTabFrame frame;
  frame.name = "language";
  frame.singleHeader = "settings_language_tab";
  frame.left = {language_};
  frame.buttons = {SettingsTabFrame::button("addLanguageButton", "settings_language_add_another",
                                            [] { MsgManager::openFeedbackForm(kFeedbackCategory); })};
  return frame.build();
}

// Reached from both closeContent and destroy, so a tab may be closed twice. The pointers are null
// until makeWindow has run.
void SettingsPage::closeTabs() {
  if (personal_) personal_->close();
  if (notifications_) notifications_->close();
  if (display_) display_->close();
}

void SettingsPage::closeContent() {
  closeTabs();
  WindowPage::closeContent();
}

void SettingsPage::destroy() {
  closeTabs();
  personal_.reset();
  notifications_.reset();
  display_.reset();
  language_.reset();
  tabs_.reset();
  WindowPage::destroy();
}

}  // namespace qv
