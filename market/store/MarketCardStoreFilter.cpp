/*
 * Finds a row's picture at cardData.image, or null if absent.
 */
#include "market/store/MarketCardStoreFilter.h"

namespace qv {

Json MarketCardStoreFilter::pictureOf(const Json& row) const {
  const Json card = row.value("cardData", Json::object());
  return card.is_object() ? card.value("image", Json()) : Json();
}

}  // namespace qv
