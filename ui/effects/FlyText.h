#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "platform/display/Point.h"

namespace qv {

class Animation;
class Bitmap;
class DisplayObject;
class DisplayObjectContainer;

// A short text with a coloured glow, drawn once into a bitmap (3 units of margin on each side, so
// the glow is not cut off), that drifts by `distance` and fades out over `duration` seconds on a
// layer, then lets itself go. Not a component: a plain object that lives from its construction to
// the end of its flight (or to destory() for owners that only want the bitmap).
class FlyText : public std::enable_shared_from_this<FlyText> {
 public:
  struct Config {
    std::optional<Point> position;          // the start point when there is no target
    std::shared_ptr<DisplayObject> target;  // the start is its centre, the layer its parent
    std::string text;
    // Taken only when a whole number from 0 to 0xFFFFFFFF; color sets the glow too.
    std::optional<double> color;
    std::optional<double> glowColor;
    bool bold = false;
    std::string font;     // "Verdana"
    double size = 0;      // UiConfig::GENERAL_FLY_TEXT_SIZE()
    double distance = 0;  // 50: units of vertical travel, positive down
    double offset = 0;    // vertical shift of the start point
    double duration = 0;  // 5 seconds
    double x = 0;
    double y = 0;
    std::shared_ptr<DisplayObjectContainer> layer;  // the UI layer
  };

  static constexpr int kMargin = 3;
  static constexpr int kDefaultDistance = 50;
  static constexpr int kDefaultDuration = 5;

  static std::shared_ptr<FlyText> create(const Config& config);
  // Builds one and flies it.
  static void show(const Config& config);
  virtual ~FlyText();
  FlyText(const FlyText&) = delete;
  FlyText& operator=(const FlyText&) = delete;

  // Shows the bitmap centred on the start point and starts the flight.
  void fly();
  // Takes the bitmap off the layer.
  void clean();
  // Releases the bitmap's pixels, the animation and the references.
  void destory();

  const std::string& text() const { return text_; }
  std::uint32_t color() const { return color_; }
  std::uint32_t glowColor() const { return glowColor_; }
  const std::string& font() const { return font_; }
  int size() const { return size_; }
  bool bold() const { return bold_; }
  int distance() const { return distance_; }
  int offset() const { return offset_; }
  int duration() const { return duration_; }
  int x() const { return x_; }
  int y() const { return y_; }
  const std::shared_ptr<DisplayObjectContainer>& layer() const { return layer_; }
  // The rendered text; its pixels are drawn at the UI scale, its size is in layer units.
  const std::shared_ptr<Bitmap>& textFldBitmap() const { return textFldBitmap_; }

 protected:
  FlyText() = default;
  void configure(const Config& config);
  // Renders the bitmap from the fields.
  virtual void built();

  std::string text_;
  std::string font_;
  int size_ = 0;

 private:
  static std::optional<std::uint32_t> colorValue(const std::optional<double>& value);

  std::uint32_t color_ = 0;
  std::uint32_t glowColor_ = 0;
  bool bold_ = false;
  int distance_ = kDefaultDistance;
  int offset_ = 0;
  int duration_ = kDefaultDuration;
  int x_ = 0;
  int y_ = 0;
  std::optional<Point> position_;
  std::shared_ptr<DisplayObject> target_;
  std::shared_ptr<DisplayObjectContainer> layer_;
  std::shared_ptr<Bitmap> textFldBitmap_;
  std::shared_ptr<Animation> animation_;
};

}  // namespace qv
