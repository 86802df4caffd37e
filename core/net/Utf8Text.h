#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace qv {

// Stream bytes made fit to quote in a JSON text: invalid UTF-8 becomes U+FFFD, and the text is
// cut at a character boundary so that it holds at most maxBytes bytes before the "..." marker.
class Utf8Text {
 public:
  static std::string sanitize(std::string_view bytes, std::size_t maxBytes = std::string::npos);
};

}  // namespace qv
