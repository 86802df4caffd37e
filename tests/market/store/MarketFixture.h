/*
 * Gives the market tests a common world: display texts, two heroes in a battle manager, a gamble
 * manager, and builders for the rows a server would send. The constructor registers both managers
 * before any test body runs, so screens built later find them there. Tests then script replies
 * with heroRow and cardRow and compare against hero(id), which reads the manager's current state.
 */
#pragma once

#include <memory>
#include <string>

#include "../catalog/CatalogFixture.h"
#include "game/manager/GameManager.h"
#include "game/records/Hero.h"
#include "market/gamble/GambleManager.h"
#include "platform/display/MouseEvent.h"

namespace qv::test {

// The market's screens as the client registers them, with a battle manager knowing two heroes,
// the gamble notifier, and the connection on a scripted socket whose calls the test answers.
class MarketTest : public CatalogTest {
 protected:
  MarketTest() {
    auto texts = std::make_shared<TableTexts>(marketTable());
    // The texts are handed to both the global source and the display context, so lookups through
    // either give the same words.
    TextSource::setCurrent(texts);
    context().setTextSource(texts);
    manager = GameManager::create();
    AppManager::managers().set<GameManager>(manager);
    gamble = std::make_shared<GambleManager>();
    AppManager::managers().set<GambleManager>(gamble);
    manager->updateHeroList(Json::array({heroRow(1001, "Aelinor", 1050), heroRow(1002, "Bram", 750)}), true);
  }

  static Json marketTable() {
    Json table = CatalogTest::table();
    // Added on top of the catalog's table. A service's first text holds name and description split
    // by a line break: "Rare pack\nFive cards." is shown as the name "Rare pack" and the
    // description "Five cards."
    table.update({{"market_gable_rewards_gold", "%s gold: %s%"},
                  {"market_gable_rewards_card", "A %s card: %s%"},
                  {"market_gable_rewards_heading", "Possible rewards"},
                  {"card_classes", {{"attack", {"Attack"}}, {"blessing", {"Blessing"}}}},
                  {"hero_option_list_no_hero_selected", "Choose a hero first."},
                  {"market_gamble_organize_cards_label", "Cards won"},
                  {"market_packs_organize_cards_label", "New cards"},
                  {"service",
                   {{"pack_rare", {"Rare pack\nFive cards.", "Buy it for %s gold?"}},
                    {"gamble", {"Gamble\nTry your luck.", "Gamble for %s gold?"}},
                    {"hero_card", {"Hero card\nFor %s credits.", "Buy it for %s credits?"}}}},
                  {"play_page_header_text", "Play"},
                  {"market_credits_price_label", "credits"}});
    return table;
  }
  static Json heroRow(int id, const std::string& name, int gold) {
    return {{"id", id}, {"user_id", 101}, {"name", name}, {"level", 7}, {"gold", gold}, {"race_id", 1}};
  }
  static void click(const std::shared_ptr<DisplayObject>& object) {
    MouseEvent tap(MouseEvent::kClick, true);
    object->dispatchEvent(tap);
  }
  int clickSounds() { return context().clickSounds(); }
  // Returns the manager's shared instance, so comparing it with a page's hero param checks
  // identity, not just equal fields.
  std::shared_ptr<Hero> hero(int id) const { return manager->getHeroById(id); }
  // Wraps a catalog card in a market row, and hides the base class's function of the same name.
  // cardRow(7) has card_id 7 and a card named "Card 7"; tests that need the bare card take
  // ["cardData"].
  static Json cardRow(int id, const std::string& service = "hero_card") {
    Json card = CatalogTest::cardRow(id, "Card " + std::to_string(id), "card_" + std::to_string(id));
    card["image"] = "/art/fireball.jpg";
    return {{"service_code", service}, {"price", 30}, {"card_id", id}, {"cardData", card}};
  }

  std::shared_ptr<GameManager> manager;
  std::shared_ptr<GambleManager> gamble;
};

}  // namespace qv::test
