#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/value/Json.h"

namespace qv {

// A language file: UTF-8 text whose comments are removed, the rest being the JSON array
// [code, table].
class LangFile {
 public:
  struct Parsed {
    std::string code;
    Json table;
  };
  static constexpr std::size_t kMaxBytes = 8u << 20;
  static constexpr int kMaxDepth = 32;

  // A comment starts at "//" (with the tabs right before it), takes at least one character that
  // is not a line break, runs to the next line feed, carriage return or tab, and takes the whole
  // run of those that follows with it.
  static std::string stripComments(std::string_view text);
  // The code and table, or none when the text is too large, too deep, not JSON or not a list.
  static std::optional<Parsed> parse(std::string_view text);
};

}  // namespace qv
