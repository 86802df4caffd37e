#include "market/store/MarketCardStoreFilter.h"

namespace qv {

Json MarketCardStoreFilter::createUrlList(const Json& data) {
  dataList_ = data;
  Json paths = Json::array();
  if (!data.is_array()) return paths;
  for (const auto& row : data) {
    if (!row.is_object()) continue;
    const Json card = row.value("cardData", Json::object());
    if (card.is_object() && card.contains("image") && card["image"].is_string())
      paths.push_back(card["image"]);
  }
  return paths;
}

}  // namespace qv
