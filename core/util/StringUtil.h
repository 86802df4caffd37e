#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/value/Json.h"

namespace qv {

class StringUtil {
 public:
  // Replaces "%s", "%d<digits>" and "%f.<digits>" in order by the arguments' plain text, without
  // number formatting. List arguments are flattened one level. With no arguments at all the
  // format comes back unchanged; a placeholder left without an argument reads kMissingArgument
  // and is reported (the substitution failed: a player must never see a raw "%s").
  static std::string sprintf(std::string_view format, const std::vector<Json>& args);
  static constexpr const char* kMissingArgument = "\u2026";
  // Told the format whose placeholders outnumbered the arguments; by default a warning is logged.
  using MissingArgumentReporter = std::function<void(std::string_view format)>;
  static void setMissingArgumentReporter(MissingArgumentReporter reporter);
  // Whether the text holds a placeholder sprintf fills.
  static bool hasPlaceholder(std::string_view text);
  template <class... A>
  static std::string format(std::string_view text, A&&... args) {
    if constexpr (sizeof...(A) == 0)
      return std::string(text);
    else
      return sprintf(text, std::vector<Json>{Json(std::forward<A>(args))...});
  }

  // The first character in upper case (full Unicode case mapping), the rest unchanged.
  static std::string ucFirst(std::string_view text);
  // On one line: every run of white space, line breaks included, one blank.
  static std::string oneLine(std::string_view text);

  // Characters drawn uniformly from a-z, 0-9 and '_' by a cryptographic generator, since a guest
  // password is made this way.
  static std::string randomString(int length = 15);
  static constexpr std::string_view kRandomAlphabet = "abcdefghijklmnopqrstuvwxyz1234567890_";
};

}  // namespace qv
