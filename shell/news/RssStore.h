#pragma once

#include <memory>
#include <string>

#include "core/store/Store.h"

namespace qv {

class RssLoader;

// A list store over a news feed: each load fetches the feed once; its items become the data,
// and a feed that cannot be fetched or read raises the store's error with the reason, so a
// bound list drops its busy mark and its page can say why.
class RssStore : public Store {
 public:
  struct Config : Store::Config {
    std::string url;
    std::string host;
  };

  explicit RssStore(const Config& config);
  ~RssStore() override;

  void load(const Json& extraParams = Json()) override;
  void destroy() override;

  const std::string& lastFailure() const { return lastFailure_; }

 private:
  std::unique_ptr<RssLoader> loader_;
  std::string lastFailure_;
};

}  // namespace qv
