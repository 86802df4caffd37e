/*
 * Checks the percent codes of the date formatter, with the process time zone fixed so that the
 * expected hours hold on any machine.
 */
#include "core/util/DateFormat.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>

namespace qv {
namespace {

class DateFormatTest : public ::testing::Test {
 protected:
  // Runs before each test, which also undoes a zone set by an earlier one.
  void SetUp() override {
    ::setenv("TZ", "UTC", 1);
    ::tzset();
  }
  static DateFormat::Date at(int h, int m, int s) {
    return DateFormat::unixTimestampUTCtoLocal(h * 3600 + m * 60 + s);
  }
};

TEST_F(DateFormatTest, Patterns) {
  // Unknown codes vanish: %q%H gives just the hour, and a%%b loses its b as well.
  struct Case {
    const char* pattern;
    DateFormat::Date date;
    const char* expected;
  } cases[] = {
      {"[%H:%i:%s] ", at(9, 5, 3), "[09:05:03] "},
      {"[%H:%i:%s] ", at(14, 30, 59), "[14:30:59] "},
      {"%S", at(0, 0, 7), "07"},
      {"100%", at(1, 2, 3), "100"},
      {"a%%b", at(1, 2, 3), "a"},
      {"no codes", at(1, 2, 3), "no codes"},
      {"%q%H", at(23, 0, 0), "23"},
  };
  for (const auto& c : cases) EXPECT_EQ(DateFormat::format(c.pattern, c.date), c.expected) << c.pattern;
}

TEST_F(DateFormatTest, LocalTimeFollowsTheZone) {
  ::setenv("TZ", "UTC-2", 1);  // two hours east
  ::tzset();
  // POSIX zone offsets count westward, so UTC-2 is ahead of UTC and 9:05 reads 11:05.
  EXPECT_EQ(DateFormat::format("%H:%i", at(9, 5, 0)), "11:05");
}

}  // namespace
}  // namespace qv
