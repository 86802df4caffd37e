#pragma once

#include <memory>
#include <string>

#include "platform/value/Json.h"

namespace qv {

class DisplayObject;
class Hero;

// What the hero tiles show alike of a hero: the experience line with its bar and the rank line
// with its star, each a skin group of the same children (exp, expNextLevel, expProgress; score,
// position, rank), and the figures they read from the hero's row.
class HeroFigures {
 public:
  HeroFigures() = delete;

  // A figure as shown: the server's value, or the fallback when it is absent, empty or 0.
  static std::string figure(const Json& params, const char* key, const std::string& fallback);
  // The experience texts and bar in the group at the path (the root itself for an empty path);
  // returns the share of the bar shown.
  static double showExperience(const std::shared_ptr<DisplayObject>& root, const std::string& group,
                               const Hero& hero);
  // The score in parentheses, the position ("-" without one) and the star's frame.
  static void showRank(const std::shared_ptr<DisplayObject>& root, const std::string& group,
                       const Hero& hero);
};

}  // namespace qv
