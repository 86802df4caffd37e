#include "market/purchase/PurchaseWindowSmall.h"

#include <gtest/gtest.h>

#include "game/records/Hero.h"
#include "platform/text/TextField.h"
#include "ui/boxes/BoxTest.h"
#include "ui/boxes/TableTexts.h"
#include "ui/messages/MsgManager.h"
#include "ui/window/WindowManager.h"

namespace qv {
namespace {

// The purchase window over a recorder of its remote calls; each waits for the test's answer.
class PurchaseWindowSmallTest : public test::BoxTest {
 protected:
  struct Call {
    std::string procedure;
    Json params;
    std::function<void(bool, const Json&)> done;
  };

  PurchaseWindowSmallTest() {
    context().setTextSource(std::make_shared<test::TableTexts>(
        Json{{"service", {{"bribe_enemy", {"Bribe", "Bribe the enemy for %s gold"}}}},
             {PurchaseWindowSmall::kGoldKey, "You hold %s gold"},
             {PurchaseWindowSmall::kTooLittleGoldKey, "Too little gold"},
             {"market_error_sold_out", "Sold out"}}));
  }
  ~PurchaseWindowSmallTest() override { MsgManager::resetForTesting(); }

  std::shared_ptr<PurchaseWindowSmall> open(int gold) {
    hero = std::make_shared<Hero>(Json{{"id", 1003}, {"gold", gold}});
    PurchaseWindowSmall::Config config;
    config.hero = hero;
    config.purchase = {
        {"service", "bribe_enemy"}, {"translationCode", "bribe_enemy"}, {"code", "ogre_chief"}};
    config.complete = [this](const Json& result) { completed.push_back(result); };
    config.call = [this](const std::string& procedure, const Json& params,
                         std::function<void(bool, const Json&)> done) {
      calls.push_back({procedure, params, std::move(done)});
    };
    auto window = PurchaseWindowSmall::create(config);
    window->render();
    return window;
  }
  static std::string topMessage() {
    auto box = std::dynamic_pointer_cast<AlertWindow>(WindowManager::topModalWindow());
    return box && box->messageField() ? box->messageField()->text() : std::string();
  }

  std::shared_ptr<Hero> hero;
  std::vector<Call> calls;
  std::vector<Json> completed;
};

TEST_F(PurchaseWindowSmallTest, ThePriceIsAskedFirstAndShownWithTheHerosGold) {
  auto window = open(40);
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].procedure, "market.getPrice");
  EXPECT_EQ(calls[0].params, (Json{{"service", "bribe_enemy"},
                                   {"translationCode", "bribe_enemy"},
                                   {"code", "ogre_chief"},
                                   {"heroId", 1003}}));
  clickOn(*window->okButton());
  EXPECT_EQ(calls.size(), 1u) << "no purchase before the price is known";
  calls[0].done(true, Json{{"price", 25}});
  EXPECT_EQ(window->price(), 25);
  EXPECT_EQ(window->messageField()->text(), "Bribe the enemy for 25 gold\nYou hold 40 gold");
}

TEST_F(PurchaseWindowSmallTest, OkBuysInGoldOnlyWithEnoughGoldAndCompletesOnlyOnSuccess) {
  struct Case {
    const char* name;
    int gold;
    bool sent;
    bool success;
    Json reply;
    std::vector<Json> completed;
    std::string message;  // the box shown last
  };
  const Json bought = Json::array({{{"id", 1003}, {"gold", 15}}, {{"cards", Json::array({{{"id", 313}}})}}});
  const std::vector<Case> cases = {
      {"bought", 40, true, true, bought, {{{"cards", Json::array({{{"id", 313}}})}}}, ""},
      {"too little gold", 20, false, false, nullptr, {}, "Too little gold"},
      {"refused by the server", 40, true, false, Json::array({"market_error_sold_out"}), {}, "Sold out"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    calls.clear();
    completed.clear();
    auto window = open(c.gold);
    calls[0].done(true, 25);
    clickOn(*window->okButton());
    ASSERT_EQ(calls.size(), c.sent ? 2u : 1u);
    if (c.sent) {
      EXPECT_EQ(calls[1].procedure, "market.purchaseInGold");
      EXPECT_EQ(calls[1].params["heroId"], 1003);
      calls[1].done(c.success, c.reply);
    }
    EXPECT_EQ(completed, c.completed);
    EXPECT_EQ(hero->gold, c.success ? 15 : c.gold);
    if (!c.message.empty()) {
      EXPECT_EQ(topMessage(), c.message);
    }
    EXPECT_EQ(window->closed(), c.success);
    MsgManager::resetForTesting();
    window->destroy();
  }
}

}  // namespace
}  // namespace qv
