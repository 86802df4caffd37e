#pragma once

#include <string>

#include "ui/layout/Column.h"

namespace qv {

// The grid columns of the profiles whose cells lead to a player's or a hero's profile. The grid
// escapes the cell's name; the link carries the row's id, and only a whole number opens anything.
class ProfileLinks {
 public:
  ProfileLinks() = delete;

  static Column::Config player(const std::string& nameKey, const std::string& idKey,
                               const std::string& headerKey);
  static Column::Config hero(const std::string& nameKey, const std::string& idKey,
                             const std::string& headerKey);
  // The page with the id the link carried; nothing for anything but a whole number above 0.
  static void openPlayer(const std::string& eventText);
  static void openHero(const std::string& eventText);
};

}  // namespace qv
