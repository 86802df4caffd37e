/*
 * Gives markup to FeedHtml::sanitize and compares the result with exact strings. Unknown
 * formatting tags go but their text stays, scripts and styles lose their content too, and links
 * survive only with an http or https address that has a host. One test passes the result on to
 * HtmlText to check the text and link it yields.
 */
#include "platform/feed/FeedHtml.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/text/HtmlText.h"

namespace qv {
namespace {

struct Case {
  const char* html;
  const char* safe;
};

TEST(FeedHtml, KeepsTheFewTagsAndTheirTextOnly) {
  // In the crossed case the closing b first closes the open i, and the later closing i finds
  // nothing open and is dropped. A quoted attribute may hold a greater-than sign without ending
  // its tag, but when the quote never closes, the whole piece turns into escaped text.
  for (const auto& c : std::vector<Case>{
           {"<b>bold</b> <i>it</i> <u>under</u>", "<b>bold</b> <i>it</i> <u>under</u>"},
           {"one<br>two<BR/>three", "one<br/>two<br/>three"},
           {"<p class=\"x\" style=\"color:red\">para</p>", "<p>para</p>"},
           {"<span>kept</span> <font color=\"#ff0000\">text</font>", "kept text"},
           {"<b>never closed", "<b>never closed</b>"},
           {"<b><i>crossed</b></i>", "<b><i>crossed</i></b>"},
           {"</b>stray close", "stray close"},
           {"<!-- a <b>comment</b> -->shown", "shown"},
           {"<!DOCTYPE html><?xml version='1.0'?>shown", "shown"},
           {"a &amp; b &#39; &bogus c & d", "a &amp; b &#39; &amp;bogus c &amp; d"},
           {"1 < 2 and 3 > 2", "1 &lt; 2 and 3 &gt; 2"},
           {"<b title=\"a > b\">quoted</b>", "<b>quoted</b>"},
           {"<b title=\"never closed>text", "&lt;b title=&quot;never closed&gt;text"},
       })
    EXPECT_EQ(FeedHtml::sanitize(c.html), c.safe) << c.html;
}

TEST(FeedHtml, HostileMarkupLeavesNoActiveContent) {
  // A script swallows everything up to its own closing tag, even a closing b in a string, or up to
  // the end if it never closes. Character reference 115 is the letter s, so spelling the scheme
  // with it does not get the link through. A link opened inside a kept one loses its tags and
  // leaves its text to the outer link.
  for (const auto& c : std::vector<Case>{
           {"<script>alert(1)</script>after", "after"},
           {"<SCRIPT src=x>var a = '</b>';</SCRIPT>after", "after"},
           {"<style>b { color: red }</style>after", "after"},
           {"<script>never closed", ""},
           {"<b onclick=\"steal()\" onmouseup=\"x\">b</b>", "<b>b</b>"},
           {"<a href=\"event:buyAll\">buy</a>", "buy"},
           {"<a href=\"javascript:alert(1)\">js</a>", "js"},
           {"<a href=\"java&#115;cript:alert(1)\">js</a>", "js"},
           {"<a href=\"  EVENT:x\">x</a>", "x"},
           {"<a href=\"data:text/html,hi\">d</a>", "d"},
           {"<a href=\"file:///etc/passwd\">f</a>", "f"},
           {"<a href=\"//host/x\">rel</a>", "rel"},
           {"<a href=\"http://\">empty host</a>", "empty host"},
           {"<a href=\"http://a.example/ x\">space</a>", "space"},
           {"<a>no href</a>", "no href"},
           {"<a href='https://a.example/?q=1&amp;r=2' target=_top onclick=x>ok</a>",
            " [<u><a href=\"https://a.example/?q=1&amp;r=2\">ok</a></u>] "},
           {"<a href=\"http://a.example/\"><a href=\"http://b.example/\">nested</a></a>",
            " [<u><a href=\"http://a.example/\">nested</a></u>] "},
           {"<a href=\"http://a.example/\">open", " [<u><a href=\"http://a.example/\">open</a></u>] "},
           {"<a href=\"http://a.example/\" title=\"&quot;><script>\">q</a>",
            " [<u><a href=\"http://a.example/\">q</a></u>] "},
           {"<img src=\"x.png\" onerror=\"steal()\"/>", "image"},
           {"<img src=\"x.png\">", ""},
           {"<iframe src=\"http://a.example\"></iframe>gone", "gone"},
       })
    EXPECT_EQ(FeedHtml::sanitize(c.html), c.safe) << c.html;
}

TEST(FeedHtml, DeepNestingAndLongTextAreBounded) {
  std::string deep;
  for (int i = 0; i < 10000; ++i) deep += "<b>";
  std::string safe = FeedHtml::sanitize(deep + "x");
  std::string expected;
  // Tags beyond the depth limit are dropped, the text inside them is not, and exactly the opened
  // ones are closed again.
  for (int i = 0; i < FeedHtml::kMaxDepth; ++i) expected += "<b>";
  expected += "x";
  for (int i = 0; i < FeedHtml::kMaxDepth; ++i) expected += "</b>";
  EXPECT_EQ(safe, expected);
  EXPECT_LE(FeedHtml::sanitize(std::string(FeedHtml::kMaxLength * 3, 'a')).size(), FeedHtml::kMaxLength);
}

TEST(FeedHtml, TheResultShowsTheTextAndKeepsOnlyTheWebLink) {
  const TextFormat base = TextFormat{.font = "Verdana", .size = 12, .color = 0x000000}.resolved();
  auto styled = HtmlText::parse(
      FeedHtml::sanitize("See <a href=\"https://a.example/n\" onclick=\"x\">news</a>!"), base);
  // The double space is the one from the feed and the one the sanitizer puts before its bracket.
  EXPECT_EQ(styled.plain(), "See  [news] !");
  EXPECT_EQ(styled.linkAt(styled.plain().find("news")), "https://a.example/n");
}

TEST(FeedHtml, OnlyWebAddressesOpen) {
  EXPECT_TRUE(FeedHtml::isWebAddress("http://a.example"));
  EXPECT_TRUE(FeedHtml::isWebAddress("HTTPS://a.example/x?y=1"));
  // The scheme alone is not enough: an address without a host or with a line break in it is
  // refused too.
  for (const char* address : {"event:buy", "javascript:x", "ftp://a.example", "https://", "http:///x",
                              "file:///etc/passwd", "https://a.example/\nx", ""})
    EXPECT_FALSE(FeedHtml::isWebAddress(address)) << address;
}

}  // namespace
}  // namespace qv
