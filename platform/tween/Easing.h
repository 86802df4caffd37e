#pragma once

#include <string_view>

namespace qv {

// An easing maps the elapsed fraction of a tween (0..1) to the fraction of the change applied.
// Every easing is a pure function with f(0) = 0 and f(1) = 1.
using Easing = double (*)(double t);

namespace Ease {

double linear(double t);

double quadIn(double t);
double quadOut(double t);
double quadInOut(double t);

double cubicIn(double t);
double cubicOut(double t);
double cubicInOut(double t);

double quartIn(double t);
double quartOut(double t);
double quartInOut(double t);

double quintIn(double t);
double quintOut(double t);
double quintInOut(double t);

double sineIn(double t);
double sineOut(double t);
double sineInOut(double t);

double expoIn(double t);
double expoOut(double t);
double expoInOut(double t);

// What a tween that names no easing uses.
inline constexpr Easing kDefault = quintOut;

// "linear", "quadIn", "quintOut", "sineInOut"...: for animations described as data.
// Unknown names give nullptr.
Easing byName(std::string_view name);

}  // namespace Ease
}  // namespace qv
