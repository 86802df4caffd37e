#pragma once

#include "core/build/Controllers.h"
#include "core/router/ServiceRegistry.h"
#include "platform/value/Json.h"

namespace qv {

// The pushes of the server's market controller. Both act only for the signed-in user the push
// names (its user.id): a push for another account, or with nobody signed in, changes nothing.
class Market {
 public:
  static constexpr const char* FULL_NAME = Controllers::kMarket;

  // A payment registered by the server: the provider updates the user and tells its listeners.
  static void paymentConfirmed(const Json& data);
  // Credits added (a voucher, a gift): the user's new record, then the credits notice.
  static void updateCreditAmount(const Json& data);

  static ServiceHandlers handlers();
};

}  // namespace qv
