#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "platform/value/Json.h"

namespace qv {

// Parses outside JSON only within limits, so a huge or endlessly nested text is refused before it
// is allocated; the error text says why.
struct JsonLimits {
  std::size_t maxBytes = 16u << 20;
  int maxDepth = 64;
};

struct JsonParseResult {
  std::optional<Json> value;
  std::string error;
};

JsonParseResult parseBoundedJson(std::string_view text, JsonLimits limits = {});

}  // namespace qv
