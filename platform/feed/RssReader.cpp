/*
 * Turns RSS text into a bounded list of items, and RFC 822 dates into seconds since 1970. read
 * checks the size, parses with pugixml, refuses a document type, finds the channel and then copies
 * the items; the first check that fails sets the failure and returns with no items. Each
 * publication date goes through parseDate, which moves one Cursor from left to right over the
 * text, so its reads must follow the order of the date's fields.
 */
#include "platform/feed/RssReader.h"

#include <pugixml.hpp>

#include <array>
#include <cctype>
#include <cstring>

namespace qv {

namespace {

// A missing child reads as an empty string, because pugixml's null nodes give empty text. The
// limit counts bytes, not characters.
std::string boundedText(const pugi::xml_node& item, const char* name) {
  std::string text = item.child(name).text().get();
  if (text.size() > RssReader::kMaxTextBytes) text.resize(RssReader::kMaxTextBytes);
  return text;
}

// Days from 1970-01-01 to the given civil date (proleptic Gregorian).
std::int64_t daysFromCivil(std::int64_t y, unsigned m, unsigned d) {
  // Counts years from March, so that the leap day falls at the end of a year: January and February
  // belong to the year before.
  y -= m <= 2;
  const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
  const unsigned yoe = static_cast<unsigned>(y - era * 400);
  const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  // For 1970-01-01, y becomes 1969, era 4, yoe 369, doy 306 and doe 135080; 4 * 146097 + 135080 -
  // 719468 = 0.
  return era * 146097 + static_cast<std::int64_t>(doe) - 719468;
}

// A reading position over text it does not own, so the text must outlive it. Commas are skipped
// like spaces, which lets "Wed, 02" read as a word and a number.
struct Cursor {
  std::string_view text;
  std::size_t at = 0;
  void skipSpace() {
    while (at < text.size() && (text[at] == ' ' || text[at] == '\t' || text[at] == ',')) ++at;
  }
  std::string_view word() {
    skipSpace();
    std::size_t start = at;
    while (at < text.size() && std::isalpha(static_cast<unsigned char>(text[at]))) ++at;
    // Empty when no letter stands here; monthOf and zoneOffset then find no match.
    return text.substr(start, at - start);
  }
  // A number of 1 to maxDigits digits, or -1.
  int number(std::size_t maxDigits) {
    skipSpace();
    std::size_t start = at;
    int value = 0;
    // Stops after maxDigits even if more digits follow; those stay for the next read.
    while (at < text.size() && at - start < maxDigits && std::isdigit(static_cast<unsigned char>(text[at])))
      value = value * 10 + (text[at++] - '0');
    return at == start ? -1 : value;
  }
  // Does not skip spaces first, so the ":" must directly follow the number before it.
  bool expect(char c) {
    if (at < text.size() && text[at] == c) {
      ++at;
      return true;
    }
    return false;
  }
};

bool sameLetters(std::string_view a, const char* b) {
  if (a.size() != std::strlen(b)) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
      return false;
  return true;
}

int monthOf(std::string_view name) {
  static constexpr std::array<const char*, 12> kMonths = {"jan", "feb", "mar", "apr", "may", "jun",
                                                          "jul", "aug", "sep", "oct", "nov", "dec"};
  // Only the first three letters count, so "Oct" and "October" both give 10. The result 0 means no
  // month.
  if (name.size() < 3) return 0;
  for (std::size_t i = 0; i < kMonths.size(); ++i)
    if (sameLetters(name.substr(0, 3), kMonths[i])) return static_cast<int>(i) + 1;
  return 0;
}

// The zone's offset east of UTC in minutes, or nullopt when it is not one RFC 822 names.
std::optional<int> zoneOffset(Cursor& cursor) {
  cursor.skipSpace();
  if (cursor.at >= cursor.text.size()) return 0;  // no zone: read as UTC
  char sign = cursor.text[cursor.at];
  if (sign == '+' || sign == '-') {
    ++cursor.at;
    std::size_t start = cursor.at;
    int hhmm = cursor.number(4);
    // Splits the number as hours and minutes: "+0530" gives 530, then 5 * 60 + 30 = 330. Minutes
    // of 60 or more are refused.
    if (hhmm < 0 || cursor.at - start != 4 || hhmm % 100 >= 60) return std::nullopt;
    int minutes = hhmm / 100 * 60 + hhmm % 100;
    return sign == '-' ? -minutes : minutes;
  }
  std::string_view name = cursor.word();
  struct Zone {
    const char* name;
    int hours;
  };
  static constexpr std::array<Zone, 11> kZones = {{{"UT", 0},
                                                   {"UTC", 0},
                                                   {"GMT", 0},
                                                   {"Z", 0},
                                                   {"EST", -5},
                                                   {"EDT", -4},
                                                   {"CST", -6},
                                                   {"CDT", -5},
                                                   {"MST", -7},
                                                   {"MDT", -6},
                                                   {"PST", -8}}};
  for (const Zone& zone : kZones)
    if (sameLetters(name, zone.name)) return zone.hours * 60;
  if (sameLetters(name, "PDT")) return -7 * 60;
  return std::nullopt;
}

}  // namespace

std::optional<std::int64_t> RssReader::parseDate(std::string_view text) {
  Cursor cursor{text};
  cursor.skipSpace();
  // The weekday is optional and is skipped without being compared with the date.
  if (cursor.at < text.size() && std::isalpha(static_cast<unsigned char>(text[cursor.at]))) cursor.word();
  int day = cursor.number(2);
  int month = monthOf(cursor.word());
  int year = cursor.number(4);
  if (day < 1 || day > 31 || month == 0 || year < 0) return std::nullopt;
  // Two-digit years from 00 to 49 become 2000 to 2049, and 50 to 99 become 1950 to 1999.
  if (year < 100) year += year < 50 ? 2000 : 1900;
  int hour = cursor.number(2);
  if (hour < 0 || hour > 23 || !cursor.expect(':')) return std::nullopt;
  int minute = cursor.number(2);
  if (minute < 0 || minute > 59) return std::nullopt;
  int second = 0;
  if (cursor.expect(':')) {
    second = cursor.number(2);
    // Allows 60 for a leap second, which then counts as the first second of the next minute.
    if (second < 0 || second > 60) return std::nullopt;
  }
  auto offset = zoneOffset(cursor);
  if (!offset) return std::nullopt;
  std::int64_t days = daysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day));
  // A zone east of UTC is ahead of it, so its offset is subtracted: 13:00 at +0200 is 11:00 UTC.
  return days * 86400 + hour * 3600 + minute * 60 + second - static_cast<std::int64_t>(*offset) * 60;
}

