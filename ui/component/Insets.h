#pragma once

#include <initializer_list>
#include <optional>
#include <vector>

namespace qv {

// Margin or padding: [top, right, bottom, left] in logical UI units.
struct Insets {
  double top = 0, right = 0, bottom = 0, left = 0;

  double horizontal() const { return left + right; }
  double vertical() const { return top + bottom; }
  bool operator==(const Insets&) const = default;
};

// A margin or padding as written in a configuration: a number n for [n, n, n, n], [a] for
// [a, a, a, a], [v, h] for [v, h, v, h], [t, r, b] for [t, r, b, 0], and [t, r, b, l, ...] with
// the rest ignored. Default-constructed means "not given".
class InsetsSpec {
 public:
  InsetsSpec() = default;
  InsetsSpec(double all) : number_(all), isNumber_(true) {}
  InsetsSpec(int all) : InsetsSpec(static_cast<double>(all)) {}
  InsetsSpec(std::initializer_list<double> list) : list_(list), isList_(true) {}
  explicit InsetsSpec(std::vector<double> list) : list_(std::move(list)), isList_(true) {}

  // A key counts when truthy: a non-zero number or any list (even an empty one).
  bool given() const { return (isNumber_ && number_ != 0) || isList_; }
  // The four sides; nullopt for a form that leaves the current value unchanged (an empty list,
  // nothing given).
  std::optional<Insets> resolve() const;

 private:
  double number_ = 0;
  std::vector<double> list_;
  bool isNumber_ = false;
  bool isList_ = false;
};

}  // namespace qv
