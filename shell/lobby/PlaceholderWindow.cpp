/*
 * Shows a titled notice in the middle of the stage with a button that leads back. create writes
 * the heading itself once the window is made, while built fills in the texts that are the same for
 * each page.
 */
#include "shell/lobby/PlaceholderWindow.h"

#include "core/app/AppManager.h"
#include "core/section/PageNames.h"
#include "core/section/SectionManager.h"
#include "platform/text/TextField.h"
#include "shell/common/LobbyPages.h"
#include "ui/base/ZOrder.h"
#include "ui/component/Make.h"

namespace qv {

std::shared_ptr<PlaceholderWindow> PlaceholderWindow::create(const Title& title) {
  auto window = make<PlaceholderWindow>(onSkin(kSkin, ZOrder::WINDOW));
  // The title arrives only after make has returned, so built must not rely on title_.
  window->title_ = title;
  SkinParts::label(window->visual(), "heading", title.titleKey, title.title);
  return window;
}

void PlaceholderWindow::built() {
  SkinnedWindow<Window>::built();
  SkinParts::label(visual(), "note", "lobby_page_not_ready", "This page opens in a later version.");
  SkinParts::labelButton(visual(), "back", "lobby_page_back_button", "Back");
  bindClick("back", &PlaceholderWindow::back);
  stretchWindow();
}

// Reads the text on display, not title_, and gives an empty string when the skin has no such
// field.
std::string PlaceholderWindow::heading() const {
  auto field = part<TextField>("heading");
  return field ? field->text() : "";
}

void PlaceholderWindow::stretchWindow() {
  setX((stageWidth() - kWidth) / 2);
  setY((stageHeight() - kHeight) / 2);
  Window::stretchWindow();
}

// The section's history comes first; without one, a new registration goes to the welcome page and
// others go home.
void PlaceholderWindow::back() {
  auto section = SectionManager::section();
  if (section && section->hasHistory()) {
    section->goBack();
    return;
  }
  LobbyPages::open(AppManager::switches().isNewRegistration ? PageNames::kWelcomePage : PageNames::kHomePage);
}

}  // namespace qv
