#pragma once

#include <functional>

#include "ui/layout/LayoutFilter.h"

namespace qv {

// A layout filter that asks a function which items to show (in the order to lay them out) and
// which to hide, and shows and hides them.
class LayoutGrepFilter : public LayoutFilter {
 public:
  struct Result {
    Items list;
    Items hideList;
  };
  struct Config {
    std::function<Result(const Items& items)> onApply;
  };

  explicit LayoutGrepFilter(Config config) : onApply_(std::move(config.onApply)) {}

  Items apply(const Items& items) override;
  const Items& filteredIn() const override { return filteredIn_; }
  const Items& filteredOut() const override { return filteredOut_; }
  void destroy() override;

 private:
  std::function<Result(const Items& items)> onApply_;
  Items filteredIn_;
  Items filteredOut_;
};

}  // namespace qv
