/*
 * Sets up the data and managers a collision display needs and gives tests short ways to make
 * cards, start a display and click it. Attributes on a card are routed by the entries stored here
 * to a side and a named sum line, so the values tests expect depend on this table. Each display
 * started through run adds one to closes_ when it closes. The destructor ends a running display
 * while the members its callback uses still exist.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/card/Card.h"
#include "game/card/CardFixture.h"
#include "game/manager/BattleViews.h"
#include "game/manager/GameManager.h"
#include "game/records/Hero.h"
#include "platform/display/MouseEvent.h"
#include "threeD/collision/CardCollision.h"
#include "threeD/collision/CollisionRegistration.h"

namespace qv::test {

// A collision over the card fixture: the routing entries and icon order of the test world, a
// battle manager with two heroes, and cards made from rows of attributes.
class CollisionFixture : public CardFixture {
 protected:
  CollisionFixture() {
    auto& managers = AppManager::managers();
    // Each key is an attribute code and its line is where the value shows: an opponent card's
    // absorb of 2 becomes a resistance of 2 on the opponent's own avatar, side 0 being the card's
    // side. Heal goes to a pending part, so its line has no main value until something else
    // supplies one.
    const Json entries = {
        {"damage", {{"side", 0}, {"line", "damage"}, {"color", 0xFF3300}, {"add", true}}},
        {"absorb", {{"side", 0}, {"line", "resistance"}, {"color", 0x3366FF}, {"add", true}}},
        {"heal", {{"side", 0}, {"line", "heal"}, {"subLine", "pending"}, {"color", 0x66CC00}, {"add", true}}},
        {"poison",
         {{"side", 1}, {"line", "heal"}, {"subLine", "pending"}, {"color", 0x9933FF}, {"add", false}}},
        {"bonus_damage", {{"side", 0}, {"line", "damage"}, {"color", 0xFF3300}, {"add", true}}},
        {"absorb_damage", {{"side", 0}, {"line", "resistance"}, {"color", 0x3366FF}, {"add", true}}},
        {"self_damage", {{"side", 0}, {"line", "self_damage"}, {"color", 0x990000}, {"add", false}}},
        {"weaken_absorb", {{"side", 1}, {"line", "resistance"}, {"color", 0x3366FF}, {"add", false}}}};
    for (const auto& [code, entry] : entries.items())
      data_->setDataItem(AttributeEntry::kDataSet, code, entry);
    // Lists line names, not attribute codes: absorb appears here as resistance.
    data_->setDataItem(AttributeEntry::kIconsDataSet, "icon_order",
                       Json::array({"damage", "resistance", "heal", "self_damage"}));
    data_->setDataItem(AttributeEntry::kIconsDataSet, "skill_effects_to_opponent",
                       Json::array({Json::array({"weaken", "weaken_absorb"})}));
    manager_ = GameManager::create();
    managers.set<GameManager>(manager_);
    manager_->setBattleHero(std::make_shared<Hero>(Json{{"name", "Ayla"}}));
    manager_->setOpponent(std::make_shared<Hero>(Json{{"name", "Brom"}}));
    CollisionRegistration::install();
  }
  // The close callback captures this fixture, so the fade-out is played to its end here, before
  // the members go.
  ~CollisionFixture() override {
    CardCollision::close();
    advanceMs(3000);
    BattleViews::hooks() = {};  // the display's hooks are not left to the next test
  }

  // Cards share one id, so the uid is what tells them apart; it is also what a combo's cardUids
  // refer to.
  static CollisionCard card(const std::string& uid, const Json& attributes) {
    auto record = std::make_shared<Card>(Json{{"id", 1},
                                              {"code", "c" + uid},
                                              {"name", uid},
                                              {"frame", "common"},
                                              {"image", "/art/fireball.jpg"},
                                              {"attributes", attributes}});
    record->uid = uid;
    return {record, std::nullopt};
  }

  // Null combos are not the same as an empty array: with null the merge does not wait the extra
  // half second.
  std::shared_ptr<CardCollision> run(CollisionCards cards, const Json& combos = nullptr,
                                     CardCollision::TipRequest tip = {}) {
    CardCollision::Config config;
    config.cards = std::move(cards);
    config.combos = combos;
    config.random = [] { return 1.0; };  // no card effect unless a test asks
    config.tip = std::move(tip);
    config.onClose = Callback([this] { ++closes_; });
    return CardCollision::run(config);
  }

  // Sent straight to the backdrop, so no pointer position matters and the result can be checked at
  // once.
  static void click(const std::shared_ptr<CardCollision>& display) {
    MouseEvent event(MouseEvent::kClick, true);
    display->backdrop()->dispatchEvent(event);
  }

  std::shared_ptr<GameManager> manager_;
  // Adds up over all displays of a test; tests with several cases set it back to 0 before each
  // run.
  int closes_ = 0;
};

}  // namespace qv::test
