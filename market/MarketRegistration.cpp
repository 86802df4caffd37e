#include "market/MarketRegistration.h"

#include "core/app/AppManager.h"
#include "core/router/PushServices.h"
#include "core/section/RegisterPage.h"
#include "game/hero/GambleCoolDown.h"
#include "game/hero/HeroChooser.h"
#include "game/hero/PurchaseHooks.h"
#include "hud/info/CardInfoRows.h"
#include "hud/info/CardParamPanel.h"
#include "market/catalog/CatalogCombo.h"
#include "market/catalog/CatalogPage.h"
#include "market/gamble/GambleEvent.h"
#include "market/gamble/GambleManager.h"
#include "market/provider/Market.h"
#include "market/provider/PurchaseProvider.h"
#include "market/purchase/PurchaseWindow.h"
#include "market/purchase/PurchaseWindowSmall.h"
#include "market/settings/SettingsPage.h"
#include "market/store/MarketPage.h"

namespace qv {

void MarketRegistration::install() {
  registerPage<CatalogPage>();
  registerPage<SettingsPage>();
  registerPage<MarketPage>();
  AppManager::managers().define<GambleManager>(ManagerRegistry::Role::GambleManager, [] {
    auto gamble = std::make_shared<GambleManager>();
    // The hourglass below the market hears every cool-down the notifier announces, for its life.
    for (auto type : {GambleEvent::ON_GAMBLE_TIME_SYNC, GambleEvent::ON_GAMBLE_PLAY})
      gamble->on(type, [](GambleEvent& event) { GambleCoolDown::announce(event.remainSeconds); }).release();
    return gamble;
  });
  // The one seller of credits; an entry point that installed its own keeps it.
  AppManager::managers().define<PurchaseProvider>(ManagerRegistry::Role::PurchaseProvider,
                                                  [] { return std::make_shared<PurchaseProvider>(); });
  PushServices::define(Market::FULL_NAME, Market::handlers());
  HeroChooser::listen([](const std::shared_ptr<Hero>&) {
    if (auto gamble = AppManager::managers().get<GambleManager>()) gamble->selectHero();
  });
  // The purchases in gold of the layers below (the campaign's bribe, a skill's training, a stats
  // reset) open the gold purchase window.
  auto inGold = [](const std::shared_ptr<Hero>& hero, const Json& params,
                   std::function<void(const Json&)> complete) {
    PurchaseWindowSmall::Config config;
    config.hero = hero;
    config.purchase = params;
    config.complete = std::move(complete);
    PurchaseWindowSmall::create(config)->render();
  };
  PurchaseHooks::hooks().buyInGold = inGold;
  PurchaseHooks::hooks().buyInCredits = [](const Json& params, std::function<void(const Json&)> complete) {
    PurchaseWindow::Config config;
    config.params = params;
    config.complete = std::move(complete);
    PurchaseWindow::create(config)->render();
  };
  // The lobby's get-gold button: the conversion for the current hero, the credits without one.
  PurchaseHooks::hooks().purchaseWindow =
      [](const std::shared_ptr<Hero>& hero) -> std::shared_ptr<ModalWindow> {
    PurchaseWindow::Config config;
    config.hero = hero;
    auto window = PurchaseWindow::create(config);
    window->render();
    return window;
  };
  installCardInfoRows();
}

// The card info window lists the catalog's attribute rows and combo entries.
void MarketRegistration::installCardInfoRows() {
  auto& rows = CardInfoRows::hooks();
  rows.attributeRow = [](const std::string& code, int value) -> std::shared_ptr<Component> {
    CardParamPanel::Config config;
    config.code = code;
    config.value = value;
    return CardParamPanel::create(config);
  };
  rows.comboEntry = [](const Params& given) -> std::shared_ptr<Component> {
    CatalogCombo::Config config;
    config.combo = given.getJson("combo");
    config.headingColor = given.has("headingColor") ? std::int64_t(given.getNumber("headingColor")) : -1;
    config.descriptionColor =
        given.has("descriptionColor") ? std::int64_t(given.getNumber("descriptionColor")) : -1;
    return CatalogCombo::create(config);
  };
}

}  // namespace qv
