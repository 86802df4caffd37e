#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/display/DisplayObject.h"
#include "platform/display/Rect.h"

namespace qv {

class Stage;

// Finds what a person looking at the stage would see, by name: objects that are visible, not
// wholly transparent and at least partly on the stage. Used by scripted test runs.
class DisplayQuery {
 public:
  struct Found {
    DisplayObjectPtr object;
    Rect bounds;  // on the stage
  };

  // The showing object of that name drawn last (on top of the others), or an empty result.
  static Found frontmostShowing(const Stage& stage, std::string_view name);
  // The showing object drawn last that `wanted` accepts, named or not, or an empty result.
  static Found frontmostShowingWhere(const Stage& stage,
                                     const std::function<bool(const DisplayObject&)>& wanted);
  // Every showing object's name, in drawing order, once each.
  static std::vector<std::string> showingNames(const Stage& stage);
};

}  // namespace qv
