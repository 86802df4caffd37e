#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/value/Json.h"

namespace qv {

class StringUtil {
 public:
  // Replaces "%s", "%d<digits>" and "%f.<digits>" in order by the arguments' plain text, without
  // number formatting. List arguments are flattened one level. With no arguments at all the
  // format comes back unchanged; placeholders without an argument become empty.
  static std::string sprintf(std::string_view format, const std::vector<Json>& args);
  template <class... A>
  static std::string format(std::string_view text, A&&... args) {
    if constexpr (sizeof...(A) == 0)
      return std::string(text);
    else
      return sprintf(text, std::vector<Json>{Json(std::forward<A>(args))...});
  }

  // The first character in upper case (full Unicode case mapping), the rest unchanged.
  static std::string ucFirst(std::string_view text);

  // Characters drawn uniformly from a-z, 0-9 and '_' by a cryptographic generator, since a guest
  // password is made this way.
  static std::string randomString(int length = 15);
  static constexpr std::string_view kRandomAlphabet = "abcdefghijklmnopqrstuvwxyz1234567890_";
};

}  // namespace qv
