#pragma once

#include <memory>

#include "platform/value/Json.h"

namespace qv {

class Sprite;

// Up to three character icons side by side, each with its hero's level under it, and an optional
// cross after them (a player who cannot be challenged). Rows come as {code, level}.
class UserCaharactersIconSet {
 public:
  static constexpr int kMaxIcons = 3;
  static constexpr double kIconSize = 28;
  static constexpr double kGap = 4;

  struct Config {
    Json heroes = Json::array();
    bool cross = false;
  };

  // A new sprite of the icons; a character without a loaded icon shows a drawn medallion.
  static std::shared_ptr<Sprite> render(const Config& config);
  // How many icons a list shows.
  static int iconCount(const Json& heroes);
};

}  // namespace qv
