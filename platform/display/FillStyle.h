#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <variant>
#include <vector>

#include "platform/display/Matrix.h"

namespace qv {

class BitmapData;

struct GradientStop {
  std::uint32_t color = 0;  // RGB
  double alpha = 1;
  int ratio = 0;  // 0..255 along the gradient
};

enum class GradientType { Linear, Radial };
enum class SpreadMethod { Pad, Reflect, Repeat };

// Colours along the gradient box: a linear gradient runs from x = -1 to x = 1 of the unit box, a
// radial one from the centre to radius 1. matrix places the unit box (Matrix::gradientBox).
struct Gradient {
  GradientType type = GradientType::Linear;
  std::vector<GradientStop> stops;
  Matrix matrix = Matrix::gradientBox(100, 100);
  SpreadMethod spread = SpreadMethod::Pad;
  double focalPointRatio = 0;  // radial only: -1..1 along the box's x axis
};

struct SolidFill {
  std::uint32_t color = 0;  // RGB
  double alpha = 1;
};

struct BitmapFill {
  std::shared_ptr<BitmapData> bitmap;
  Matrix matrix;
  bool repeat = true;
  bool smooth = false;
};

using Fill = std::variant<SolidFill, Gradient, BitmapFill>;

enum class CapsStyle { Round, None, Square };
enum class JointStyle { Round, Bevel, Miter };

// A stroke; thickness 0 is a hairline one device pixel wide.
struct LineStyle {
  double thickness = 0;
  std::uint32_t color = 0;
  double alpha = 1;
  CapsStyle caps = CapsStyle::Round;
  JointStyle joints = JointStyle::Round;
  double miterLimit = 3;
  std::optional<Gradient> gradient;  // paints the stroke instead of the colour
};

}  // namespace qv
