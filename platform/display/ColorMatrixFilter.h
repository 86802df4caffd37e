#pragma once

#include <array>
#include <memory>

#include "platform/display/Filter.h"

namespace qv {

// A 4 x 5 matrix over unpremultiplied channels; rows red, green, blue, alpha; the fifth column is an
// offset in 0..255 units: r' = m[0]*r + m[1]*g + m[2]*b + m[3]*a + m[4], and so on.
class ColorMatrixFilter : public Filter {
 public:
  using Values = std::array<double, 20>;
  static constexpr Values kIdentity = {1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0};

  ColorMatrixFilter() = default;
  explicit ColorMatrixFilter(const Values& matrix) : matrix_(matrix) {}
  static std::shared_ptr<ColorMatrixFilter> create(const Values& matrix) {
    return std::make_shared<ColorMatrixFilter>(matrix);
  }

  std::unique_ptr<Filter> clone() const override { return std::make_unique<ColorMatrixFilter>(*this); }
  const Values& matrix() const { return matrix_; }
  void setMatrix(const Values& matrix) { matrix_ = matrix; }

 private:
  Values matrix_ = kIdentity;
};

}  // namespace qv
