#pragma once

#include <string>
#include <string_view>

#include "platform/text/StyledText.h"

namespace qv {

// The HTML subset of text fields: <b>, <i>, <u>, <font color="#RRGGBB" size="N" face="...">,
// <br>, <p align="...">, <a href="..."> (target ignored), and the entities &amp; &lt; &gt; &quot;
// &apos; &nbsp; &#N; &#xN;. Unknown tags are dropped and their text kept; a stray "<" that starts
// no tag is text. Input is bounded in length and nesting.
class HtmlText {
 public:
  static constexpr std::size_t kMaxLength = 256 * 1024;
  static constexpr int kMaxDepth = 64;

  static StyledText parse(std::string_view html, const TextFormat& base);
  // Plain text as HTML that shows it unchanged.
  static std::string escape(std::string_view text);
};

}  // namespace qv
