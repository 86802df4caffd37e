#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/value/Json.h"

namespace qv {

// One credit packet as the server offers it: its id (sent as creditPacketId), the code of its
// heading, the credits it grants, its price in the server's base currency, its promotion value,
// whether it sells only once, and the currency symbol strict packet mode shows.
struct CreditPacket {
  int id = 0;
  std::string code;
  double credits = 0;
  double price = 0;
  Json promo;
  bool oneTime = false;
  std::string currencyName;

  // The most packets one reply may hold; the rest is dropped where it is read.
  static constexpr std::size_t kMostPackets = 64;

  // A row without a numeric id is refused.
  static std::optional<CreditPacket> from(const Json& row);
  static std::vector<CreditPacket> listFrom(const Json& rows);
};

}  // namespace qv
