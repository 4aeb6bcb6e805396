/*
 * Takes LocalDateTime through its default month/day/year text and back, checks single format
 * patterns and the texts that parse() turns down, then pins Clock to a fixed time. The fixed time
 * belongs to Clock itself, not to an object, so a test that sets it has to hand the system clock
 * back before it ends.
 */
#include <gtest/gtest.h>

#include "platform/services/Clock.h"

namespace gm {
namespace {

TEST(LocalDateTime, TheDefaultTextParsesBackToTheSameTime) {
  // A leap day, a midnight at the end of a year, and a time with one-digit fields, where the text
  // depends on zero padding.
  const LocalDateTime times[] = {{2024, 2, 29, 23, 59, 58}, {1999, 12, 31, 0, 0, 0}, {2031, 1, 5, 7, 3, 9}};
  for (const LocalDateTime& t : times) {
    const std::string text = t.toText();
    const auto back = LocalDateTime::parse(text);
    ASSERT_TRUE(back.has_value()) << text;
    EXPECT_EQ(*back, t) << text;
  }
  EXPECT_EQ(LocalDateTime({2024, 3, 5, 9, 7, 1}).toText(), "03/05/2024 09:07:01");
}

TEST(LocalDateTime, DayAndMonthPatternsAreTwoDigits) {
  const LocalDateTime t{2025, 7, 3, 14, 0, 0};
  EXPECT_EQ(t.format("dd"), "03");
  EXPECT_EQ(t.format("MM"), "07");
  EXPECT_EQ(t.format("yyyy-MM-dd HH:mm"), "2025-07-03 14:00");
  EXPECT_EQ(t.dayOfMonth(), 3);
}

TEST(LocalDateTime, TextsThatAreNotADefaultDateTimeAreRefused) {
  // Apart from the malformed ones, some texts have the right shape but an impossible value:
  // February 30, month 13, hour 24.
  const char* texts[] = {"",
                         "03/05/2024",
                         "3/5/2024 09:07:01",
                         "02/30/2024 10:00:00",
                         "13/01/2024 10:00:00",
                         "03/05/2024 24:00:00",
                         "03/05/2024 09:07:01 PM",
                         "aa/bb/cccc dd:ee:ff",
                         "03-05-2024 09:07:01"};
  for (const char* text : texts) EXPECT_FALSE(LocalDateTime::parse(text).has_value()) << text;
}

TEST(Clock, AFixedTimeReplacesTheSystemClockUntilReset) {
  Clock::setFixed({2024, 6, 10, 12, 0, 0});
  EXPECT_EQ(Clock::now().dayOfMonth(), 10);
  Clock::useSystemClock();
  const LocalDateTime now = Clock::now();
  EXPECT_GE(now.year, 2024);
  EXPECT_TRUE(LocalDateTime::parse(now.toText()).has_value());
}

}  // namespace
}  // namespace gm
