#pragma once

#include <string_view>

#include "platform/display/DisplayObject.h"
#include "platform/display/Rect.h"

namespace qv {

class Stage;

// Where a named item of a scrolling list stands against the part of the list a person sees: the
// item is the list's first showing descendant of that name, the view what the masks above the item
// leave of it on the stage. Used by scripted runs to scroll a list as a player would.
class ListItemView {
 public:
  // Within: wholly in view (or, when larger than the view, over its middle); Before and After:
  // above or left of the view, below or right of it.
  enum class Place { NoList, NoItem, Within, Before, After };
  struct Look {
    Place place = Place::NoList;
    DisplayObjectPtr list;
    DisplayObjectPtr viewer;  // the nearest masked object holding the item; none: the stage
    Rect view;                // on the stage
    Rect item;                // on the stage
  };

  static Look look(const Stage& stage, std::string_view list, std::string_view item);
  // The place of an item's bounds against a view's.
  static Place placeOf(const Rect& item, const Rect& view);
};

}  // namespace qv
