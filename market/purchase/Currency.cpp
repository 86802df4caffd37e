/*
 * Turns the server's currency rows into a checked list and that list into combo rows. Both keep
 * the order given, which matters because the credits window stores the player's choice as an index
 * into the list.
 */
#include "market/purchase/Currency.h"

#include <cmath>
#include <cstdlib>

namespace qv {

std::vector<Currency> Currency::listFrom(const Json& rows) {
  std::vector<Currency> list;
  if (!rows.is_array()) return list;
  for (const Json& row : rows) {
    // The limit counts accepted rows, so rejected ones do not use it up.
    if (list.size() == kMostCurrencies) break;
    if (!row.is_object() || !row.contains("code") || !row["code"].is_string()) continue;
    Currency currency;
    currency.code = row["code"].get<std::string>();
    if (row.contains("symbol") && row["symbol"].is_string())
      currency.symbol = row["symbol"].get<std::string>();
    const Json& rate = row.contains("rate") ? row["rate"] : Json();
    // A rate may come as text: "1.95" gives 1.95, while "abc" gives 0 and the row is dropped
    // below.
    currency.rate = rate.is_number()   ? rate.get<double>()
                    : rate.is_string() ? std::strtod(rate.get<std::string>().c_str(), nullptr)
                                       : 0;
    if (currency.code.empty() || !std::isfinite(currency.rate) || currency.rate <= 0) continue;
    list.push_back(std::move(currency));
  }
  return list;
}

Json Currency::comboRows(const std::vector<Currency>& currencies) {
  Json rows = Json::array();
  for (const Currency& currency : currencies)
    rows.push_back({{"code", currency.code}, {"rate", currency.rate}});
  return rows;
}

}  // namespace qv
