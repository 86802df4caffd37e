/*
 * Routes the server's market pushes: payments go to the purchase provider, added credits to the
 * user's record and a reward window.
 */
#include "market/provider/Market.h"

#include <cmath>
#include <limits>

#include "core/app/AppManager.h"
#include "game/records/User.h"
#include "hud/result/RewardWindow.h"
#include "market/provider/PurchaseProvider.h"

namespace qv {

namespace {

int wholeAmount(const Json& data) {
  const Json& amount = data.contains("amount") ? data["amount"] : Json();
  if (!amount.is_number()) return 0;
  // Drops the fraction and keeps the result within 0 and the largest int: 12.9 gives 12, -3 gives
  // 0.
  const double value = std::trunc(amount.get<double>());
  if (!std::isfinite(value)) return 0;
  return static_cast<int>(std::clamp(value, 0.0, double(std::numeric_limits<int>::max())));
}

}  // namespace

void Market::paymentConfirmed(const Json& data) {
  if (auto provider = AppManager::managers().get<PurchaseProvider>()) provider->confirmPayment(data);
}

void Market::updateCreditAmount(const Json& data) {
  auto user = PurchaseProvider::addressedUser(data);
  if (!user) return;
  // The record is updated before creditsAdded, so whatever that notice sets off finds the new
  // values. The reward window opens even without a provider.
  user->setData(data["user"]);
  if (auto provider = AppManager::managers().get<PurchaseProvider>()) provider->creditsAdded();
  RewardWindow::open(wholeAmount(data), RewardWindow::kCredits);
}

ServiceHandlers Market::handlers() {
  return {{"paymentConfirmed", &Market::paymentConfirmed},
          {"updateCreditAmount", &Market::updateCreditAmount}};
}

}  // namespace qv
