#pragma once

#include "ui/content/TextPanel.h"

namespace qv {

// One changelog entry: its title and its date in UTC over its HTML text, blank lines kept as one
// line break.
class NewsItem : public TextPanel {
 public:
  static std::shared_ptr<NewsItem> create(const Config& config);

  std::string header() const override;
  std::string content() const override;

  // Every two line-break characters in a row (CR or LF, in any mix) become one line feed.
  static std::string joinLineBreaks(const std::string& text);

 protected:
  NewsItem() = default;
  void configure(const Config& config);
};

}  // namespace qv
