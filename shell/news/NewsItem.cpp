/*
 * Supplies the heading and body text of a changelog entry from its JSON data, putting up with
 * missing or mistyped fields. The base panel is set to HTML, and the date goes through secondsOf
 * before NewsDate writes it.
 */
#include "shell/news/NewsItem.h"

#include <cmath>

#include "shell/news/NewsDate.h"
#include "ui/component/Make.h"

namespace qv {

namespace {
// Whole seconds from a number or a numeric text; 0 for anything else.
std::int64_t secondsOf(const Json& value) {
  double seconds = 0;
  if (value.is_number()) {
    seconds = value.get<double>();
  } else if (value.is_string()) {
    try {
      // stod throws on text that doesn't start with a number or is out of range; it ignores what
      // follows a number, so "12abc" gives 12.
      seconds = std::stod(value.get<std::string>());
    } catch (const std::exception&) {
      seconds = 0;
    }
  }
  // Bounded to years a calendar writes with four digits.
  if (!std::isfinite(seconds) || std::fabs(seconds) > 253402300799.0) return 0;
  // Checked above first, because casting a NaN or a double too large for the integer is undefined.
  return static_cast<std::int64_t>(seconds);
}

bool isBreak(char c) {
  return c == '\r' || c == '\n';
}
}  // namespace

std::shared_ptr<NewsItem> NewsItem::create(const Config& config) {
  return make<NewsItem>(config);
}

void NewsItem::configure(const Config& config) {
  Config own = config;
  // Set on a copy, so HTML is on whatever the caller's config says.
  own.html = true;
  TextPanel::configure(own);
}

std::string NewsItem::header() const {
  std::string title =
      data().value("header", Json("")).is_string() ? data().value("header", std::string()) : "";
  // A missing or unreadable date counts as 0 and shows as 1 January 1970.
  return title + " - " + NewsDate::utc(secondsOf(data().value("date", Json(0))));
}

std::string NewsItem::content() const {
  auto it = data().find("content");
  return it != data().end() && it->is_string() ? joinLineBreaks(it->get<std::string>()) : std::string();
}

std::string NewsItem::joinLineBreaks(const std::string& text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    // Breaks are taken in pairs from the left: "\r\n" becomes one "\n", "\r\n\r\n" becomes two,
    // and a lone break stays as it is.
    if (isBreak(text[i]) && i + 1 < text.size() && isBreak(text[i + 1])) {
      out += '\n';
      ++i;
    } else {
      out += text[i];
    }
  }
  return out;
}

}  // namespace qv
