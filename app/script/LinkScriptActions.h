#pragma once

#include <string>
#include <vector>

namespace qv {

// Script actions that tap a link of a shown text, as a player taps the words, one per link name:
//   tap-link-NAME   taps the frontmost showing "event:NAME" link
class LinkScriptActions {
 public:
  static void define(const std::vector<std::string>& names);
};

}  // namespace qv
