#pragma once

#include <memory>
#include <string>
#include <vector>

#include "../../shell/ShellTestFixture.h"
#include "../../ui/boxes/ScriptedCalls.h"
#include "../../ui/boxes/ScriptedLink.h"
#include "game/card/Card.h"
#include "game/records/Hero.h"
#include "heroes/HeroesRegistration.h"
#include "heroes/cards/CardButton.h"
#include "heroes/organizer/CardCollectionOrganizer.h"
#include "heroes/organizer/OrganizerRegistration.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/SimpleButton.h"
#include "ui/boxes/AlertWindow.h"
#include "ui/button/Button.h"
#include "ui/window/WindowManager.h"

namespace qv::test {

// The organizer over the lobby fixture, the application's connection on a scripted socket whose
// calls the test reads and answers: card rows by id and count, the hero's limits, and the zones
// read back as "id×count" per stack.
class OrganizerTest : public ShellTest {
 protected:
  OrganizerTest() : link(loop()) {
    HeroesRegistration::install();
    OrganizerRegistration::install();
    socket = &link.open();
    context().setAllowUIAnimations(false);
  }

  std::vector<ScriptedCalls::Sent> sentOf(const std::string& action) { return calls.sentOf(action); }
  // Answers the last call of the action; false when there was none.
  bool answer(const std::string& action, bool success, const Json& data = Json()) {
    auto found = sentOf(action);
    if (found.empty()) return false;
    calls.reply(found.back(), success, data);
    advanceMs(0);
    return true;
  }
  static std::string topMessage() {
    auto box = std::dynamic_pointer_cast<AlertWindow>(WindowManager::topModalWindow());
    return box ? box->message() : std::string();
  }
  static std::shared_ptr<GameManager> manager() { return AppManager::managers().get<GameManager>(); }
  static Json heroRow(int id, Json extra = Json::object()) {
    Json row = {
        {"id", id}, {"user_id", 101}, {"name", "Hero " + std::to_string(id)}, {"level", 3}, {"gold", 50}};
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

  // count cards of one id, uids "<prefix><id>-<n>".
  static Json cards(int id, int count, const std::string& prefix = "u", Json extra = Json::object()) {
    Json rows = Json::array();
    for (int n = 0; n < count; ++n) {
      Json row = {{"uid", prefix + std::to_string(id) + "-" + std::to_string(n)},
                  {"id", id},
                  {"code", "card" + std::to_string(id)},
                  {"name", "Card " + std::to_string(id)},
                  {"image", ""}};
      row.update(extra);
      rows.push_back(row);
    }
    return rows;
  }
  static Json join(std::vector<Json> lists) {
    Json all = Json::array();
    for (auto& list : lists)
      for (auto& row : list) all.push_back(row);
    return all;
  }
  static std::shared_ptr<Hero> limits(int deckSize, int sameCards) {
    return std::make_shared<Hero>(Json{{"id", 7}, {"deckSize", deckSize}, {"sameCards", sameCards}});
  }
  // Every box closed, faded out.
  void closeBoxes() {
    for (const auto& window : WindowManager::windows())
      if (!window->closed()) window->close();
    settle();
  }
  ScriptedLink link;
  ScriptedSocket* socket = nullptr;
  ScriptedCalls calls{socket};

  // Each stack of the zone as "id×count", in zone order.
  static std::vector<std::string> zone(OrganizerZone& zone) {
    std::vector<std::string> out;
    for (const auto& stack : zone.stacks())
      out.push_back(std::to_string(stack->card()->id) + "x" + std::to_string(stack->cards.size()));
    return out;
  }
};

}  // namespace qv::test
