#pragma once

#include <memory>
#include <string>

namespace qv {

class DisplayObjectContainer;
class Landmark;
class TextField;

// A landmark's name on the map at its label place and size, its line breaks kept.
class LandmarkText {
 public:
  static constexpr double kDefaultSize = 20;

  explicit LandmarkText(const Landmark& landmark);
  const std::shared_ptr<TextField>& field() const { return field_; }
  LandmarkText& renderTo(const std::shared_ptr<DisplayObjectContainer>& container);
  void destroy();

 private:
  std::shared_ptr<TextField> field_;
};

}  // namespace qv
