#pragma once

#include <cstddef>
#include <limits>

namespace qv {

// How many particles an emitter has let out by a time since it started: a steady rate for ever,
// or a fixed count spread evenly over a span, after which it is exhausted.
class Counter {
 public:
  static Counter perSecond(double rate) { return Counter(rate, std::numeric_limits<double>::infinity()); }
  static Counter spread(std::size_t count, double seconds);

  std::size_t emittedBy(double seconds) const;
  // Frame times add up with rounding: a hair short of the end counts as the end.
  bool exhaustedBy(double seconds) const { return seconds >= duration_ - 1e-9; }

 private:
  Counter(double rate, double duration) : rate_(rate), duration_(duration) {}

  double rate_;
  double duration_;
  std::size_t count_ = 0;  // for a spread count: the exact total, free of rounding
};

}  // namespace qv
