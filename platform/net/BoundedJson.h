#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/value/Json.h"

namespace qv {

// JSON parsing of outside input. Nesting is bounded before anything deep is built: copying and
// writing a value recurse, so a hostile body of a million brackets must never become a Json.
class BoundedJson {
 public:
  static constexpr int kMaxDepth = 256;

  // The parsed value, or nothing with the parser's message in *error.
  static std::optional<Json> parse(std::string_view text, std::string* error = nullptr,
                                   int maxDepth = kMaxDepth);
};

}  // namespace qv
