/*
 * Checks how a small subset of HTML becomes styled runs, plain text and links, and that broken
 * markup still yields usable text. Each test parses a string over one shared base format, which
 * supplies what the tags leave open. The last test feeds generated fragments and looks for broken
 * rules instead of fixed results.
 */
#include "platform/text/HtmlText.h"

#include <gtest/gtest.h>

#include "platform/text/Utf8.h"

namespace qv {
namespace {

const TextFormat kBase = TextFormat{.font = "Verdana", .size = 12, .color = 0x000000}.resolved();

TEST(HtmlText, PlainTextOfTheSubset) {
  struct Case {
    const char* html;
    const char* plain;
  };
  // Unknown tags go but their content stays, while a `<` that opens no tag and an entity that
  // can't be resolved remain as typed. A line break stands between two paragraphs, with none after
  // the last. Numeric entities work in both bases: `&#65;` is A and `&#x42;`, which is 66, is B.
  for (const auto& c : std::vector<Case>{
           {"<b>bold</b> and <i>italic</i>", "bold and italic"},
           {"one<br>two<br/>three", "one\ntwo\nthree"},
           {"<p>first</p><p>second</p>", "first\nsecond"},
           {"a &amp; b &lt;c&gt; &quot;d&quot; &#65;&#x42; &nbsp;", "a & b <c> \"d\" AB \u00A0"},
           {"<blink>kept</blink> <span class=\"x\">text</span>", "kept text"},
           {"1 < 2 and 3 > 2", "1 < 2 and 3 > 2"},
           {"<!-- note -->shown", "shown"},
           {"<b>never closed", "never closed"},
           {"&bogus; &#xZZ;", "&bogus; &#xZZ;"},
       })
    EXPECT_EQ(HtmlText::parse(c.html, kBase).plain(), c.plain) << c.html;
}

TEST(HtmlText, FormatsOfTheTags) {
  auto text = HtmlText::parse(
      "<font color=\"#FF0000\" size=\"+4\" face=\"Georgia\">red <b>bold</b></font> <u>under</u>", kBase);
  const auto& runs = text.runs();
  // The space between `</font>` and `<u>` is a run of its own in the base format, which makes four
  // runs and puts "under" at index 3.
  ASSERT_EQ(runs.size(), 4u);
  EXPECT_EQ(runs[0].text, "red ");
  EXPECT_EQ(runs[0].format.color, 0xFF0000u);
  // A size with a sign is relative to the base: 12 + 4 = 16.
  EXPECT_EQ(runs[0].format.size, 16);
  EXPECT_EQ(runs[0].format.font, "Georgia");
  EXPECT_EQ(runs[1].text, "bold");
  EXPECT_TRUE(*runs[1].format.bold);
  EXPECT_EQ(runs[1].format.color, 0xFF0000u) << "inner tags keep the outer formats";
  EXPECT_EQ(runs[2].format.color, 0x000000u) << "closing restores the base";
  EXPECT_TRUE(*runs[3].format.underline);
}

TEST(HtmlText, LinksKeepTheirHrefAndIgnoreTheTarget) {
  auto text = HtmlText::parse("see <a href='event:profile:42' target='_blank'>Aldric</a>!", kBase);
  // "see " fills indices 0 to 3 and the link covers 4 to 9, so index 10, the exclamation mark, is
  // the first one past it.
  EXPECT_EQ(text.linkAt(0), "");
  EXPECT_EQ(text.linkAt(5), "event:profile:42");
  EXPECT_EQ(text.linkAt(10), "");
}

TEST(HtmlText, BoundsNestingAndLength) {
  std::string deep;
  // None of the tags is closed. Whatever limit applies to nesting, the text inside must survive
  // it.
  for (int i = 0; i < 1000; ++i) deep += "<b>";
  deep += "x";
  EXPECT_EQ(HtmlText::parse(deep, kBase).plain(), "x");
  std::string longText(HtmlText::kMaxLength + 100, 'a');
  EXPECT_EQ(HtmlText::parse(longText, kBase).plain().size(), HtmlText::kMaxLength);
  EXPECT_EQ(HtmlText::escape("<b>&\"</b>"), "&lt;b&gt;&amp;&quot;&lt;/b&gt;");
}

TEST(HtmlText, AnyInputGivesValidText) {
  // "\xC3" followed by "\xA9" is a valid two-byte character, but either one alone, or "\xFF"
  // anywhere, is not valid UTF-8.
  const std::string pieces[] = {"<",    ">",    "</", "b", "font",    " color=", "\"",   "'",
                                "&",    ";",    "#x", "1", "a href=", "event:",  "\xC3", "\xA9",
                                "\xFF", "<br>", "p",  "=", " ",       "\n",      "\r"};
  std::uint32_t seed = 12345;
  for (int round = 0; round < 2000; ++round) {
    std::string html;
    for (int i = 0; i < 30; ++i) {
      // Unsigned arithmetic wraps, so the same 2000 inputs come up in each run. The index uses the
      // upper bits because the low bits of such a generator repeat after short periods.
      seed = seed * 1103515245 + 12345;
      html += pieces[(seed >> 16) % std::size(pieces)];
    }
    StyledText text = HtmlText::parse(html, kBase);
    std::string plain;
    for (const auto& run : text.runs()) plain += run.text;
    ASSERT_EQ(plain, text.plain()) << html;
    // Text that is already valid passes through `sanitize` unchanged, so equality shows that the
    // parser left nothing to repair.
    ASSERT_EQ(utf8::sanitize(text.plain()), text.plain()) << "valid UTF-8 without stray controls: " << html;
  }
}

}  // namespace
}  // namespace qv
