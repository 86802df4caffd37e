/*
 * Assembles the help window by giving each tab a body wrapped in a common sheet with a header. The
 * constants tie a tab's id to its label, and both the id list and the window are built from them.
 * All the tab contents are created together in makeWindow, and those that need server data fetch
 * it themselves later. The desktop check decides in both places whether the hot keys appear.
 */
#include "shell/help/HelpPage.h"

#include "core/app/AppManager.h"
#include "core/app/DeviceProfile.h"
#include "game/tutorial/TutorialManager.h"
#include "platform/display/DisplayObjectContainer.h"
#include "shell/help/CreditsPanel.h"
#include "shell/help/HelpTabLoader.h"
#include "shell/help/HotkeysText.h"
#include "shell/help/HowToPlay.h"
#include "shell/help/StackedPanel.h"
#include "shell/lobby/LobbyTabbedWindow.h"
#include "shell/news/NewsTab.h"
#include "ui/base/UiContext.h"
#include "ui/button/WindowButton.h"
#include "ui/content/TextPanel.h"
#include "ui/layout/ListLayout.h"
#include "ui/scroll/ScrollableLayout.h"
#include "ui/skin/ClipUtil.h"

namespace qv {

namespace {
// The label is kept as a language key with a fallback, because the text can only be looked up at
// run time, not in a constant.
struct Tab {
  const char* id;
  const char* key;
  const char* fallback;
};
constexpr Tab kHowToPlay{"howToPlay", "help_page_how_to_play", "How to play"};
constexpr Tab kCards{"cards", "help_page_cards", "Cards"};
constexpr Tab kHero{"hero", "help_page_hero", "Hero"};
constexpr Tab kTips{"tips", "help_page_tips", "Tips"};
constexpr Tab kHotkeys{"hotkeys", "help_page_hotkeys", "Hot keys"};
constexpr Tab kCredits{"credits", "help_page_credits", "Credits"};

std::string label(const Tab& tab) {
  return ClipUtil::languageTextOr(tab.key, tab.fallback);
}

bool desktop() {
  return UiContext::current().device().isDesktop();
}

// For bodies that do not scroll by themselves; the content becomes the single item of a scrolling
// layout.
std::shared_ptr<Component> scrolled(const std::shared_ptr<Component>& content) {
  ScrollableLayout::Config scroll;
  scroll.item = content;
  return ScrollableLayout::create(scroll);
}

// The footer is optional; only the tips tab passes one, for its reset button.
std::shared_ptr<Component> sheet(const Tab& tab, const std::shared_ptr<Component>& body,
                                 const std::shared_ptr<Component>& footer = nullptr) {
  return NewsTab::create({.header = label(tab), .body = body, .footer = footer});
}

std::shared_ptr<Component> heroTab() {
  return sheet(kHero, HelpTabLoader::hero());
}
}  // namespace

// Has to name the same tabs in the same order as makeWindow adds them: six on desktop, five
// elsewhere, with the credits last in both cases.
std::vector<std::string> HelpPage::tabIds() {
  std::vector<std::string> ids = {kHowToPlay.id, kCards.id, kHero.id, kTips.id};
  if (desktop()) ids.push_back(kHotkeys.id);
  ids.push_back(kCredits.id);
  return ids;
}

// The closed tips are read once, when the tab is built. Without a tutorial manager the list stays
// empty but the button is still made.
std::shared_ptr<Component> HelpPage::tipsTab() {
  auto list = StackedPanel::create();
  auto tips = AppManager::managers().get<TutorialManager>();
  if (tips)
    for (const auto& tip : tips->getClosedTips())
      list->add(TextPanel::create({.data = {{"name", tip.name}, {"description", tip.description}}}));
  auto reset = WindowButton::create(
      {.heading = ClipUtil::languageTextOr("help_hero_tips_reset_btn", "Show all tips again")});
  if (reset->graphic()) reset->graphic()->setName("resetTipsButton");
  // The manager is looked up at the click instead of being captured, so the handler holds no
  // reference to it. Disabling the button afterwards stops a second reset from the same window.
  reset->click([](const std::shared_ptr<Button>& button) {
    if (auto manager = AppManager::managers().get<TutorialManager>()) manager->resetAllTips();
    button->setDisabled(true);
  });
  // A layout with a single item, used to centre the button in the footer.
  ListLayout::Config row{.marginInside = 12, .horizontal = true, .center = true, .middle = true};
  row.items.push_back(reset);
  return sheet(kTips, scrolled(list), ListLayout::create(row));
}

std::shared_ptr<Window> HelpPage::makeWindow() {
  auto window = LobbyTabbedWindow::create({});
  window->addNamedTab(kHowToPlay.id, label(kHowToPlay), sheet(kHowToPlay, scrolled(HowToPlay::create())),
                      true);
  window->addNamedTab(kCards.id, label(kCards), sheet(kCards, HelpTabLoader::cards()));
  window->addNamedTab(kHero.id, label(kHero), heroTab());
  window->addNamedTab(kTips.id, label(kTips), tipsTab());
  // Uses the same test as tabIds, so the ids and the tabs agree on each device.
  if (desktop()) window->addNamedTab(kHotkeys.id, label(kHotkeys), sheet(kHotkeys, HotkeysText::create()));
  // Not wrapped in scrolled, because the credits panel puts its content into a scrolling layout
  // once the data arrives.
  window->addNamedTab(kCredits.id, label(kCredits), sheet(kCredits, CreditsPanel::create()));
  return window;
}

}  // namespace qv
