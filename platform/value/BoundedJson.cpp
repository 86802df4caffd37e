/*
 * Checks the byte count first, so an oversized text is refused before parsing begins, and leaves
 * the nesting limit to DepthLimitedJson.
 */
#include "platform/value/BoundedJson.h"

#include "platform/value/DepthLimitedJson.h"

namespace qv {

JsonParseResult parseBoundedJson(std::string_view text, JsonLimits limits) {
  // A text of exactly maxBytes still passes.
  if (text.size() > limits.maxBytes)
    return {std::nullopt, "JSON text of " + std::to_string(text.size()) + " bytes is over the limit of " +
                              std::to_string(limits.maxBytes)};
  JsonParseResult result;
  result.value = DepthLimitedJson::parse(text, &result.error, limits.maxDepth);
  return result;
}

}  // namespace qv
