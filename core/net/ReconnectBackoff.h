#pragma once

#include <functional>

namespace qv {

// The pause before each reconnect of a link that keeps failing: none for the first, then a first
// delay doubling up to a longest one. Each pause is shortened by up to a quarter at random, so
// that the clients of a server that restarts do not all come back in the same instant.
class ReconnectBackoff {
 public:
  struct Config {
    int firstDelayMs = 500;
    int longestDelayMs = 30'000;
    std::function<double()> random;  // from 0 to 1; default: a seeded generator
  };

  ReconnectBackoff() : ReconnectBackoff(Config{}) {}
  explicit ReconnectBackoff(Config config);

  // The pause before the next attempt; every call counts one more attempt.
  int nextDelayMs();
  // The link worked: the next attempt starts at once again.
  void reset() { attempts_ = 0; }
  int attempts() const { return attempts_; }

 private:
  Config config_;
  int attempts_ = 0;
};

}  // namespace qv
