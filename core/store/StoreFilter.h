#pragma once

#include <functional>

#include "platform/value/Json.h"

namespace qv {

// A step every new data set passes before a store takes it: prepares or transforms the set and
// calls done with the set to keep, at once or later.
class StoreFilter {
 public:
  using Done = std::function<void(Json data)>;
  virtual ~StoreFilter() = default;
  virtual void apply(Json data, Done done) = 0;
  virtual void destroy() {}
};

}  // namespace qv
