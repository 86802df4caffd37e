#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qv {

// One item of an RSS 2.0 channel, its texts as the feed wrote them (HTML stays unsanitised).
struct FeedItem {
  std::string title;
  std::string link;
  std::string description;
  std::string guid;
  std::string pubDateText;
  std::optional<std::int64_t> pubDate;  // seconds since 1970 UTC, when pubDateText reads as a date
};

// Reads an RSS 2.0 document over pugixml. The text is bounded in size, a document type
// declaration is refused (so no entity is ever declared or expanded), and the items and their
// texts are bounded in number and length.
class RssReader {
 public:
  static constexpr std::size_t kMaxBytes = 1024 * 1024;
  static constexpr std::size_t kMaxItems = 100;
  static constexpr std::size_t kMaxTextBytes = 64 * 1024;

  enum class Failure { None, TooLarge, NotWellFormed, Doctype, NotRss };
  struct Result {
    Failure failure = Failure::None;
    std::vector<FeedItem> items;
    bool ok() const { return failure == Failure::None; }
  };

  static Result read(std::string_view xml);
  // An RFC 822 date ("Wed, 02 Oct 2002 13:00:00 GMT", "+0200" zones, two-digit years) as seconds UTC.
  static std::optional<std::int64_t> parseDate(std::string_view text);
};

}  // namespace qv
