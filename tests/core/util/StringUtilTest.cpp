/*
 * Checks placeholder formatting, capitalising and random strings. The formatting rules sit in one
 * table run by a parameterised test, one case per rule. The reporter for missing arguments is
 * shared by the whole class, so the test that installs one also removes it.
 */
#include "core/util/StringUtil.h"

#include <gtest/gtest.h>

#include <set>

namespace qv {
namespace {

struct SprintfCase {
  const char* format;
  std::vector<Json> args;
  const char* expected;
};

// GoogleTest picks this up to print a case; without it a failure would show the struct's raw
// bytes.
void PrintTo(const SprintfCase& c, std::ostream* os) {
  *os << '"' << c.format << '"';
}

class Sprintf : public ::testing::TestWithParam<SprintfCase> {};

TEST_P(Sprintf, ReplacesPlaceholdersInOrder) {
  const auto& c = GetParam();
  EXPECT_EQ(StringUtil::sprintf(c.format, c.args), c.expected);
}

// Digits after a code are swallowed, as in %d2 and %f.2, and numbers print without padding. A list
// as the sole argument is spread over the placeholders, but beside another argument it fills just
// one. Placeholders beyond the arguments become an ellipsis, whereas no arguments at all leave the
// text untouched; a sole empty list still counts as formatting.
INSTANTIATE_TEST_SUITE_P(
    Cases, Sprintf,
    ::testing::Values(SprintfCase{"%s wins %d gold", {"Ann", 12.5}, "Ann wins 12.5 gold"},
                      SprintfCase{"%s wins %d gold", {Json::array({"Ann", 12})}, "Ann wins 12 gold"},
                      SprintfCase{"Level %d2 reached", {7}, "Level 7 reached"},
                      SprintfCase{"%f.2", {1.5}, "1.5"},
                      SprintfCase{"%f and %f.", {1}, "%f and %f."},  // no digits after the dot: plain text
                      SprintfCase{"%s and %s", {"a"}, "a and \u2026"}, SprintfCase{"%d%", {30}, "30%"},
                      SprintfCase{"%d% more", {30}, "30% more"}, SprintfCase{"Hello %s", {}, "Hello %s"},
                      SprintfCase{"Hello %s", {nullptr}, "Hello "}, SprintfCase{"%%s", {"x"}, "%x"},
                      SprintfCase{"%x %s", {"y", "z"}, "%x y"}, SprintfCase{"", {"a"}, ""},
                      SprintfCase{"Turn %s of %d", {Json::array()}, "Turn \u2026 of \u2026"},
                      SprintfCase{"%d", {3.0}, "3"}, SprintfCase{"%s", {true}, "true"},
                      SprintfCase{"%s-%s", {Json::array({"a"}), "b"}, "a-b"}));

TEST(StringUtil, FormatWithoutArgumentsLeavesPlaceholders) {
  EXPECT_EQ(StringUtil::format("%s left"), "%s left");
  EXPECT_EQ(StringUtil::format("%s has %d", "Bo", 3), "Bo has 3");
}

TEST(StringUtil, APlaceholderLeftWithoutItsArgumentIsReported) {
  std::vector<std::string> reported;
  StringUtil::setMissingArgumentReporter([&](std::string_view format) { reported.emplace_back(format); });
  EXPECT_EQ(StringUtil::sprintf("%s rides to %s", {"Ann"}), "Ann rides to \u2026");
  // A surplus argument is ignored and not reported.
  EXPECT_EQ(StringUtil::sprintf("%s rides", {"Ann", "extra"}), "Ann rides");
  EXPECT_EQ(StringUtil::sprintf("%s rides", {}), "%s rides") << "no formatting asked";
  // The reporter holds a reference to the local list, so it has to be removed before the test
  // ends.
  StringUtil::setMissingArgumentReporter(nullptr);
  EXPECT_EQ(reported, std::vector<std::string>{"%s rides to %s"});
  EXPECT_TRUE(StringUtil::hasPlaceholder("Turn %d2"));
  EXPECT_FALSE(StringUtil::hasPlaceholder("30% more"));
}

TEST(StringUtil, UcFirst) {
  EXPECT_EQ(StringUtil::ucFirst("opponentHand"), "OpponentHand");
  EXPECT_EQ(StringUtil::ucFirst(""), "");
  // The first letter takes two bytes in UTF-8, so changing only the first byte would not do.
  EXPECT_EQ(StringUtil::ucFirst("élan"), "Élan");
  EXPECT_EQ(StringUtil::ucFirst("9lives"), "9lives");
}

TEST(StringUtil, RandomStringUsesTheAlphabetAndLength) {
  std::set<std::string> seen;
  for (int i = 0; i < 50; ++i) {
    std::string text = StringUtil::randomString();
    ASSERT_EQ(text.size(), 15u);
    for (char c : text) EXPECT_NE(StringUtil::kRandomAlphabet.find(c), std::string_view::npos) << c;
    seen.insert(text);
  }
  // Fifty strings of 15 characters from an alphabet of 37 leave practically no room for a chance
  // repeat.
  EXPECT_EQ(seen.size(), 50u);
  EXPECT_EQ(StringUtil::randomString(4).size(), 4u);
  EXPECT_EQ(StringUtil::kRandomAlphabet.size(), 37u);
}

}  // namespace
}  // namespace qv
