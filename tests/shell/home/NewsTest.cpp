/*
 * Follows news from the raw answer to the shown text: the changelog items, the feed items and the
 * store that loads the feed. HTTP is replaced by a fake client that must be given its answer
 * before load() is called, and time moves only through advanceMs(). Data and errors raised by a
 * store are collected in the fixture's vectors, next to the warnings from UiHooks. The time zone,
 * the hooks and the HTTP client are shared state, so the destructor puts them back.
 */
#include <gtest/gtest.h>

#include "core/net/ServerLink.h"
#include "core/net/UiHooks.h"
#include "shell/ShellTestFixture.h"
#include "shell/news/NewsDate.h"
#include "shell/news/NewsItem.h"
#include "shell/news/RssItem.h"
#include "shell/news/RssLoader.h"
#include "shell/news/RssStore.h"
#include "support/net/FakeHttpClient.h"

namespace qv {
namespace {

// Has to match the host and url set in feedStore(), since the fake client answers by full address.
constexpr const char* kFeedAddress = "http://play.quarvyn.example/news/facebook";

class NewsTest : public test::ShellTest {
 protected:
  NewsTest() {
    http = std::make_shared<test::FakeHttpClient>();
    ServerLink::setHttp(http);
    UiHooks::install({.warn = [this](const std::string& message) { warnings.push_back(message); }});
  }
  ~NewsTest() override {
    NewsDate::setZone(nullptr);
    UiHooks::resetForTesting();
    ServerLink::resetForTesting();
  }
  // Each call builds a new store that reports into the same vectors. The subscriptions are held by
  // the fixture so that they last beyond this function.
  std::shared_ptr<RssStore> feedStore() {
    RssStore::Config config;
    config.url = "/news/facebook";
    config.host = "play.quarvyn.example";
    auto store = std::make_shared<RssStore>(config);
    subscriptions.push_back(
        store->on(StoreEvent::ON_DATA_RECEIVE, [this](StoreEvent& e) { delivered.push_back(e.data); }));
    subscriptions.push_back(
        store->on(StoreEvent::ON_DATA_ERROR, [this](StoreEvent& e) { errors.push_back(e.params); }));
    return store;
  }

  std::shared_ptr<test::FakeHttpClient> http;
  std::vector<std::string> warnings;
  std::vector<Json> delivered, errors;
  std::vector<Subscription> subscriptions;
};

TEST_F(NewsTest, TheChangelogWritesItsDateInUtcAndKeepsOneLineFeedPerPairOfBreaks) {
  // Two break characters in a row become one line feed: "\r\n\r\n" turns into two, "\n\n" into
  // one, and the single "\r" before d stays as it is.
  auto first =
      NewsItem::create({.data = {{"header", "Version 1"}, {"date", 0}, {"content", "a\r\n\r\nb\n\nc\rd"}}});
  EXPECT_EQ(first->header(), "Version 1 - Thu Jan 1 00:00:00 1970 UTC");
  EXPECT_EQ(first->content(), "a\n\nb\nc\rd");
  // A date may also come as text; its digits are read as seconds since 1970.
  auto second = NewsItem::create({.data = {{"header", "Version 2"}, {"date", "1033563600"}}});
  EXPECT_EQ(second->header(), "Version 2 - Wed Oct 2 13:00:00 2002 UTC");
  // A date of 1e300 fits no 64-bit integer and is read as 0, and a header or content of the wrong
  // type becomes empty text.
  auto hostile = NewsItem::create({.data = {{"header", 5}, {"date", 1e300}, {"content", Json::array()}}});
  EXPECT_EQ(hostile->header(), " - Thu Jan 1 00:00:00 1970 UTC") << "nonsense reads as nothing";
  EXPECT_EQ(hostile->content(), "");
}

TEST_F(NewsTest, AFeedItemShowsItsDayInThePlayersZoneAndOnlySafeMarkup) {
  const Json item = {{"pubDate", 1033563600},
                     {"description", "<b onclick=\"x\">Hi</b> <a href=\"event:buy\">buy</a>"}};
  // The zone function returns the offset from UTC in seconds. The item is from 13:00 UTC on
  // October 2, so twelve hours ahead it is 01:00 on the 3rd, and fourteen hours behind it is 23:00
  // on the 1st.
  NewsDate::setZone([](std::int64_t) { return 12 * 3600; });
  EXPECT_EQ(RssItem::create({.data = item})->header(), "Thu Oct 3 2002");
  NewsDate::setZone([](std::int64_t) { return -14 * 3600; });
  auto shown = RssItem::create({.data = item});
  EXPECT_EQ(shown->header(), "Tue Oct 1 2002");
  // The b tag survives without its onclick. The link with the event address loses its tag and
  // keeps its text.
  EXPECT_EQ(shown->content(), "<b>Hi</b> buy");
  // With no pubDate the header falls back to the date text, unchanged.
  EXPECT_EQ(RssItem::create({.data = {{"pubDateText", "yesterday"}}})->header(), "yesterday");
}

TEST_F(NewsTest, TheFeedStoreHoldsTheItemsInDocumentOrder) {
  auto store = feedStore();
  http->respond(kFeedAddress,
                "<rss version=\"2.0\"><channel><item><title>1</title></item><item><title>2</title></item>"
                "<item><title>3</title></item></channel></rss>");
  store->load();
  // The answer arrives only as the clock moves on, so nothing is delivered before this step.
  advanceMs(50);
  ASSERT_EQ(delivered.size(), 1u);
  ASSERT_EQ(store->length(), 3);
  EXPECT_EQ(store->getData()[2]["title"], "3");
  EXPECT_TRUE(errors.empty());
  EXPECT_TRUE(warnings.empty());
}

TEST_F(NewsTest, AFeedThatFailsRaisesTheStoresErrorWithTheReason) {
  struct Case {
    const char* name;
    std::function<void(test::FakeHttpClient&)> serve;
    std::string reason;
  };
  // The first two answers arrive but are not accepted as a feed; the second is refused for its
  // document type although an rss element follows. A failed transfer gets its own prefix, followed
  // by the client's message.
  const std::vector<Case> cases = {
      {"an error page",
       [](test::FakeHttpClient& h) { h.respond(kFeedAddress, "<html><body>502<br></body></html>"); },
       RssLoader::kParseFailure},
      {"a document type",
       [](test::FakeHttpClient& h) {
         h.respond(kFeedAddress, "<!DOCTYPE rss [<!ENTITY a \"b\">]><rss><channel/></rss>");
       },
       RssLoader::kParseFailure},
      {"a lost server",
       [](test::FakeHttpClient& h) { h.failWith(kFeedAddress, "Couldn't connect to server"); },
       std::string(RssLoader::kTransferFailure) + "Couldn't connect to server"},
  };
  for (const auto& c : cases) {
    // The vectors outlive a round, so they are emptied for the counts to belong to one case.
    delivered.clear();
    errors.clear();
    warnings.clear();
    auto store = feedStore();
    c.serve(*http);
    store->load();
    advanceMs(50);
    EXPECT_TRUE(delivered.empty()) << c.name;
    ASSERT_EQ(errors.size(), 1u) << c.name;
    EXPECT_EQ(errors[0]["errors"], Json::array({c.reason})) << c.name;
    EXPECT_EQ(warnings, std::vector<std::string>{c.reason}) << c.name << ": told once";
    EXPECT_EQ(store->lastFailure(), c.reason);
  }
}

}  // namespace
}  // namespace qv
