#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/display/Sprite.h"

namespace qv {

class TextField;
class TweenGroup;

// One sum line beside a collision avatar: a tinted icon, the main value and, once a pending value
// was added, the pending value with its sign. Changes swell the changed number for 0.2 s.
class HeroCollisionSumLine : public Sprite {
 public:
  static constexpr int LINE_HEIGHT = 44;
  static constexpr double kValueSize = 46;
  static constexpr double kPendingSize = 30;

  struct Config {
    std::string line;
    std::uint32_t color = 0;
    std::shared_ptr<TweenGroup> tween;
  };

  static std::shared_ptr<HeroCollisionSumLine> create(const Config& config);

  // To the pending value when subLine is not empty, else to the main value; clamping raises a
  // negative result to 0.
  void addValue(const std::string& subLine, int delta, bool clampAtZero = false);
  // The pending value (a negative one counts as 0) joins a positive main value; a negative main
  // value becomes 0.
  void mergeValues();
  void destroy();

  const std::string& line() const { return line_; }
  int value() const { return value_; }
  int subValue() const { return subValue_; }
  std::uint32_t color() const { return color_; }
  bool hasPending() const { return pendingText_ != nullptr; }
  const std::shared_ptr<TextField>& valueText() const { return valueText_; }
  const std::shared_ptr<TextField>& pendingText() const { return pendingText_; }

  explicit HeroCollisionSumLine(const Config& config);

 private:
  void build();
  std::shared_ptr<TextField> makeText(double size) const;
  void showValues();
  void highlight(const std::shared_ptr<TextField>& text);

  std::string line_;
  std::uint32_t color_ = 0;
  std::weak_ptr<TweenGroup> tween_;
  int value_ = 0;
  int subValue_ = 0;
  double iconWidth_ = 0;
  std::shared_ptr<TextField> valueText_;
  std::shared_ptr<TextField> pendingText_;
};

}  // namespace qv
