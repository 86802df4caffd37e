/*
 * Adapts the changelog entry to feed items: the header becomes a date and the body is the filtered
 * description. It reads the fields that RssLoader puts in each item, and a click on the text opens
 * the link under the pointer.
 */
#include "shell/news/RssItem.h"

#include "core/net/UiHooks.h"
#include "platform/display/MouseEvent.h"
#include "platform/feed/FeedHtml.h"
#include "platform/text/TextField.h"
#include "shell/news/NewsDate.h"
#include "ui/component/Make.h"

namespace qv {

std::shared_ptr<RssItem> RssItem::create(const Config& config) {
  return make<RssItem>(config);
}

void RssItem::configure(const Config& config) {
  NewsItem::configure(config);
  // Looked up after the base is configured; without a field no click handler is set.
  if (const auto& field = descriptionField()) {
    // The field holds this handler, so a strong pointer to itself would keep it alive.
    std::weak_ptr<TextField> weak = field;
    linkTap_ = field->on(MouseEvent::kClick, [weak](MouseEvent& event) {
      auto text = weak.lock();
      if (!text) return;
      std::string link = text->linkAt({event.localX(), event.localY()});
      // Only the filter's web links open; nothing of the feed reaches the client's own links.
      if (!FeedHtml::isWebAddress(link)) return;
      std::string error = UiHooks::openUrl(link);
      if (!error.empty()) UiHooks::warn(error);
    });
  }
}

std::string RssItem::header() const {
  const Json& pubDate = data().value("pubDate", Json());
  // RssLoader leaves pubDate null when the reader gave no date value; the feed's own date text is
  // shown then, or nothing if that is missing too.
  if (pubDate.is_number_integer()) return NewsDate::localDay(pubDate.get<std::int64_t>());
  return data().value("pubDateText", Json("")).is_string() ? data().value("pubDateText", std::string()) : "";
}

std::string RssItem::content() const {
  auto it = data().find("description");
  // Filtered here because the base shows this text as HTML.
  return it != data().end() && it->is_string() ? FeedHtml::sanitize(it->get<std::string>()) : std::string();
}

void RssItem::teardown() {
  linkTap_.cancel();
  NewsItem::teardown();
}

}  // namespace qv
