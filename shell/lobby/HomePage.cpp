/*
 * Builds the lobby window with a changelog tab and a news tab, and reminds players whose mail
 * address is unverified. makeWindow fills both tabs before it returns the window: the changelog
 * pages through an RpcStore, while the feed scrolls the rows of an RssStore. The reminder hangs on
 * the window's onOpen callback, so whether it is due is decided when that callback runs, not while
 * the page is being built.
 */
#include "shell/lobby/HomePage.h"

#include "core/app/AppManager.h"
#include "core/section/LobbyPages.h"
#include "core/store/RpcStore.h"
#include "game/manager/GameManager.h"
#include "platform/display/DisplayObjectContainer.h"
#include "shell/common/ShellHost.h"
#include "shell/lobby/LobbyTabbedWindow.h"
#include "shell/news/NewsItem.h"
#include "shell/news/NewsTab.h"
#include "shell/news/RssItem.h"
#include "shell/news/RssStore.h"
#include "shell/news/WebLinkButton.h"
#include "ui/data/ListPanel.h"
#include "ui/layout/ListLayout.h"
#include "ui/messages/MsgManager.h"
#include "ui/paging/PagingPanel.h"
#include "ui/scroll/ScrollableLayout.h"
#include "ui/skin/ClipUtil.h"

namespace qv {

namespace {
constexpr double kItemGap = 10;
constexpr const char* kChangelogRow = "entry";

std::string text(const std::string& key, const std::string& fallback) {
  return ClipUtil::languageTextOr(key, fallback);
}

// Reads a user field as a flag: empty, "0" and "false" are off and other text is on. The
// comparison is case-sensitive, so "False" counts as on.
bool truthy(const std::string& value) {
  return !value.empty() && value != "0" && value != "false";
}

// Puts a list of the store's rows inside a scrolling layout; the given function turns the JSON of
// one row into its component.
std::shared_ptr<Component> scrolledList(const std::shared_ptr<Store>& store,
                                        std::function<std::shared_ptr<Component>(const Json&)> item) {
  ListPanel::Config list;
  list.store = store;
  list.marginInside = kItemGap;
  // The function is captured by copy, so the list does not depend on the parameter after this call
  // has returned.
  list.items.itemConstructor = [item](const Params& row) { return item(row.toJson()); };
  ScrollableLayout::Config scroll;
  scroll.item = ListPanel::create(list);
  return ScrollableLayout::create(scroll);
}
}  // namespace

// The settings are built on the first call and handed out by reference, so a change made before
// changelogTab runs reaches its buttons.
HomePage::Addresses& HomePage::addresses() {
  static Addresses settings;
  return settings;
}

std::shared_ptr<Component> HomePage::changelogTab() {
  RpcStore::Config store;
  store.rpc = "news.getChangelog";
  // One release a page, turned with the page strip or a swipe.
  PagingPanel::Config pages;
  pages.store = std::make_shared<RpcStore>(store);
  pages.pageSize = 1;
  pages.nonInteractiveContent = true;
  // The key read here has to match itemConfigParam below; with different keys the constructor
  // would not find the row's data.
  pages.items.itemConstructor = [](const Params& given) -> std::shared_ptr<Component> {
    return NewsItem::create({.data = given.getJson(kChangelogRow)});
  };
  pages.items.itemConfigParam = kChangelogRow;
  ListLayout::Config entries;
  entries.marginInside = kItemGap;
  pages.itemLayout = ListLayout::create(entries);
  auto body = PagingPanel::create(pages);
  if (body->graphic()) body->graphic()->setName("changelogPages");
  ListLayout::Config row{.marginInside = 12, .horizontal = true, .center = true, .middle = true};
  const auto& links = addresses();
  // The address is held by reference to the static settings, which outlive the loop, so no string
  // is copied into the table.
  struct Link {
    const char* name;
    const char* key;
    const char* fallback;
    const std::string& url;
  };
  for (const Link& link : {Link{"siteButton", "home_page_web_site_button", "Web site", links.site},
                           Link{"forumButton", "home_page_forum_button", "Forum", links.forum},
                           Link{"faqButton", "home_page_faq_page_button", "FAQ", links.faq}}) {
    WebLinkButton::Config button;
    button.heading = text(link.key, link.fallback);
    button.url = link.url;
    auto made = WebLinkButton::create(button);
    if (made->graphic()) made->graphic()->setName(link.name);
    row.items.push_back(made);
  }
  return NewsTab::create({.header = text("home_page_changelog_tab", "Changelog"),
                          .body = body,
                          .footer = ListLayout::create(row)});
}

std::shared_ptr<Component> HomePage::feedTab() {
  // One store serves both the list and the tab, so the text for an empty feed belongs to the same
  // rows the list shows.
  RssStore::Config config;
  config.url = kFeedPath;
  auto store = std::make_shared<RssStore>(config);
  auto body = scrolledList(
      store, [](const Json& row) -> std::shared_ptr<Component> { return RssItem::create({.data = row}); });
  return NewsTab::create({.header = text("home_page_facebook_tab_header", "News of the realm"),
                          .body = body,
                          .store = store,
                          .emptyText = text("home_page_feed_empty", "No news yet.")});
}

std::shared_ptr<Window> HomePage::makeWindow() {
  LobbyTabbedWindow::Config config;
  config.onOpen = Callback([] { remindToVerifyMail(); });
  auto window = LobbyTabbedWindow::create(config);
  // The last argument selects the changelog as the starting tab; the feed keeps the default of
  // false.
  window->addNamedTab(kChangelogTab, text("home_page_changelog_tab", "Changelog"), changelogTab(), true);
  window->addNamedTab(kFeedTab, text("home_page_facebook_tab", "News"), feedTab());
  return window;
}

// Goes from login to the user's fields to the running game. With mail_valid "0" and guest empty
// the reminder is due unless a game runs; mail_valid "1" or guest "1" rules it out. Without a
// GameManager no game counts as running.
bool HomePage::mailReminderDue() {
  if (!ShellHost::isLogedIn()) return false;
  // Only an address the server says is unverified is reminded of; a record without the flag is not.
  const std::string valid = ShellHost::userField("mail_valid");
  if (valid.empty() || truthy(valid) || truthy(ShellHost::userField("guest"))) return false;
  auto manager = AppManager::managers().get<GameManager>();
  return !(manager && manager->gameRunning());
}

void HomePage::remindToVerifyMail() {
  if (!mailReminderDue()) return;
  // Only "ok" gets an action, which opens the settings on the personal tab.
  NamedCallbacks callbacks;
  callbacks["ok"] = {Callback([] {
    LobbyPages::open(PageNames::kSettingsPage, Params{{"tab", "personal"}});
  })};
  // One language key holds both texts: index 1 is the message and index 0 the title.
  MsgManager::confirm(ClipUtil::languageTextOr("email_not_verified", "Please verify your e-mail address.", 1),
                      ClipUtil::languageTextOr("email_not_verified", "E-mail not verified", 0), callbacks);
}

}  // namespace qv
