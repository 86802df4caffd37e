/*
 * Gives the market tests a client whose texts, card data and server replies are all fixed in code.
 * The constructor puts the texts in place, installs the registrations and opens the scripted link;
 * a test then builds rows with cardRow and comboRow, finds what was sent through sentOf and
 * answers it with reply. Expected strings and ids in the tests rest on the values here, so a
 * change to a row or text reaches several test files.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "../../ui/boxes/ScriptedCalls.h"
#include "../../ui/boxes/ScriptedLink.h"
#include "game/card/Card.h"
#include "game/card/CardFixture.h"
#include "heroes/HeroesRegistration.h"
#include "hud/HudRegistration.h"
#include "market/MarketRegistration.h"
#include "ui/boxes/TableTexts.h"

namespace qv::test {

// Cards with their attribute data and pictures, the HUD, the heroes and the market registered as
// the client registers them, and the connection on a scripted socket whose calls the test reads
// and answers.
class CatalogTest : public CardFixture {
 protected:
  CatalogTest() : link(loop()) {
    auto texts = std::make_shared<TableTexts>(table());
    TextSource::setCurrent(texts);
    context().setTextSource(texts);
    // table() has no entry for "heal", so a row for it must take its name and description from
    // this item.
    data_->setDataItem("card_attribute", "heal",
                       {{"code", "heal"},
                        {"image", "/icon/heal.png"},
                        {"sign", "+"},
                        {"name", "Mend"},
                        {"description", "Restores hit points."}});
    HudRegistration::install();
    HeroesRegistration::install();
    MarketRegistration::install();
    socket = &link.open();
  }

  static Json table() {
    return {{"attributes",
             {{"damage", {"Damage", "Hurts the other hero."}},
              {"poison", {"Poison", "Hurts a little every turn."}},
              {"duration", {"Duration"}},
              {"cost_ep", {"Energy cost", "What playing the card costs."}}}},
            {"card_info_window_heading", "About %s"},
            {"card_info_window_params_tab", "Attributes"},
            {"card_info_window_combos_tab", "Combos"},
            {"message_close_button", "Close"},
            {"progress_window_loading", "Loading ..."},
            {"combo_item_all", "All"}};
  }
  static Json cardRow(int id, const std::string& name, const std::string& code = "fireball") {
    // Everything but id, name and code stays as in the shared fireball row, attributes included.
    Json row = fireballRow();
    row["id"] = id;
    row["name"] = name;
    row["code"] = code;
    return row;
  }
  // inStash holds positions counted from 1: comboRow(3, {1, 3}) makes cards 301 to 303 and marks
  // 301 and 303. A position beyond the count marks nothing. The level is 3 whatever the number of
  // cards.
  static Json comboRow(int cards, std::vector<int> inStash = {}) {
    Json full = Json::array();
    for (int i = 1; i <= cards; ++i) {
      Json card = cardRow(300 + i, "Card " + std::to_string(i));
      for (int s : inStash)
        if (s == i) card["haveInStash"] = 1;
      full.push_back(card);
    }
    return {{"id", 40 + cards},
            {"code", "inferno"},
            {"name", "Inferno"},
            {"description", "Three fires burn as one."},
            {"level", 3},
            {"full_cards", full},
            {"full_attributes", {{"damage", 4}, {"poison", 1}, {"heal", 2}, {"attack", 1}, {"absorb", 3}}}};
  }

  using Sent = ScriptedCalls::Sent;
  std::vector<Sent> sentOf(const std::string& action) { return calls.sentOf(action); }
  void reply(const Sent& call, bool success, const Json& data = Json()) {
    calls.reply(call, success, data);
    // The zero step lets what the reply sets off at once finish before this returns; anything
    // timed needs a further advanceMs.
    advanceMs(0);
  }

  ScriptedLink link;
  ScriptedSocket* socket = nullptr;
  ScriptedCalls calls{socket};
};

}  // namespace qv::test
