/*
 * Shared base for the profile tests: it registers the hero screens and a QuickGame, then puts the
 * connection on a scripted socket. A test triggers a call, finds it with sentOf(), and replies
 * with answer(), which also runs the loop so that the effects are visible on return. The remaining
 * helpers click objects, read the top alert box and build hero rows.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "../../shell/ShellTestFixture.h"
#include "../../ui/boxes/ScriptedCalls.h"
#include "../../ui/boxes/ScriptedLink.h"
#include "game/finder/QuickGame.h"
#include "heroes/HeroesRegistration.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/SimpleButton.h"
#include "ui/boxes/AlertWindow.h"
#include "ui/window/WindowManager.h"

namespace qv::test {

// The profiles on the shell fixture: the hero screens registered, the quick-game finder, and the
// application's connection on a scripted socket whose calls the test reads and answers.
class ProfileTest : public ShellTest {
 protected:
  ProfileTest() : link(loop()) {
    HeroesRegistration::install();
    auto& managers = AppManager::managers();
    // Built from the GameManager and GameLoader already registered, so those have to be in place
    // first.
    managers.set<QuickGame>(
        std::make_shared<QuickGame>(managers.get<GameManager>(), managers.get<GameLoader>()));
    socket = &link.open();
    context().setAllowUIAnimations(false);
  }

  using Sent = ScriptedCalls::Sent;
  std::vector<Sent> sentOf(const std::string& action) { return calls.sentOf(action); }
  // Answers the last call of the action; false when there was none.
  bool answer(const std::string& action, bool success, const Json& data = Json(),
              const Json& errors = Json()) {
    // Answered calls stay in the list, so answering twice replies twice to the same rpcId.
    auto found = sentOf(action);
    if (found.empty()) return false;
    // Null errors become an empty array, so the frame carries a list even on success.
    socket->feed(serverFrame(
        {{"rpcId", found.back().rpcId}},
        {{"success", success}, {"data", data}, {"errors", errors.is_null() ? Json::array() : errors}}));
    advanceMs(0);
    return true;
  }
  static void press(const std::shared_ptr<DisplayObject>& target) {
    MouseEvent click(MouseEvent::kClick, true);
    target->dispatchEvent(click);
  }
  static std::shared_ptr<QuickGame> quickGame() { return AppManager::managers().get<QuickGame>(); }
  // Null when no modal window is open or the top one is not an AlertWindow; topMessage() then
  // gives an empty string.
  static std::shared_ptr<AlertWindow> topBox() {
    return std::dynamic_pointer_cast<AlertWindow>(WindowManager::topModalWindow());
  }
  static std::string topMessage() {
    auto box = topBox();
    return box ? box->message() : std::string();
  }
  // The experience values put the hero exactly halfway through its level, and extra overrides
  // fields by key.
  static Json hero(int id, Json extra = Json::object()) {
    Json row = {{"id", id},          {"user_id", 101}, {"name", "Hero " + std::to_string(id)},
                {"level", 3},        {"exp", 150},     {"prev_level", 100},
                {"next_level", 200}, {"gold", 50}};
    row.update(extra);
    return row;
  }

  ScriptedLink link;
  ScriptedSocket* socket = nullptr;
  // Members are initialised in declaration order, so this must follow socket, which is still null
  // here and is set in the constructor's body.
  ScriptedCalls calls{socket};
};

}  // namespace qv::test
