/*
 * Fetches a feed and hands its items on as a JSON array. load starts the request, itemsOf converts
 * the text, and the outcome goes to onComplete or, through fail, to a warning and onFailure.
 */
#include "shell/news/RssLoader.h"

#include "core/net/Request.h"
#include "core/net/UiHooks.h"
#include "platform/feed/RssReader.h"

namespace qv {

RssLoader::~RssLoader() {
  // The request's callbacks hold a bare this, so a running request is destroyed along with the
  // loader.
  if (auto request = std::exchange(request_, nullptr)) request->destroy();
}

Json RssLoader::itemsOf(const std::string& text, std::string& failure) {
  auto read = RssReader::read(text);
  if (!read.ok()) {
    // load recognises a failure by this text, so it must not be empty. A feed that reads well but
    // has no items gives an empty array and counts as success.
    failure = kParseFailure;
    return nullptr;
  }
  Json items = Json::array();
  for (const FeedItem& item : read.items) {
    items.push_back({{"title", item.title},
                     {"link", item.link},
                     {"description", item.description},
                     {"pubDate", item.pubDate ? Json(*item.pubDate) : Json()},
                     {"pubDateText", item.pubDateText}});
  }
  return items;
}

void RssLoader::load() {
  // A new load replaces one still running.
  if (auto running = std::exchange(request_, nullptr)) running->destroy();
  Request::Config request;
  request.host = config_.host;
  request.url = config_.url;
  request.suppressMessages = true;  // the failure is told below, once
  // One byte above the reader's own limit, so a feed of exactly kMaxBytes still fits.
  request.maxBytes = RssReader::kMaxBytes + 1;
  request.success = [this](RequestEvent& event) {
    std::string failure;
    Json items = itemsOf(event.content, failure);
    if (!failure.empty()) return fail(failure);
    if (onComplete) onComplete(std::move(items));
  };
  request.fail = [this](RequestEvent& event) {
    // The request's own error is passed on if it gave one; otherwise a general text takes its
    // place.
    std::string error = event.params.is_object() ? event.params.value("error", std::string()) : std::string();
    fail(kTransferFailure + (error.empty() ? std::string("the feed could not be fetched") : error));
  };
  request_ = Request::execute(std::move(request));
}

void RssLoader::fail(const std::string& reason) {
  UiHooks::warn(reason);
  if (onFailure) onFailure(reason);
}

}  // namespace qv
