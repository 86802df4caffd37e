/*
 * Shapes progress over time with stateless functions. The quad to quint curves only choose an
 * exponent for three shared power helpers, while the sine and exponential ones carry their own
 * formulas. byName() finds the same functions in a fixed table.
 */
#include "platform/tween/Easing.h"

#include <array>
#include <cmath>
#include <numbers>
#include <utility>

namespace qv::Ease {

namespace {

double powIn(double t, int power) {
  return std::pow(t, power);
}
double powOut(double t, int power) {
  // The ease-in curve turned round, 1 - in(1 - t): for power 2, t = 0.25 gives 1 - 0.5625 =
  // 0.4375.
  return 1.0 - std::pow(1.0 - t, power);
}
double powInOut(double t, int power) {
  // Two scaled halves that meet in the middle: for power 3 and t = 0.5, 4 * 0.125 and 1 - 1/2 both
  // give 0.5.
  return t < 0.5 ? std::pow(2.0, power - 1) * std::pow(t, power) : 1.0 - std::pow(2.0 - 2.0 * t, power) / 2.0;
}

}  // namespace

double linear(double t) {
  return t;
}

double quadIn(double t) {
  return powIn(t, 2);
}
double quadOut(double t) {
  return powOut(t, 2);
}
double quadInOut(double t) {
  return powInOut(t, 2);
}

double cubicIn(double t) {
  return powIn(t, 3);
}
double cubicOut(double t) {
  return powOut(t, 3);
}
double cubicInOut(double t) {
  return powInOut(t, 3);
}

double quartIn(double t) {
  return powIn(t, 4);
}
double quartOut(double t) {
  return powOut(t, 4);
}
double quartInOut(double t) {
  return powInOut(t, 4);
}

double quintIn(double t) {
  return powIn(t, 5);
}
double quintOut(double t) {
  return powOut(t, 5);
}
double quintInOut(double t) {
  return powInOut(t, 5);
}

double sineIn(double t) {
  // The end is pinned because the cosine of a rounded pi/2 is not exactly zero.
  return t >= 1.0 ? 1.0 : 1.0 - std::cos(t * std::numbers::pi / 2.0);
}
double sineOut(double t) {
  return t >= 1.0 ? 1.0 : std::sin(t * std::numbers::pi / 2.0);
}
double sineInOut(double t) {
  return t >= 1.0 ? 1.0 : (1.0 - std::cos(std::numbers::pi * t)) / 2.0;
}

// The exponential curves never reach their ends on their own, so the ends are pinned.
double expoIn(double t) {
  return t <= 0.0 ? 0.0 : t >= 1.0 ? 1.0 : std::pow(2.0, 10.0 * t - 10.0);
}
double expoOut(double t) {
  return t <= 0.0 ? 0.0 : t >= 1.0 ? 1.0 : 1.0 - std::pow(2.0, -10.0 * t);
}
double expoInOut(double t) {
  if (t <= 0.0) return 0.0;
  if (t >= 1.0) return 1.0;
  // Both formulas give 0.5 in the middle; t = 0.25 gives 2^-5 / 2 = 0.015625.
  return t < 0.5 ? std::pow(2.0, 20.0 * t - 10.0) / 2.0 : (2.0 - std::pow(2.0, 10.0 - 20.0 * t)) / 2.0;
}

Easing byName(std::string_view name) {
  // The size must grow with each added row: too small does not compile, too large leaves blank
  // rows with a null easing.
  static constexpr std::array<std::pair<std::string_view, Easing>, 19> kNames{{
      {"linear", linear},         {"quadIn", quadIn},   {"quadOut", quadOut},
      {"quadInOut", quadInOut},   {"cubicIn", cubicIn}, {"cubicOut", cubicOut},
      {"cubicInOut", cubicInOut}, {"quartIn", quartIn}, {"quartOut", quartOut},
      {"quartInOut", quartInOut}, {"quintIn", quintIn}, {"quintOut", quintOut},
      {"quintInOut", quintInOut}, {"sineIn", sineIn},   {"sineOut", sineOut},
      {"sineInOut", sineInOut},   {"expoIn", expoIn},   {"expoOut", expoOut},
      {"expoInOut", expoInOut},
  }};
  for (const auto& [known, easing] : kNames)
    if (known == name) return easing;
  // A tween config given this null falls back to Ease::kDefault.
  return nullptr;
}

}  // namespace qv::Ease
