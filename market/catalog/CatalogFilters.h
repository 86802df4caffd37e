#pragma once

#include <string>

#include "platform/value/Json.h"

namespace qv {

// The catalog's filter choices, built from the server's rows: each option a copy of its row with
// the name the language gives its code. The all choice has no value and filters nothing; the
// common choice's value is the text "null" (what is bound to no race or class).
class CatalogFilters {
 public:
  static constexpr const char* kCommonValue = "null";

  // The card classes, last first; no all choice.
  static Json cardClasses(const Json& rows);
  // All, common, then the races in the server's order.
  static Json races(const Json& rows);
  // All, common, then the character classes.
  static Json characterClasses(const Json& rows);
  // The combo sizes as they come; no all choice.
  static Json comboSizes(const Json& rows);
  // All, then the combo types.
  static Json comboTypes(const Json& rows);

  // What a field's value is sent as: nothing chosen (the all choice) as null, else the text.
  static Json sent(const std::string& value);
};

}  // namespace qv
