/*
 * Fills a skinned window with realm news and three web buttons, and places it between the lobby
 * bars. create configures the skin before init, because init looks up the skin's parts through
 * visual(). Each button passes one shared address to open, and init ends with a first
 * stretchWindow.
 */
#include "shell/lobby/HomeWindow.h"

#include "core/net/UiHooks.h"
#include "shell/common/ShellHost.h"
#include "ui/base/ZOrder.h"

namespace qv {

HomeWindow::Addresses& HomeWindow::addresses() {
  static Addresses settings;
  return settings;
}

std::shared_ptr<HomeWindow> HomeWindow::create() {
  std::shared_ptr<HomeWindow> window(new HomeWindow);
  window->configureSkin(kSkin, ZOrder::WINDOW);
  window->init();
  return window;
}

void HomeWindow::init() {
  std::string name = ShellHost::userName();
  SkinParts::label(visual(), "heading", "home_page_heading", "Chronicles of the realm");
  SkinParts::label(visual(), "newsHeader", "home_page_news_header",
                   name.empty() ? "News from the realm" : "Welcome back, " + name);
  SkinParts::label(visual(), "newsText", "home_page_news_text",
                   "The gates of the realm stand open. Gather your heroes, build your decks and test them "
                   "against rivals in quick battles, tournaments and the hunt for the great beast.\n\n"
                   "The chronicles of each new season appear here.");
  SkinParts::labelButton(visual(), "site", "home_page_site_button", "Web site");
  SkinParts::labelButton(visual(), "forum", "home_page_forum_button", "Forum");
  SkinParts::labelButton(visual(), "faq", "home_page_faq_button", "Questions");
  bindClick("site", &HomeWindow::openSite);
  bindClick("forum", &HomeWindow::openForum);
  bindClick("faq", &HomeWindow::openFaq);
  stretchWindow();
}

void HomeWindow::stretchWindow() {
  // Between the bars, scaled down when the stage is too low for the whole window.
  const double room = stageHeight() - kTopBarHeight - kBottomBarHeight - 16;
  // The layout is drawn for 720 by 380. A room of 190 gives scale 0.5 and a width of 360; from 380
  // upwards the scale stays 1.
  const double scale = std::min(1.0, room / 380.0);
  if (visual()) {
    visual()->setScaleX(scale);
    visual()->setScaleY(scale);
  }
  setX((stageWidth() - 720 * scale) / 2);
  // A room of 480 puts the window 50 below the top bar. Once it is scaled down the centring term
  // is 0, so the minimum of 8 applies.
  setY(kTopBarHeight + std::max(8.0, (room - 380 * scale) / 2));
  Window::stretchWindow();
}

void HomeWindow::open(const std::string& address) {
  // openUrl reports a failure as text; an empty result means there is nothing to warn about.
  std::string error = UiHooks::openUrl(address);
  if (!error.empty()) UiHooks::warn(error);
}

}  // namespace qv
