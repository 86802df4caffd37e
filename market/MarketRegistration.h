#pragma once

namespace qv {

// Connects the market to the application: the gamble cool-down notifier, told of every hero
// choice.
class MarketRegistration {
 public:
  static void install();
};

}  // namespace qv
