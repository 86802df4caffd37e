/*
 * Copies a list's object rows up to a limit and collects their picture paths; other data gives
 * empty lists.
 */
#include "market/store/MarketRowsFilter.h"

namespace qv {

Json MarketRowsFilter::createUrlList(const Json& data) {
  dataList_ = Json::array();
  Json paths = Json::array();
  if (!data.is_array()) return paths;
  for (const auto& row : data) {
    // Counts kept rows, so skipped entries use up no place.
    if (dataList_.size() >= kMostRows) break;
    if (!row.is_object()) continue;
    dataList_.push_back(row);
    if (Json picture = pictureOf(row); picture.is_string()) paths.push_back(std::move(picture));
  }
  return paths;
}

Json MarketRowsFilter::pictureOf(const Json& row) const {
  return row.value("image", Json());
}

}  // namespace qv
