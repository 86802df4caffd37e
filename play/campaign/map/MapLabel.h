#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace qv {

class DisplayObjectContainer;
class TextField;

// The map's lettering: the display face "Corvale", light on the picture, as wide as its text,
// neither selectable nor clickable. The title and the landmark names are drawn with it.
class MapLabel {
 public:
  static constexpr const char* kFont = "Corvale";
  static constexpr std::uint32_t kColor = 0xF6E7C1;

  MapLabel() = delete;
  static std::shared_ptr<TextField> make(const std::string& text, double size, bool centred);
  static void remove(std::shared_ptr<TextField>& field);
};

}  // namespace qv
