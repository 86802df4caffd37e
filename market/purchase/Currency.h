#pragma once

#include <string>
#include <vector>

#include "platform/value/Json.h"

namespace qv {

// A currency the server prices packets in: its code (the combo's label and what a purchase
// sends), its symbol and its rate against the server's base currency.
struct Currency {
  std::string code;
  std::string symbol;
  double rate = 0;

  static constexpr std::size_t kMostCurrencies = 32;

  // Rows without a code, or with a rate that is not a positive number, are left out.
  static std::vector<Currency> listFrom(const Json& rows);
  static Json comboRows(const std::vector<Currency>& currencies);
};

}  // namespace qv
