#pragma once

namespace qv {

// Connects the market to the application: the gamble cool-down notifier, told of every hero
// choice, and the catalog rows the card info window lists.
class MarketRegistration {
 public:
  static void install();
  static void installCardInfoRows();
};

}  // namespace qv
