#pragma once

#include "core/store/ImageLoaderOnListStoreFilter.h"

namespace qv {

// The single-card stores' filter: the list reaches the grid once every row's card picture
// (`cardData` `image`) is held, so each tile draws its face at once.
class MarketCardStoreFilter : public ImageLoaderOnListStoreFilter {
 public:
  using ImageLoaderOnListStoreFilter::ImageLoaderOnListStoreFilter;

 protected:
  Json createUrlList(const Json& data) override;
};

}  // namespace qv
