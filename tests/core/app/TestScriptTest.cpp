/*
 * Feeds short step scripts to the parser and checks the list of steps, or the error, that comes
 * back. A good script yields steps that share a few general fields, so what text, expected, ms and
 * the coordinates mean depends on the action. A bad one yields a false result and fills the error
 * string passed by pointer, starting with the line number when a single step is at fault. No step
 * is carried out here; the tests end at parsing and loading.
 */
#include "core/app/TestScript.h"

#include <gtest/gtest.h>

namespace qv {
namespace {

using Action = TestScript::Action;

TEST(TestScriptTest, ReadsEveryStep) {
  std::string error;
  auto script = TestScript::parse(
      "# a comment line\n"
      "wait login\n"
      "gone launcher 5000   # until the logo is gone\n"
      "expect message The password is wrong.\n"
      "tap ok\n"
      "tap 12.5 300\n"
      "type alice in wonderland\n"
      "key back\n"
      "\n"
      "pause 250\r\n"
      "shot lobby-1\n"
      "mark start_done\n"
      "names\n"
      "swipe 10 20 300.5 40\n"
      "do battle-turn 60000\n"
      "opened\n"
      "exit 4",
      &error);
  ASSERT_TRUE(script) << error;
  const auto& s = script->steps;
  // The source has 17 lines; the comment line and the blank one give no step, which leaves 15.
  ASSERT_EQ(s.size(), 15u);
  EXPECT_EQ(s[0].action, Action::Wait);
  EXPECT_EQ(s[0].text, "login");
  EXPECT_EQ(s[0].ms, TestScript::kDefaultWaitMs);
  EXPECT_EQ(s[0].line, 2);
  EXPECT_EQ(s[1].action, Action::Gone);
  EXPECT_EQ(s[1].ms, 5000);
  EXPECT_EQ(s[2].action, Action::Expect);
  EXPECT_EQ(s[2].text, "message");
  EXPECT_EQ(s[2].expected, "The password is wrong.");
  EXPECT_EQ(s[3].text, "ok");
  // A tap on a point leaves text empty, which tells it apart from a tap on a named object.
  EXPECT_TRUE(s[4].text.empty());
  EXPECT_DOUBLE_EQ(s[4].x, 12.5);
  EXPECT_DOUBLE_EQ(s[4].y, 300);
  EXPECT_EQ(s[5].text, "alice in wonderland");
  EXPECT_EQ(s[6].text, "back");
  EXPECT_EQ(s[7].ms, 250);
  EXPECT_EQ(s[7].line, 10);
  EXPECT_EQ(s[8].action, Action::Shot);
  EXPECT_EQ(s[9].action, Action::Mark);
  EXPECT_EQ(s[10].action, Action::Names);
  EXPECT_EQ(s[11].action, Action::Swipe);
  EXPECT_DOUBLE_EQ(s[11].x, 10);
  EXPECT_DOUBLE_EQ(s[11].toX, 300.5);
  EXPECT_DOUBLE_EQ(s[11].toY, 40);
  EXPECT_EQ(s[12].action, Action::Do);
  EXPECT_EQ(s[12].text, "battle-turn");
  EXPECT_EQ(s[12].ms, 60000);
  EXPECT_EQ(s[13].action, Action::Opened);
  EXPECT_EQ(s[14].action, Action::Exit);
  // An exit step keeps its code in ms. It is also the last line and has no newline, so the parser
  // must accept an unterminated line.
  EXPECT_EQ(s[14].ms, 4);
}

TEST(TestScriptTest, RefusesBadStepsNamingTheLine) {
  struct Case {
    const char* source;
    const char* error;
  };
  const Case cases[] = {
      {"jump 3", "line 1: unknown step \"jump\""},
      {"wait", "line 1: needs a name"},
      {"wait ok soon", "line 1: takes a time-out in milliseconds"},
      {"wait ok 0", "line 1: takes a time-out in milliseconds"},
      {"expect message", "line 1: needs a name and the text"},
      {"tap 10 high", "line 1: takes a name or two coordinates"},
      {"tap -5 10", "line 1: takes a name or two coordinates"},
      {"tap noBtn if seen", "line 1: takes a name or two coordinates"},
      {"type", "line 1: needs the text"},
      {"key space", "line 1: takes back, enter, tab or escape"},
      {"pause -1", "line 1: takes a time in milliseconds"},
      {"\n\nshot ../../etc/passwd", "line 3: takes letters, digits, - and _"},
      {"shot a/b", "line 1: takes letters, digits, - and _"},
      {"mark", "line 1: needs a name"},
      {"exit 256", "line 1: takes an exit code from 0 to 255"},
      {"swipe 1 2 3", "line 1: takes four coordinates"},
      {"swipe 1 2 3 4 5", "line 1: takes four coordinates"},
      {"swipe row -40", "line 1: takes a name and a distance on each axis"},
      {"expect chat hi within soon", "line 1: takes a time-out in milliseconds after within"},
      {"swipe row -40 0 1", "line 1: takes a name and a distance on each axis"},
      {"do", "line 1: needs a name"},
      {"scroll packsGrid", "line 1: needs a list and an item"},
      {"scroll packsGrid gamblePromo soon", "line 1: takes a time-out in milliseconds"},
      {"scroll packsGrid gamblePromo 500 more", "line 1: takes a time-out in milliseconds"},
  };
  for (const auto& c : cases) {
    std::string error;
    EXPECT_FALSE(TestScript::parse(c.source, &error)) << c.source;
    EXPECT_EQ(error, c.error) << c.source;
  }
}

TEST(TestScriptTest, AnExpectOrASwipeMayNameItsOwnTimeOutOrItsStart) {
  std::string error;
  auto script = TestScript::parse(
      "expect chat bob: hi within me within 90000\nswipe row -40 5\nscroll packsGrid gamblePromo\n"
      "scroll list row7 3000\n",
      &error);
  ASSERT_TRUE(script) << error;
  const auto& s = script->steps;
  // The last "within" introduces the time-out, so an earlier one stays part of the expected text.
  EXPECT_EQ(s[0].expected, "bob: hi within me");
  EXPECT_EQ(s[0].ms, 90000);
  EXPECT_EQ(s[1].text, "row");
  // For a named swipe, toX and toY hold a distance instead of an end point, so they may be
  // negative, while a tap refuses -5.
  EXPECT_DOUBLE_EQ(s[1].toX, -40);
  EXPECT_DOUBLE_EQ(s[1].toY, 5);
  EXPECT_EQ(s[2].action, Action::Scroll);
  EXPECT_EQ(s[2].text, "packsGrid");
  EXPECT_EQ(s[2].expected, "gamblePromo");
  EXPECT_EQ(s[2].ms, TestScript::kDefaultWaitMs);
  EXPECT_EQ(s[3].expected, "row7");
  EXPECT_EQ(s[3].ms, 3000);
}

TEST(TestScriptTest, ATapMayBeOnlyWhereItsObjectShows) {
  std::string error;
  auto script = TestScript::parse("tap noBtn if shown\ntap ok\n", &error);
  ASSERT_TRUE(script) << error;
  EXPECT_EQ(script->steps[0].action, Action::Tap);
  EXPECT_EQ(script->steps[0].text, "noBtn");
  EXPECT_TRUE(script->steps[0].ifShown);
  EXPECT_FALSE(script->steps[1].ifShown);
}

TEST(TestScriptTest, BoundsTheNumberOfStepsAndReportsAMissingFile) {
  std::string source;
  // The <= writes one line more than kMaxSteps, so 1001 steps meet the limit of 1000.
  for (std::size_t i = 0; i <= TestScript::kMaxSteps; ++i) source += "names\n";
  std::string error;
  EXPECT_FALSE(TestScript::parse(source, &error));
  EXPECT_EQ(error, "more than 1000 steps");
  // The same string still holds the previous error, so this also shows that a failed load replaces
  // the text and doesn't append to it.
  EXPECT_FALSE(TestScript::load("/no/such/script", &error));
  EXPECT_EQ(error, "cannot read /no/such/script");
}

}  // namespace
}  // namespace qv
