/*
 * Computes growing, randomly shortened pauses from a count of attempts that only reset() takes
 * back to zero.
 */
#include "core/net/RetryBackoff.h"

#include <algorithm>
#include <random>

namespace qv {

RetryBackoff::RetryBackoff(Config config) : config_(std::move(config)) {
  if (!config_.random)
    config_.random = [generator = std::minstd_rand(std::random_device{}())]() mutable {
      return std::uniform_real_distribution<double>(0, 1)(generator);
    };
}

int RetryBackoff::nextDelayMs() {
  int step = attempts_++ + (config_.firstAtOnce ? 0 : 1);
  if (step == 0) return 0;
  double delay = config_.firstDelayMs;
  // With the defaults, before shortening, steps 1 to 3 give 500, 1000 and 2000 ms; step 7 reaches
  // 32000 and is cut to 30000.
  for (int i = 1; i < step && delay < config_.longestDelayMs; ++i) delay *= 2;
  delay = std::min<double>(delay, config_.longestDelayMs);
  double shortened = delay * (1 - 0.25 * std::clamp(config_.random(), 0.0, 1.0));
  return static_cast<int>(shortened);
}

}  // namespace qv
