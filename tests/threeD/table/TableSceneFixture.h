#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/BattleFixture.h"
#include "game/card/Card.h"
#include "game/card/HeroCard.h"
#include "game/deck/Deck.h"
#include "game/deck/RandomDeck.h"
#include "game/records/Hero.h"
#include "threeD/render/RenderLayer.h"
#include "threeD/table/TableInput.h"
#include "threeD/table/TablePhases.h"
#include "threeD/table/TableScene.h"
#include "threeD/table/furniture/CardZone3D.h"
#include "threeD/table/objects/Deck3D.h"
#include "threeD/table/objects/NumberBadge.h"

namespace qv::test {

// A badge that keeps only its value.
class ValueBadge : public NumberBadge {
 public:
  explicit ValueBadge(const Config& config) : value_(config.value) {}
  void render() override {}
  int value() const override { return value_; }
  void setValue(int value) override { value_ = value; }
  void place(Point) override {}
  void close() override {}

 private:
  int value_;
};

// The battle manager with its scripted server (BattleTest) and the real table built on it, with
// 3D effects off so every move lands at once.
class TableSceneTest : public BattleTest {
 protected:
  TableSceneTest() {
    RenderLayer::resetForTesting();
    AppManager::settings().allow3DEffects = false;
    AppManager::settings().allowAutoZoomCard = false;
    NumberBadge::setFactory(
        [](const NumberBadge::Config& config) { return std::make_shared<ValueBadge>(config); });
  }
  ~TableSceneTest() override {
    if (scene) scene->dispose();
    manager->cleanUp();
    NumberBadge::setFactory({});
  }

  // A later draw phase of the player first fetches the table snapshot: the server answers it.
  void drawPhase(int turn, const Json& snapshot = Json::object()) {
    phase(turn, "draw", 1);
    if (!calls.empty() && calls.front().procedure == "play.gameSync") reply(snapshot);
  }

  // A card row; "b" marks a buff card, the cost is energy.
  static Json row(int id, int cost = 1, bool buff = false) {
    return {{"id", id},
            {"uid", "u" + std::to_string(id)},
            {"code", "c" + std::to_string(id)},
            {"cost_ep", cost},
            {"buff", buff}};
  }
  static Json rows(int from, int count, int cost = 1, bool buff = false) {
    Json list = Json::array();
    for (int i = 0; i < count; ++i) list.push_back(row(from + i, cost, buff));
    return list;
  }
  static Json side(int id, const std::string& name, int playSlots = 3, int buffSlots = 2,
                   int dismissSlots = 2) {
    return {{"id", id},
            {"name", name},
            {"hpTotal", 30},
            {"epTotal", 6},
            {"handSlots", 5},
            {"drawCards", 2},
            {"playSlots", playSlots},
            {"buffSlots", buffSlots},
            {"dismissSlots", dismissSlots},
            {"deckSize", 20}};
  }

  // A battle found and started, its decks filled, and the table built on it and shown.
  void begin(Json random, Json collector = rows(500, 10), Json hero = side(1, "Aldric"),
             Json opponent = side(2, "Grukk")) {
    finder = std::make_shared<GameFinder>();
    manager->setFinder(finder);
    push("gameFound", {{"enemy", {{"name", "Rival"}}}, {"favor", 1}, {"hero", hero}, {"opponent", opponent}});
    auto& decks = manager->decks();
    decks.randomDeck = std::make_shared<RandomDeck>(random);
    decks.heroCollectorDeck = std::make_shared<Deck>(collector);
    decks.heroPlayedDeck = heroPile;
    decks.opponentPlayedDeck = std::make_shared<Deck>();
    decks.opponentCollectorDeckSize = 12;
    decks.heroCard = std::make_shared<HeroCard>(
        Json{{"id", 900}, {"uid", "hero1"}, {"code", "h"}, {"hero", true}, {"cost_ep", 2}});
    decks.opponentCard =
        std::make_shared<HeroCard>(Json{{"id", 901}, {"uid", "hero2"}, {"code", "h2"}, {"hero", true}});
    manager->turnTimerEnabled = false;
    push("startGame");
    scene = TableScene::create(manager);
    scene->render();
    scene->ready();
    advanceMs(40);
    sent.clear();
  }

  // The first turn's draw phase: n cards from the random deck, Enter, then the next phase of mine.
  void drawThenStart(int n, const std::string& next) {
    turn(1);
    phase(1, "draw", 1);
    drawFrom("randomDeck", n);
    scene->input().pressKey(13);
    phase(1, next, 1);
  }
  std::vector<std::string> uids(const std::string& zone) {
    std::vector<std::string> list;
    for (const auto& card : scene->cards(zone)) list.push_back(card->name());
    return list;
  }
  int placeholders(const std::string& zone) {
    return scene->zone(zone)->length() - int(scene->cards(zone).size());
  }
  void swipe(const std::string& zone, const std::string& uid) {
    auto card = scene->cardIn(zone, uid);
    ASSERT_NE(card, nullptr) << uid << " in " << zone;
    card->swipe();
  }
  void drawFrom(const std::string& deck, int times = 1) {
    for (int i = 0; i < times; ++i) scene->deck(deck)->click();
  }
  // The commands sent since the last look, each with its payload.
  std::vector<Json> bodies() { return std::exchange(sent, {}); }
  static std::optional<Json> find(const std::vector<Json>& list, const std::string& command) {
    for (const auto& body : list)
      if (body.value("command", body.value("action", "")) == command) return body;
    return std::nullopt;
  }

  std::shared_ptr<Deck> heroPile = std::make_shared<Deck>();  // the player's played pile
  std::shared_ptr<TableScene> scene;
};

}  // namespace qv::test
