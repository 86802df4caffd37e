/*
 * Turns elapsed time into a running total of particles due, from which the emitter subtracts those
 * already let out.
 */
#include "platform/particles/Counter.h"

#include <algorithm>
#include <cmath>

namespace qv {

Counter Counter::spread(std::size_t count, double seconds) {
  Counter counter(0, std::max(seconds, 0.0));
  counter.count_ = count;
  return counter;
}

std::size_t Counter::emittedBy(double seconds) const {
  if (seconds <= 0) return 0;
  // The 1e-9 keeps a product of 2.9999999999 from flooring to 2.
  if (std::isinf(duration_)) return static_cast<std::size_t>(std::floor(rate_ * seconds + 1e-9));
  if (exhaustedBy(seconds)) return count_;
  return static_cast<std::size_t>(std::floor(static_cast<double>(count_) * seconds / duration_ + 1e-9));
}

}  // namespace qv
