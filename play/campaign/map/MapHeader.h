#pragma once

#include <memory>
#include <string>

namespace qv {

class DisplayObjectContainer;
class TextField;

// The map's title: its name centred on x = 808, its top at y = 25, whatever the picture's width.
class MapHeader {
 public:
  static constexpr double kCentreX = 808;
  static constexpr double kTop = 25;
  static constexpr double kSize = 45;

  explicit MapHeader(const std::string& name);
  const std::shared_ptr<TextField>& field() const { return field_; }
  MapHeader& renderTo(const std::shared_ptr<DisplayObjectContainer>& container);
  void destroy();

 private:
  std::shared_ptr<TextField> field_;
};

}  // namespace qv
