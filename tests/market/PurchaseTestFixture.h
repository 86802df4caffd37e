/*
 * Puts the application's global state into a known shape before a test and takes it down
 * afterwards. Code under test calls a recorder, which stores the request with its callback in a
 * list; the test then replies through answer(), so the order and the moment of replies are its own
 * choice. Sign-in, sign-out and the topmost message are reached through small helpers.
 */
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/app/AppManager.h"
#include "core/app/SignedInUser.h"
#include "game/hero/PurchaseHooks.h"
#include "game/records/User.h"
#include "game/starter/StarterHooks.h"
#include "market/MarketRegistration.h"
#include "market/provider/PurchaseProvider.h"
#include "platform/storage/DataDirectory.h"
#include "support/TempDir.h"
#include "ui/boxes/BoxTest.h"
#include "ui/boxes/TableTexts.h"
#include "ui/messages/MsgManager.h"
#include "ui/window/WindowManager.h"

namespace qv::test {

// The purchase windows and the provider on a started application object (its storage, a signed-in
// user when a test signs one in) with the market's registration, every remote call recorded and
// answered by the test, and the browser replaced by a recorder of the addresses it was given.
class PurchaseTest : public BoxTest {
 protected:
  // One remote request still waiting for its reply; done is the callback that delivers it.
  struct Call {
    std::string procedure;
    Json params;
    MarketCall::Done done;
  };

  // The data directory is set before init so that storage starts in the temporary folder, and the
  // user factory is registered before a test can sign anyone in.
  PurchaseTest() {
    DataDirectory::set(dir_.path());
    AppManager::resetForTesting();
    AppManager::device().setDesktop(false);
    AppManager::switches().platformCode = "android";
    SignedInUser::registerFactory([](const Json& row) { return std::make_shared<User>(row); });
    AppManager::instance().init(appStage_);
    MarketRegistration::install();
    provider = std::make_shared<PurchaseProvider>();
    provider->setCaller(recorder());
    // The same recorder serves the provider and the market's general caller, so requests from
    // either land in one list in the order made.
    MarketCall::install(recorder());
    provider->setOpener([this](const std::string& url) {
      opened.push_back(url);
      return std::string();
    });
    // Code that asks the managers for the provider gets the very instance the tests hold.
    AppManager::managers().set<PurchaseProvider>(provider);
    context().setTextSource(std::make_shared<TableTexts>(texts()));
  }
  // The installed caller and the hooks are global and would outlive the fixture; the recorder even
  // points back to it. The directory is unset while the temporary folder still exists.
  ~PurchaseTest() override {
    MarketCall::install(nullptr);
    StarterHooks::hooks() = {};
    PurchaseHooks::hooks() = {};
    MsgManager::resetForTesting();
    AppManager::resetForTesting();
    DataDirectory::set({});
  }

  // The three texts of a service are its name, its offer with the price, and the line for what is
  // missing.
  static Json texts() {
    return {{"service",
             {{"bribe_enemy", {"Bribe", "Bribe the enemy for %s gold", "%s gold short of the bribe"}},
              {"hero_slot", {"Slot", "A hero slot for %s credits", ""}}}},
            {"purchase_window_voucher_code", "Enter a code"},
            {"purchase_window_convert_hint", "Slide to convert"},
            {"purchase_window_buy_credit_pack_label", "%s credits: %s%s %s"},
            {"purchase_window_buy_credit_pack_gold", "= %s gold"},
            {"purchase_window_sms_offer", "Buy %s credits for %s"},
            {"purchase_window_sms_offer_gold", "Buy %s credits (%s gold) for %s"},
            {"purchase_window_not_enough_gold_error", "Too little gold"},
            {"purchase_window_not_enough_credits_error", "Too few credits"},
            {"purchase_window_conversion_error", "No conversion"},
            {"purchase_window_payment_page_error", "No payment page"},
            {"market_error_sold_out", "Sold out"},
            {"message_ok_button", "OK"}};
  }

  MarketCall::Caller recorder() {
    return [this](const std::string& procedure, const Json& params, MarketCall::Done done) {
      calls.push_back({procedure, params, std::move(done)});
    };
  }
  // Answers the oldest call of that procedure.
  void answer(const std::string& procedure, bool success, const Json& reply) {
    for (auto it = calls.begin(); it != calls.end(); ++it)
      if (it->procedure == procedure) {
        // The callback is moved out and its entry erased before it runs, because it may make
        // further calls; those append to the list and would invalidate the iterator.
        auto done = std::move(it->done);
        calls.erase(it);
        done(success, reply);
        return;
      }
    ADD_FAILURE() << "no call of " << procedure;
  }
  bool asked(const std::string& procedure) const {
    for (const auto& call : calls)
      if (call.procedure == procedure) return true;
    return false;
  }

  static Json userRow(double id, double credits, bool iap = true) {
    return {{"id", id}, {"name", "alice"}, {"credits", credits}, {"allow_iap", iap ? 1 : 0}};
  }
  static void signIn(const Json& row) { AppManager::instance().setUser(row); }
  // A null row stands for nobody signed in.
  static void signOut() { AppManager::instance().setUser(Json()); }
  static std::shared_ptr<User> user() { return User::signedIn(); }
  // Empty when the top window is no alert, so a test expecting a text fails cleanly instead of
  // crashing.
  static std::string topMessage() {
    auto box = std::dynamic_pointer_cast<AlertWindow>(WindowManager::topModalWindow());
    return box && box->messageField() ? box->messageField()->text() : std::string();
  }

  TempDir dir_;
  std::shared_ptr<Stage> appStage_ = Stage::create({.width = 1024, .height = 600});
  std::shared_ptr<PurchaseProvider> provider;
  std::vector<Call> calls;
  std::vector<std::string> opened;
};

}  // namespace qv::test
