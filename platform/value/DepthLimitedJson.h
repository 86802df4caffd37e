#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/value/Json.h"

namespace qv {

// JSON from the network, parsed in one pass with its nesting bounded while it is read: copying
// and writing a value recurse, so a body of a million brackets must never become a Json. Unlike
// parseBoundedJson (platform/value) it needs no scan ahead of the parse, which the socket reader's
// budget (framing under 10 % of the parse) does not allow.
class DepthLimitedJson {
 public:
  static constexpr int kMaxDepth = 256;

  // The parsed value, or nothing with the parser's message in *error.
  static std::optional<Json> parse(std::string_view text, std::string* error = nullptr,
                                   int maxDepth = kMaxDepth);
};

}  // namespace qv
