#pragma once

#include <memory>

namespace qv {

class Component;
class StoreFilter;

// The tournament's news as a scrolling list of text panels, 10 apart: a heading from `header` over
// the body from `description`. It asks "play.tournament:getNews" once, when first drawn.
class TournamentNewsList {
 public:
  TournamentNewsList() = delete;
  static std::shared_ptr<Component> create(std::shared_ptr<StoreFilter> filter = nullptr);
};

}  // namespace qv
