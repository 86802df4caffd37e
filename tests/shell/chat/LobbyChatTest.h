#pragma once

#include <memory>
#include <string>
#include <vector>

#include "ChatViewTest.h"
#include "core/section/BasePage.h"
#include "shell/chat/ChatTab.h"
#include "shell/chat/ChatWindow.h"
#include "shell/chat/ContactList.h"
#include "shell/lobby/BottomBar.h"
#include "shell/sections/GamePage.h"

namespace qv::test {

// The lobby section with its bottom bar, whose contact list turns the chat model's events into tabs; the
// pages a chat window opens are recorded, not built.
class LobbyChatTest : public ChatViewTest {
 protected:
  LobbyChatTest() {
    for (const char* name : {"ChallengeGamePage", "PlayerProfile"})
      NamedRegistry<BasePage, BasePage::Config>::add(
          std::string(BasePage::kClassPrefix) + name, [this](const BasePage::Config& config) {
            opened.push_back(config.name + " " + config.params.toJson().dump());
            return std::make_shared<BasePage>(config);
          });
    open("GamePage");
    bar = sectionAs<GamePage>()->bottomBar();
  }
  std::shared_ptr<ChatTab> tab(const std::string& name) const {
    return std::dynamic_pointer_cast<ChatTab>(bar->getTask(ChatTab::taskIdFor(name)));
  }
  static bool showing(const std::shared_ptr<ChatTab>& tab) {
    auto window = tab ? tab->chatWindow() : nullptr;
    return window && window->isRendered() && !window->hidden() && !window->closed();
  }

  std::shared_ptr<BottomBar> bar;
  std::vector<std::string> opened;
};

}  // namespace qv::test
