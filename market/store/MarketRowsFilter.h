#pragma once

#include <cstddef>

#include "core/store/ImageLoaderOnListStoreFilter.h"

namespace qv {

// The market stores' filter: keeps at most kMostRows rows of a list (the server's count is not
// trusted) and hands them on once every row's picture is held, so each tile draws it at once.
class MarketRowsFilter : public ImageLoaderOnListStoreFilter {
 public:
  static constexpr std::size_t kMostRows = 200;
  using ImageLoaderOnListStoreFilter::ImageLoaderOnListStoreFilter;

 protected:
  Json createUrlList(const Json& data) override;
  // A row's picture path; the row's `image` unless a list keeps it elsewhere.
  virtual Json pictureOf(const Json& row) const;
};

}  // namespace qv
