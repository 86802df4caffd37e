#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/display/DisplayObject.h"
#include "platform/display/Rect.h"

namespace qv {
class TextField;
}

namespace qv::test {

// What the screen walks check of a drawn screen: text that does not fit its box, and controls of
// one bar that run into each other.
class ScreenFit {
 public:
  using Named = std::pair<std::string, Rect>;

  // Every showing text field under the object, with its path of names ("?" for none).
  static void visitTexts(const DisplayObject& object, const std::string& path,
                         const std::function<void(const TextField&, const std::string&)>& visit);
  // A one-line text wider than its box less the field's gutters (a unit of rounding allowed).
  static bool cut(const TextField& field);
  // "<where>: \"<text>\" is cut (box W, text T)" for each cut text under the object.
  static std::vector<std::string> cutTexts(const DisplayObject& object);
  // "A overlaps B" for each pair that shares more than half a unit each way.
  static std::vector<std::string> overlapping(const std::vector<Named>& boxes);
};

}  // namespace qv::test
