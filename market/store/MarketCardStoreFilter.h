#pragma once

#include "market/store/MarketRowsFilter.h"

namespace qv {

// The single-card stores' filter: the list reaches the grid once every row's card picture
// (`cardData` `image`) is held.
class MarketCardStoreFilter : public MarketRowsFilter {
 public:
  using MarketRowsFilter::MarketRowsFilter;

 protected:
  Json pictureOf(const Json& row) const override;
};

}  // namespace qv
