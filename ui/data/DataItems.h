#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/records/ObjectVector.h"
#include "ui/component/Component.h"

namespace qv {

// How a panel turns each record of its store into a component: the constructor gets the record
// (or the record under itemConfigParam) with itemConfig laid over it; itemsAfter follow.
struct DataItems {
  std::function<std::shared_ptr<Component>(const Params& config)> itemConstructor;
  Params itemConfig;
  std::string itemConfigParam;
  std::vector<std::shared_ptr<Component>> itemsAfter;

  bool given() const { return static_cast<bool>(itemConstructor); }
  ObjectVector<Component>::Config vectorConfig() const {
    return {.itemConstructor = itemConstructor,
            .itemConfig = itemConfig,
            .itemConfigParam = itemConfigParam,
            .itemsAfter = itemsAfter};
  }
};

}  // namespace qv
