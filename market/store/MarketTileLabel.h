#pragma once

#include <memory>
#include <string>

namespace qv {

class TextField;

// The caption of the market's invitation tiles (the gamble promotion, the customisation): white
// bold Georgia, wrapped and centred, with a black glow that keeps it readable over any picture.
class MarketTileLabel {
 public:
  MarketTileLabel() = delete;
  static constexpr double kSize = 16;
  static std::shared_ptr<TextField> create(const std::string& text, double width);
};

}  // namespace qv
