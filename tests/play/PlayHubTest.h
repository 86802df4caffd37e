#pragma once

#include <memory>
#include <string>
#include <vector>

#include "../shell/ShellTestFixture.h"
#include "../ui/boxes/ScriptedCalls.h"
#include "../ui/boxes/ScriptedLink.h"
#include "game/RecordingWindowOwner.h"
#include "game/finder/QuickGame.h"
#include "heroes/HeroesRegistration.h"
#include "platform/display/MouseEvent.h"
#include "play/PlayRegistration.h"
#include "play/campaign/CampaignWindow.h"
#include "play/tournament/TournamentCallWindow.h"
#include "ui/boxes/AlertWindow.h"
#include "ui/button/Button.h"
#include "ui/window/WindowManager.h"

namespace qv::test {

// The play hub on the shell fixture: the lobby's pages and the real hero selector registered,
// the quick-game finder, and the application's connection on a scripted socket whose calls the
// test reads and answers.
class PlayHubTest : public ShellTest {
 protected:
  PlayHubTest() : link(loop()) {
    HeroesRegistration::install();
    PlayRegistration::install();
    auto& managers = AppManager::managers();
    managers.set<QuickGame>(
        std::make_shared<QuickGame>(managers.get<GameManager>(), managers.get<GameLoader>()));
    socket = &link.open();
    context().setAllowUIAnimations(false);
    managers.set<BattleWindowOwner>(std::make_shared<PlayWindowOwner>());
  }
  ~PlayHubTest() override { RecordingWindowOwner::uninstall(); }

  // The play pages' own windows, opened as the client's owner opens them; the rest is written down.
  struct PlayWindowOwner : RecordingWindowOwner {
    void openCampaignComplete(const Json& params, const std::shared_ptr<Hero>& hero) override {
      CampaignWindow::openCompleted(params, hero);
    }
    std::shared_ptr<Window> openTournamentCall(const std::string& contentCode) override {
      return TournamentCallWindow::open(contentCode);
    }
  };

  using Sent = ScriptedCalls::Sent;
  // What the client sent since the last look.
  std::vector<Sent> sent() { return calls.sent(); }
  // The calls of an action among everything sent so far.
  std::vector<Sent> sentOf(const std::string& action) { return calls.sentOf(action); }
  void reply(const Sent& call, bool success, const Json& data = Json()) {
    calls.reply(call, success, data);
    advanceMs(0);
  }
  // Answers the last call of the action; false when there was none.
  bool answer(const std::string& action, bool success, const Json& data = Json()) {
    auto found = sentOf(action);
    if (found.empty()) return false;
    reply(found.back(), success, data);
    return true;
  }
  static void clickOn(const std::shared_ptr<Button>& button) {
    MouseEvent click(MouseEvent::kClick, true);
    button->graphic()->dispatchEvent(click);
  }
  // The message of the box on top, or nothing.
  static std::string topMessage() {
    auto box = std::dynamic_pointer_cast<AlertWindow>(WindowManager::topModalWindow());
    return box ? box->message() : std::string();
  }
  static std::shared_ptr<GameManager> manager() { return AppManager::managers().get<GameManager>(); }
  static std::shared_ptr<QuickGame> quickGame() { return AppManager::managers().get<QuickGame>(); }
  static Json hero(int id, int level = 3, Json extra = Json::object()) {
    Json row = {{"id", id},          {"user_id", 101}, {"name", "Hero " + std::to_string(id)},
                {"level", level},    {"exp", 100},     {"prev_level", 0},
                {"next_level", 200}, {"gold", 50}};
    row.update(extra);
    return row;
  }
  void openInLobby(const std::string& page, const Params& params = {}) {
    if (SectionManager::sectionName() != "GamePage") {
      open("GamePage", Params{{"openPage", page}, {"openPageParams", std::make_shared<Params>(params)}});
      return;
    }
    SectionManager::moveToPage(page, params);
    settle();
  }

  ScriptedLink link;
  ScriptedSocket* socket = nullptr;
  ScriptedCalls calls{socket};
};

}  // namespace qv::test
