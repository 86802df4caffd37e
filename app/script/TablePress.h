#pragma once

#include <optional>

#include "platform/display/Point.h"

namespace qv {

class AbstractObject;

// Where a scripted finger presses a table object as a player would: on a part of it that no bar,
// tip or neighbouring card covers. Each hand card lies half under the next, so a press at a card's
// centre may land on its neighbour.
class TablePress {
 public:
  static constexpr int kMaxRise = 480;  // device pixels a covered press may move up the object

  // Whether a press at the stage point reaches the object: no bar or tip over it, and the table's
  // pick there meets the object (not a neighbour lying over it).
  static bool reaches(const AbstractObject& object, Point at);
  // Whether a bar, window or tip of the UI layer takes a press at the stage point.
  static bool covered(Point at);
  // The nearest point above the object's tutorial anchor or its centre that a press reaches; else
  // its centre.
  static std::optional<Point> reachable(const AbstractObject& object);
};

}  // namespace qv