RssReader::Result RssReader::read(std::string_view xml) {
  Result result;
  // Checked before parsing, so an oversized text costs no parser memory.
  if (xml.size() > kMaxBytes) {
    result.failure = Failure::TooLarge;
    return result;
  }
  pugi::xml_document document;
  // The document type is parsed only to be refused: pugixml never expands declared entities, and
  // a feed has no business declaring any.
  unsigned options = pugi::parse_default | pugi::parse_doctype;
  pugi::xml_parse_result parsed = document.load_buffer(xml.data(), xml.size(), options, pugi::encoding_utf8);
  if (!parsed) {
    result.failure = Failure::NotWellFormed;
    return result;
  }
  for (pugi::xml_node node : document.children()) {
    if (node.type() == pugi::node_doctype) {
      result.failure = Failure::Doctype;
      return result;
    }
  }
  // Looking up a child of a null pugixml node gives another null node, so one test covers a
  // missing "rss" and a missing "channel".
  pugi::xml_node channel = document.child("rss").child("channel");
  if (!channel) {
    result.failure = Failure::NotRss;
    return result;
  }
  for (pugi::xml_node item : channel.children("item")) {
    // Further items are dropped silently and the result still counts as ok.
    if (result.items.size() >= kMaxItems) break;
    FeedItem entry;
    entry.title = boundedText(item, "title");
    entry.link = boundedText(item, "link");
    entry.description = boundedText(item, "description");
    entry.guid = boundedText(item, "guid");
    entry.pubDateText = boundedText(item, "pubDate");
    // An unreadable date does not reject the item: pubDate stays empty and the text is kept beside
    // it.
    entry.pubDate = parseDate(entry.pubDateText);
    result.items.push_back(std::move(entry));
  }
  return result;
}

}  // namespace qv
