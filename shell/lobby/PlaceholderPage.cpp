#include "shell/lobby/PlaceholderPage.h"

#include "core/section/NamedRegistry.h"
#include "core/section/PageNames.h"
#include "shell/lobby/PlaceholderWindow.h"

namespace qv {

const PlaceholderPage::Entry PlaceholderPage::kEntries[3] = {
    {PageNames::kSettingsPage, "top_bar_settings_btn", "Settings"},
    {PageNames::kCatalogPage, "top_bar_catalog_btn", "Catalog"},
    {PageNames::kHelpPage, "top_bar_help_btn", "Help"},
};

void PlaceholderPage::registerMissing() {
  using Pages = NamedRegistry<BasePage, BasePage::Config>;
  for (const Entry& entry : kEntries) {
    const std::string name = std::string(BasePage::kClassPrefix) + entry.page;
    if (Pages::has(name)) continue;
    // The entry is captured by value, so each factory keeps its own title after the loop has moved
    // on.
    Pages::add(name, [entry](const BasePage::Config& config) {
      return std::make_shared<PlaceholderPage>(config, entry);
    });
  }
}

std::shared_ptr<Window> PlaceholderPage::makeWindow() {
  return PlaceholderWindow::create({.titleKey = entry_.titleKey, .title = entry_.title});
}

}  // namespace qv
