#pragma once

#include <string>

#include "platform/value/Json.h"

namespace qv {

// The help's records as text panels read them ({"name", "description"}): a row translated from a
// language table by its code, the server's own texts where the table has none.
class HelpTexts {
 public:
  HelpTexts() = delete;
  static Json translated(const Json& row, const std::string& table);
};

}  // namespace qv
