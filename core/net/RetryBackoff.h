#pragma once

#include <functional>

namespace qv {

// The pause before each retry of something that keeps failing (a link, a download): none for the
// first when firstAtOnce, then a first delay doubling up to a longest one. Each pause is shortened
// by up to a quarter at random, so that the clients of a server that restarts do not all come back
// in the same instant.
class RetryBackoff {
 public:
  struct Config {
    int firstDelayMs = 500;
    int longestDelayMs = 30'000;
    bool firstAtOnce = true;
    std::function<double()> random;  // from 0 to 1; default: a seeded generator
  };

  RetryBackoff() : RetryBackoff(Config{}) {}
  explicit RetryBackoff(Config config);

  // The pause before the next attempt; every call counts one more attempt.
  int nextDelayMs();
  // It worked: the pauses start from the beginning again.
  void reset() { attempts_ = 0; }
  int attempts() const { return attempts_; }

 private:
  Config config_;
  int attempts_ = 0;
};

}  // namespace qv
