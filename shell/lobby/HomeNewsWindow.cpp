/*
 * Shows the lobby's news window: built() fills the skin's texts, labels and binds its three link
 * buttons, and then fits the window between the top and bottom bars. Opening an address goes
 * through the interface hooks, which also carry the warning if it fails.
 */
#include "shell/lobby/HomeNewsWindow.h"

#include "core/net/UiHooks.h"
#include "shell/common/ShellHost.h"
#include "ui/base/ZOrder.h"
#include "ui/component/Make.h"

namespace qv {

HomeNewsWindow::Addresses& HomeNewsWindow::addresses() {
  // One set of addresses for the whole program, created on first use and handed out by reference,
  // so a change made through it is seen by later callers.
  static Addresses settings;
  return settings;
}

std::shared_ptr<HomeNewsWindow> HomeNewsWindow::create() {
  return make<HomeNewsWindow>(onSkin(kSkin, ZOrder::WINDOW));
}

void HomeNewsWindow::built() {
  SkinnedWindow<Window>::built();
  std::string name = ShellHost::userName();
  SkinParts::label(visual(), "heading", "home_page_heading", "Chronicles of the realm");
  // The greeting names the user if the host knows a name; otherwise a general heading stands in.
  SkinParts::label(visual(), "newsHeader", "home_page_news_header",
                   name.empty() ? "News from the realm" : "Welcome back, " + name);
  SkinParts::label(visual(), "newsText", "home_page_news_text",
                   "The gates of the realm stand open. Gather your heroes, build your decks and test them "
                   "against rivals in quick battles, tournaments and the hunt for the great beast.\n\n"
                   "The chronicles of each new season appear here.");
  SkinParts::labelButton(visual(), "site", "home_page_site_button", "Web site");
  SkinParts::labelButton(visual(), "forum", "home_page_forum_button", "Forum");
  SkinParts::labelButton(visual(), "faq", "home_page_faq_button", "Questions");
  bindClick("site", &HomeNewsWindow::openSite);
  bindClick("forum", &HomeNewsWindow::openForum);
  bindClick("faq", &HomeNewsWindow::openFaq);
  stretchWindow();
}

void HomeNewsWindow::stretchWindow() {
  // Between the bars, scaled down when the stage is too low for the whole window.
  const double room = stageHeight() - kTopBarHeight - kBottomBarHeight - 16;
  // The window is laid out at 720 by 380. A room of 190 halves it to 360 by 190, while a room
  // above 380 leaves it at full size, as it is never enlarged.
  const double scale = std::min(1.0, room / 380.0);
  if (visual()) {
    visual()->setScaleX(scale);
    visual()->setScaleY(scale);
  }
  // Centred by the scaled width, not the drawn one, so a shrunken window stays in the middle.
  setX((stageWidth() - 720 * scale) / 2);
  // Centred in the room but at least 8 below the top bar: a room of 480 puts it 50 below. The 16
  // taken off the room leaves 8 at either end when the window fills it.
  setY(kTopBarHeight + std::max(8.0, (room - 380 * scale) / 2));
  Window::stretchWindow();
}

void HomeNewsWindow::open(const std::string& address) {
  std::string error = UiHooks::openUrl(address);
  // An empty string from the hook means there is nothing to report; other text is shown as the
  // warning.
  if (!error.empty()) UiHooks::warn(error);
}

}  // namespace qv
