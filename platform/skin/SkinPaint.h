#pragma once

#include "platform/display/Graphics.h"
#include "platform/skin/SkinTheme.h"
#include "platform/value/Json.h"

namespace qv {

// Turns the fills, strokes and figures of validated skin data into drawing commands.
class SkinPaint {
 public:
  explicit SkinPaint(const SkinTheme& theme) : theme_(theme) {}

  // One figure of a shape's "draw" list: its fill, its stroke and its outline.
  void drawFigure(Graphics& graphics, const Json& figure) const;
  // The figure's box, for gradients that name none.
  static Rect figureBounds(const Json& figure);

  Fill fill(const Json& fill, const Rect& box) const;
  Gradient gradient(const Json& fill, const Rect& box) const;

 private:
  void outline(Graphics& graphics, const Json& figure) const;
  double radius(const Json& value) const;
  std::uint32_t color(const Json& value) const;

  const SkinTheme& theme_;
};

}  // namespace qv
