/*
 * Checks the long date text for several languages, with the zone set through LocaleDateFormat
 * rather than taken from the machine.
 */
#include "core/util/LocaleDateFormat.h"

#include <gtest/gtest.h>

namespace qv {
namespace {

class LocaleDateFormatTest : public ::testing::Test {
 protected:
  // The zone is shared by all callers, so the device's own is put back after each test.
  ~LocaleDateFormatTest() override { LocaleDateFormat::setZone(LocaleDateFormat::deviceZone()); }
};

// 1798550709 is 2026-12-29 13:25:09 UTC: the zone moves the day, the hour and the label; the
// language picks the form.
TEST_F(LocaleDateFormatTest, TheLongFormFollowsTheLocaleInTheInjectedZone) {
  struct Case {
    // Seconds east of UTC. For -(5 * 3600 + 1800), 13:25 becomes 7:55 AM and the label keeps the
    // half hour; whole hours are written without minutes. A locale that is neither English nor
    // German gets the plain numeric form.
    int offset;
    const char* locale;
    const char* expected;
  };
  const Case cases[] = {
      {0, "en_US", "December 29, 2026 at 1:25:09 PM UTC"},
      {3600, "en_GB", "December 29, 2026 at 2:25:09 PM UTC+1"},
      {11 * 3600, "en", "December 30, 2026 at 12:25:09 AM UTC+11"},
      {-(5 * 3600 + 1800), "en_US", "December 29, 2026 at 7:55:09 AM UTC-5:30"},
      {3600, "de_DE", "29. Dezember 2026 um 14:25:09 UTC+1"},
      {-14 * 3600, "de", "28. Dezember 2026 um 23:25:09 UTC-14"},
      {0, "fr_FR", "2026-12-29 13:25:09 UTC"},
      {0, "", "2026-12-29 13:25:09 UTC"},
  };
  for (const auto& test : cases) {
    LocaleDateFormat::setZone(LocaleDateFormat::fixedZone(test.offset));
    EXPECT_EQ(LocaleDateFormat::longDateTime(1798550709, test.locale), test.expected)
        << test.locale << " " << test.offset;
  }
}

TEST_F(LocaleDateFormatTest, MidnightAndNoonReadTwelveInEnglish) {
  LocaleDateFormat::setZone(LocaleDateFormat::fixedZone(0));
  EXPECT_EQ(LocaleDateFormat::longDateTime(0, "en_US"), "January 1, 1970 at 12:00:00 AM UTC");
  EXPECT_EQ(LocaleDateFormat::longDateTime(12 * 3600, "en_US"), "January 1, 1970 at 12:00:00 PM UTC");
  // One second before the epoch must roll back the day, month and year.
  EXPECT_EQ(LocaleDateFormat::longDateTime(-1, "de_DE"), "31. Dezember 1969 um 23:59:59 UTC");
}

}  // namespace
}  // namespace qv
