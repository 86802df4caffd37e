/*
 * Reads RSS text into items and checks the limits, the reasons for refusal and the date parsing.
 * Broken or foreign documents are refused as a whole with a Failure, while too many items or too
 * long a text only get cut.
 */
#include "platform/feed/RssReader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace qv {
namespace {

// The items go in as raw markup, so the caller escapes what has to be escaped.
std::string feed(const std::string& items) {
  return "<?xml version=\"1.0\"?><rss version=\"2.0\"><channel><title>News</title>" + items +
         "</channel></rss>";
}

TEST(RssReader, ReadsTheItemsInDocumentOrder) {
  auto result = RssReader::read(
      feed("<item><title>One</title><description><![CDATA[<b>first</b>]]></description>"
           "<pubDate>Wed, 02 Oct 2002 13:00:00 GMT</pubDate></item>"
           "<item><title>Two</title><description>&lt;i&gt;second&lt;/i&gt;</description></item>"
           "<item><title>Three</title><link>https://a.example/3</link></item>"));
  ASSERT_TRUE(result.ok());
  ASSERT_EQ(result.items.size(), 3u);
  EXPECT_EQ(result.items[0].title, "One");
  // CDATA and escaped text come out alike, as a string of markup that the reader leaves as it is.
  EXPECT_EQ(result.items[0].description, "<b>first</b>");
  EXPECT_EQ(result.items[0].pubDate, 1033563600);
  EXPECT_EQ(result.items[1].description, "<i>second</i>");
  // A missing date is an empty optional and not 0, since 0 is a real date, the start of 1970.
  EXPECT_FALSE(result.items[1].pubDate);
  EXPECT_EQ(result.items[2].link, "https://a.example/3");
}

TEST(RssReader, RefusesWhatIsNoFeed) {
  struct Case {
    std::string xml;
    RssReader::Failure failure;
  };
  // A run of blanks is no XML either, yet it is reported as TooLarge, so the size counts before
  // the parsing. A DOCTYPE is refused whether it declares entities or points to a file, and
  // well-formed XML still needs both an rss root and a channel.
  for (const auto& c : std::vector<Case>{
           {"<html><body>502 Bad Gateway<br></body></html>", RssReader::Failure::NotWellFormed},
           {"", RssReader::Failure::NotWellFormed},
           {"<rss><channel><item>", RssReader::Failure::NotWellFormed},
           {"<?xml version=\"1.0\"?><!DOCTYPE rss [<!ENTITY a \"aaaaaaaaaa\"><!ENTITY b \"&a;&a;&a;&a;\">]>"
            "<rss><channel><item><title>&b;</title></item></channel></rss>",
            RssReader::Failure::Doctype},
           {"<!DOCTYPE rss SYSTEM \"file:///etc/passwd\"><rss><channel/></rss>", RssReader::Failure::Doctype},
           {"<feed><entry/></feed>", RssReader::Failure::NotRss},
           {"<rss version=\"2.0\"></rss>", RssReader::Failure::NotRss},
           {std::string(RssReader::kMaxBytes + 1, ' '), RssReader::Failure::TooLarge},
       })
    EXPECT_EQ(RssReader::read(c.xml).failure, c.failure) << c.xml.substr(0, 60);
}

TEST(RssReader, AnEmptyChannelAndUndeclaredEntitiesYieldNoItemsAndNoExpansion) {
  auto empty = RssReader::read(feed(""));
  ASSERT_TRUE(empty.ok());
  EXPECT_TRUE(empty.items.empty());
  auto undeclared = RssReader::read(feed("<item><title>&lol;</title></item>"));
  // Refusing the undeclared entity and keeping it as written are both accepted.
  if (undeclared.ok()) {
    EXPECT_EQ(undeclared.items.at(0).title, "&lol;");
  }
}

TEST(RssReader, BoundsTheItemsAndTheirTexts) {
  std::string many;
  for (std::size_t i = 0; i < RssReader::kMaxItems + 20; ++i) many += "<item><title>t</title></item>";
  EXPECT_EQ(RssReader::read(feed(many)).items.size(), RssReader::kMaxItems);
  auto long_text =
      RssReader::read(feed("<item><description>" + std::string(200000, 'x') + "</description></item>"));
  ASSERT_TRUE(long_text.ok());
  EXPECT_EQ(long_text.items.at(0).description.size(), RssReader::kMaxTextBytes);
}

TEST(RssReader, ReadsTheDatesFeedsWrite) {
  struct Case {
    const char* text;
    std::optional<std::int64_t> seconds;
  };
  // 15:00 at +0200 and 08:00 EST, five hours behind, are both 13:00 UTC. The weekday, the seconds
  // and the zone may be missing, and a missing zone counts as UTC. The leap second 23:59:60 rolls
  // over into 1 March. A numeric offset of two digits, an unknown zone name or an hour of 25 gives
  // no value.
  for (const auto& c : std::vector<Case>{
           {"Thu, 01 Jan 1970 00:00:00 GMT", 0},
           {"Wed, 02 Oct 2002 15:00:00 +0200", 1033563600},
           {"Wed, 02 Oct 2002 08:00:00 EST", 1033563600},
           {"2 Oct 02 13:00 UT", 1033563600},
           {"Tue, 29 Feb 2028 23:59:60 Z", 1835481600},
           {"Wed, 02 Oct 2002 13:00:00", 1033563600},
           {"Wed, 02 Foo 2002 13:00:00 GMT", std::nullopt},
           {"Wed, 32 Oct 2002 13:00:00 GMT", std::nullopt},
           {"Wed, 02 Oct 2002 25:00:00 GMT", std::nullopt},
           {"Wed, 02 Oct 2002 13:00:00 +02", std::nullopt},
           {"Wed, 02 Oct 2002 13:00:00 Mars", std::nullopt},
           {"", std::nullopt},
       })
    EXPECT_EQ(RssReader::parseDate(c.text), c.seconds) << c.text;
}

}  // namespace
}  // namespace qv
