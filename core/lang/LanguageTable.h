#pragma once

#include <string>
#include <vector>

#include "platform/value/Json.h"

namespace qv {

// Lookups in one language table. An entry is a text, a list addressed by position or a table
// addressed by name; a selector is one step (position or name) or a path of steps.
class LanguageTable {
 public:
  // The formatted text, or the empty text for anything missing.
  static std::string text(const Json& table, const std::string& key, const Json& selector = 0,
                          const std::vector<Json>& args = {});
  static bool has(const Json& table, const std::string& key);
  static const Json* node(const Json& table, const std::string& key);
  // An entry's text with its placeholders filled (unchanged without arguments).
  static std::string format(const Json& entry, const std::vector<Json>& args);

 private:
  static const Json* step(const Json& container, const Json& step);
};

}  // namespace qv
