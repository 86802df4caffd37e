#pragma once

#include "platform/event/Subscription.h"
#include "shell/news/NewsItem.h"

namespace qv {

// One item of the news feed: its day in the player's zone over its text, the text's markup
// filtered to the few safe tags; a tap on a kept link opens it in the browser.
class RssItem : public NewsItem {
 public:
  static std::shared_ptr<RssItem> create(const Config& config);

  std::string header() const override;
  std::string content() const override;

 protected:
  RssItem() = default;
  void configure(const Config& config);
  void teardown() override;

 private:
  Subscription linkTap_;
};

}  // namespace qv
