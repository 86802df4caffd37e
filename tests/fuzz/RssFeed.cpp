// News feeds come from a third party through the server: the reader and the markup filter must
// take anything, and what the filter lets through must only hold the markup it writes itself.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "platform/feed/FeedHtml.h"
#include "platform/feed/RssReader.h"

namespace {
// Every "<" the filter writes opens one of its own tags, and a link only names a web address.
void checkSafe(std::string_view html) {
  std::string safe = qv::FeedHtml::sanitize(html);
  static constexpr std::string_view kTags[] = {"<b>", "</b>", "<i>",   "</i>", "<u>",       "</u>",
                                               "<p>", "</p>", "<br/>", "</a>", "<a href=\""};
  for (std::size_t at = safe.find('<'); at != std::string::npos; at = safe.find('<', at + 1)) {
    std::string_view rest = std::string_view(safe).substr(at);
    bool known = false;
    for (std::string_view tag : kTags) known = known || rest.substr(0, tag.size()) == tag;
    if (!known) std::abort();
    if (rest.substr(0, 3) == "<a ") {
      std::size_t end = rest.find("\">");
      if (end == std::string_view::npos || !qv::FeedHtml::isWebAddress(rest.substr(9, end - 9))) std::abort();
    }
  }
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view text(reinterpret_cast<const char*>(data), size);
  auto result = qv::RssReader::read(text);
  for (const auto& item : result.items) checkSafe(item.description);
  checkSafe(text);
  qv::RssReader::parseDate(text.substr(0, 64));
  return 0;
}
