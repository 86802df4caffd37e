#include "core/lang/LangFile.h"

#include <gtest/gtest.h>

#include "core/lang/LanguageTable.h"

namespace qv {
namespace {

TEST(LangFile, CommentRule) {
  struct Case {
    const char* text;
    const char* expected;
  } cases[] = {
      {"a\t// remark\n\t\tb", "ab"},       // comment line, its line feed and the next indent go
      {"a // remark\nb", "a b"},           // after content: spaces before stay
      {"x//y\tz", "xz"},                   // ends at a tab, which goes too
      {"x//\ty\nz", "xz"},                 // a tab may be the first character
      {"x//\ny", "x//\ny"},                // "//" right before a line break is no comment
      {"x// last line", "x// last line"},  // nothing follows: stays
      {"x// end\r\n\r\ny", "xy"},          // CRLF runs
      {"\"http://host/a\"\n", "\"http:"},  // an address is cut like a comment
      {"[\"en\", {\"k\": \"v\"}]", "[\"en\", {\"k\": \"v\"}]"},
  };
  for (const auto& c : cases) EXPECT_EQ(LangFile::stripComments(c.text), c.expected) << c.text;
}

TEST(LangFile, ParsesCodeAndTableAndRefusesBadFiles) {
  auto parsed = LangFile::parse("// English\n[\"en\", {\"hello\": \"Hello %s\"}\t// greeting\n]");
  ASSERT_TRUE(parsed);
  EXPECT_EQ(parsed->code, "en");
  EXPECT_EQ(parsed->table["hello"], "Hello %s");
  EXPECT_FALSE(LangFile::parse("{\"not\": \"a list\"}"));
  EXPECT_FALSE(LangFile::parse("[\"en\", {\"url\": \"http://x\"}]\n"));
  EXPECT_FALSE(LangFile::parse(std::string(100000, '[') + std::string(100000, ']')));
  EXPECT_FALSE(LangFile::parse(std::string(LangFile::kMaxBytes + 1, ' ')));
  EXPECT_FALSE(LangFile::parse("[\"en\", 771e777]")) << "a number out of range is refused, not thrown";
}

TEST(LanguageTable, SelectorsPathsAndArguments) {
  Json table = Json::parse(R"({
    "plain": "Hello %s",
    "box": ["Header", "Message %d"],
    "status": {"dead": "Dead", "alive": "Alive"},
    "service": {"train": ["Training", "Costs %d", "Missing %d gold"], "flat": "Flat text"},
    "nested": {"a": {"b": ["deep"]}},
    "zero": 0,
    "empty": ""
  })");
  struct Case {
    const char* key;
    Json selector;
    std::vector<Json> args;
    const char* expected;
  } cases[] = {
      {"plain", 0, {}, "Hello %s"},
      {"plain", 0, {"Ann"}, "Hello Ann"},
      {"plain", 1, {}, "Hello %s"},  // a selector only applies to lists and tables
      {"box", 0, {}, "Header"},
      {"box", 1, {5}, "Message 5"},
      {"box", 7, {}, ""},
      {"status", "dead", {}, "Dead"},
      {"service", Json::array({"train", 2}), {Json::array({40})}, "Missing 40 gold"},
      {"service", Json::array({"flat", 1}), {}, "Flat text"},
      {"service", Json::array({"none", 1}), {}, ""},
      {"nested", Json::array({"a"}), {}, ""},  // the path runs out before a text
      {"nested", Json::array({"a", "b", 0}), {}, "deep"},
      {"missing", 0, {}, ""},
  };
  for (const auto& c : cases)
    EXPECT_EQ(LanguageTable::text(table, c.key, c.selector, c.args), c.expected) << c.key;
  EXPECT_TRUE(LanguageTable::has(table, "box"));
  EXPECT_FALSE(LanguageTable::has(table, "zero"));
  EXPECT_FALSE(LanguageTable::has(table, "empty"));
  EXPECT_FALSE(LanguageTable::has(table, "missing"));
  EXPECT_EQ(LanguageTable::text(Json(), "plain"), "");
}

}  // namespace
}  // namespace qv
