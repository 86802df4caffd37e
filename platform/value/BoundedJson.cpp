#include "platform/value/BoundedJson.h"

namespace qv {

namespace {

// Deepest nesting of arrays and objects, counting only brackets outside strings.
int nestingDepth(std::string_view text, int stopAbove) {
  int depth = 0, deepest = 0;
  bool inString = false, escaped = false;
  for (char c : text) {
    if (inString) {
      if (escaped)
        escaped = false;
      else if (c == '\\')
        escaped = true;
      else if (c == '"')
        inString = false;
      continue;
    }
    if (c == '"') {
      inString = true;
    } else if (c == '[' || c == '{') {
      deepest = std::max(deepest, ++depth);
      if (deepest > stopAbove) return deepest;
    } else if (c == ']' || c == '}') {
      --depth;
    }
  }
  return deepest;
}

}  // namespace

JsonParseResult parseBoundedJson(std::string_view text, JsonLimits limits) {
  if (text.size() > limits.maxBytes)
    return {std::nullopt, "JSON text of " + std::to_string(text.size()) + " bytes is over the limit of " +
                              std::to_string(limits.maxBytes)};
  if (nestingDepth(text, limits.maxDepth) > limits.maxDepth)
    return {std::nullopt, "JSON nesting is deeper than " + std::to_string(limits.maxDepth)};
  try {
    return {Json::parse(text.begin(), text.end()), {}};
  } catch (const Json::parse_error& error) {
    return {std::nullopt, error.what()};
  }
}

}  // namespace qv
