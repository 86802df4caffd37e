#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace qv {

// Markup written by a third party (a news feed's item texts) made safe to show: only <b>, <i>, <u>,
// <br>, <p> and <a> stay, an <a> keeps only an http or https href (else the tag goes and its text
// stays), every other attribute goes, and every other tag, comment and declaration is dropped
// (script and style with their content). A picture closed by "/>" becomes the word "image". A kept
// link stands underlined between square brackets. The rest is text, escaped, so the result only
// holds markup written here. Input is bounded in length and nesting.
class FeedHtml {
 public:
  static constexpr std::size_t kMaxLength = 64 * 1024;
  static constexpr int kMaxDepth = 16;

  static std::string sanitize(std::string_view html);
  // An address that may be opened in the browser: http or https, nothing else.
  static bool isWebAddress(std::string_view address);
};

}  // namespace qv
