#pragma once

#include <memory>

#include "platform/text/TextFormat.h"
#include "platform/value/Json.h"

namespace qv {

class Sprite;

// A player's heroes in one line: each character's icon with the hero's level beside it, at most
// three, and an optional cross over the whole set (a disqualified hero). Rows come as
// {code, level}; a level that is no whole number shows no label.
class UserCaharactersIconSet {
 public:
  static constexpr int kMaxIcons = 3;
  static constexpr double kIconSize = 24;
  static constexpr double kLabelGap = 2;
  static constexpr double kStep = 2 * kIconSize;
  static constexpr std::uint32_t kLabelColor = 0xFFFFFF;
  static constexpr double kCrossWidth = 2;
  static constexpr std::uint32_t kCrossColor = 0xF9D2A8;

  struct Config {
    Json heroes = Json::array();
    TextFormat textFormat;  // of the level labels; the colour is always white
    Json crossed;           // any true value draws the cross
  };

  // A new sprite of the icons; a character without a loaded icon shows a drawn medallion.
  static std::shared_ptr<Sprite> render(const Config& config);
  // How many icons a list shows.
  static int iconCount(const Json& heroes);
  // The label of a hero's level: empty when the level is missing or no whole number.
  static std::string levelText(const Json& hero);
};

}  // namespace qv
