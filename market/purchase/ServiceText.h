#pragma once

#include <memory>
#include <string>

#include "platform/value/Json.h"

namespace qv {

class DisplayObject;

// The language's "service" table, keyed by an offer's code: entry 1 is the price line with the
// price, entry 2 the line of the gold still missing. An offer names its entry by translationCode
// when it has one (the bribe and the skills have no entry of their own code), else by code.
struct ServiceText {
  static constexpr const char* kKey = "service";

  static std::string selectorOf(const Json& params);
  static std::string priceLine(const std::string& selector, double price);
  static std::string missingGoldLine(const std::string& selector, double remain);
  // Shows or hides a waiting spinner drawn in a skin, turning it while shown.
  static void spin(const std::shared_ptr<DisplayObject>& spinner, bool on);
  // A number as the texts show it: whole numbers without decimals, others as they stand.
  static std::string plainNumber(double value);
};

}  // namespace qv
