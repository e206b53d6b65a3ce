/*
 * Checks the `date_time` value by feeding it text, fields and raw milliseconds and comparing the
 * text, numbers and differences that come back. Nearly all of the tests build their values through
 * `at()`, so parsing is exercised throughout. Two things are shared by the whole process: the
 * installed date clock, which supplies "now" and the zone for text without an offset, and the TZ
 * variable. The fixture resets the clock after each test, while the one test that changes TZ puts
 * it back itself.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/datetime.hpp"

namespace {

using eng::date_time;

// A failed parse is recorded but does not stop the test: the default value stands in, so the lines
// after it, clean-up included, still run.
date_time at(const char* text) {
  const std::optional<date_time> t = date_time::parse(text);
  EXPECT_TRUE(t.has_value()) << text;
  return t.value_or(date_time{});
}

// Restores the system clock after each test that installs its own.
class DateTime : public ::testing::Test {
 protected:
  void TearDown() override { eng::reset_date_clock(); }
};

// Covers what the text form may leave out: milliseconds appear only when they are not zero, and
// seconds of an offset only when it has some (+00:17:30). The 1969 row lies 999 ms before the
// epoch, so splitting it into seconds and milliseconds has to round down, not toward zero.
TEST_F(DateTime, TextRoundTripsExactly) {
  for (const char* text : {"2026-12-26T14:03:05+01:00", "2026-12-26T14:03:05-05:00", "2026-01-01T00:00:00+00:00",
                           "1999-12-31T23:59:59-09:30", "2024-02-29T12:00:00+05:45", "2026-03-29T03:30:00.250+02:00",
                           "0001-01-01T00:00:00+14:00", "9999-12-31T23:59:59.999-12:00", "1900-03-01T10:00:00+00:17:30",
                           "1969-12-31T23:59:59.001+00:00"}) {
    const date_time t = at(text);
    EXPECT_EQ(t.to_string(), text);
    EXPECT_EQ(date_time::parse(t.to_string()), t);
  }
}

TEST_F(DateTime, FieldsAndOffsetOfParsedText) {
  const date_time t = at("2026-12-26T14:03:05-03:30");
  const date_time::fields f = t.local();
  EXPECT_EQ(f.year, 2026);
  EXPECT_EQ(f.month, 12);
  EXPECT_EQ(f.day, 26);
  EXPECT_EQ(f.hour, 14);
  EXPECT_EQ(f.minute, 3);
  EXPECT_EQ(f.second, 5);
  // The minus sign covers the minutes too: -03:30 is -12600 s, so UTC is 14:03:05 plus 3:30, which
  // is 17:33:05.
  EXPECT_EQ(t.utc_offset(), -(3 * 3600 + 30 * 60));
  EXPECT_EQ(t.utc().to_string(), "2026-12-26T17:33:05+00:00");
  EXPECT_EQ(at("1970-01-01T01:00:00+01:00").unix_ms(), 0);
  EXPECT_EQ(at("2026-12-26T14:03:05Z"), at("2026-12-26T14:03:05+00:00"));
}

TEST_F(DateTime, ParseRejectsMalformedOrInvalidText) {
  for (const char* text : {
           "", "garbage", "2026-13-01T00:00:00+00:00", "2026-00-10T00:00:00+00:00", "2026-02-30T00:00:00+00:00",
           "2025-02-29T00:00:00+00:00", "1900-02-29T00:00:00+00:00", "2026-04-31T00:00:00+00:00",
           "2026-12-00T00:00:00+00:00", "2026-12-26T24:00:00+00:00", "2026-12-26T23:60:00+00:00",
           "2026-12-26T23:59:60+00:00", "0000-01-01T00:00:00+00:00", "2026-12-26T14:03:05+19:00",
           "2026-12-26T14:03:05+01:60", "2026-12-26T14:03:05+0100", "2026-12-26T14:03:05+01",
           "2026-12-26T14:03:05 +01:00", " 2026-12-26T14:03:05+01:00", "2026-12-26T14:03:05+01:00 ",
           "2026-12-26T14:03:05+01:00x", "2026-12-26T14:03", "2026-12-26", "2026-1-26T14:03:05+01:00",
           "26-12-2026 14:03:05", "2026/12/26 14:03:05", "12/26/2026 2:03:05 PM", "2026-12-26X14:03:05",
           "2026-12-26T14:03:05.5+01:00", "2026-12-26T14:03:05.+01:00", "2026-12-26T14:03:05Z+01:00",
           "+026-12-26T14:03:05+01:00", "2026-12-26T1a:03:05+01:00", "2026-12-26T14:03:05+01:00:60",
       }) {
    EXPECT_FALSE(date_time::parse(text).has_value()) << '"' << text << '"';
  }
  // Accepted neighbours of the refused rows: 2000 is a leap year where 1900 is not, and an offset
  // of exactly 18 hours is still allowed.
  EXPECT_TRUE(date_time::parse("2024-02-29T00:00:00+00:00").has_value());
  EXPECT_TRUE(date_time::parse("2000-02-29T00:00:00+00:00").has_value());
  EXPECT_TRUE(date_time::parse("2026-12-26T14:03:05+18:00").has_value());
}

// Text without an offset takes it from the installed clock, here +01:00, whether a space or a T
// separates date and time. The calendar check still applies to it.
TEST_F(DateTime, OldFormWithoutOffsetIsLocalTimeOfTheClockZone) {
  auto clock = std::make_shared<eng::manual_date_clock>(at("2027-01-01T00:00:00+01:00"));
  eng::set_date_clock(clock);
  EXPECT_EQ(at("2026-12-26 14:03:05"), at("2026-12-26T14:03:05+01:00"));
  EXPECT_EQ(at("2026-12-26T14:03:05"), at("2026-12-26T14:03:05+01:00"));
  EXPECT_EQ(at("2026-12-26 14:03:05.120").to_string(), "2026-12-26T14:03:05.120+01:00");
  EXPECT_FALSE(date_time::parse("2026-02-30 14:03:05").has_value());
}

// The system zone, pinned through TZ (a POSIX rule needs no zone database): summer and winter
// wall times get their own offsets.
TEST_F(DateTime, OldFormUsesTheSystemZoneRules) {
  const char* old = std::getenv("TZ");
  // Copied before `setenv`, which may invalidate the pointer from `getenv`. Afterwards `old`
  // serves only to tell an unset variable from an empty one.
  const std::string saved = old != nullptr ? old : "";
  // POSIX counts offsets west of Greenwich, so CET-1 means UTC+1. Summer time runs from the last
  // Sunday of March to the last Sunday of October.
  setenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3", 1);
  tzset();
  eng::reset_date_clock();
  EXPECT_EQ(at("2026-07-01 12:00:00").to_string(), "2026-07-01T12:00:00+02:00");
  EXPECT_EQ(at("2026-01-15 12:00:00").to_string(), "2026-01-15T12:00:00+01:00");
  const date_time now = date_time::now();
  // The real clock is read here, so either offset is right, depending on the day the test runs.
  EXPECT_TRUE(now.utc_offset() == 3600 || now.utc_offset() == 7200);
  if (old != nullptr) setenv("TZ", saved.c_str(), 1);
  else unsetenv("TZ");
  tzset();
}

TEST_F(DateTime, NowComesFromTheInstalledClock) {
  auto clock = std::make_shared<eng::manual_date_clock>(at("2026-12-26T14:03:05+01:00"));
  eng::set_date_clock(clock);
  EXPECT_EQ(date_time::now().to_string(), "2026-12-26T14:03:05+01:00");
  // The test keeps its own pointer to the installed clock, so moving it moves `now()`: 5400 s
  // takes 14:03:05 to 15:33:05.
  clock->advance_seconds(5400);
  EXPECT_EQ(date_time::now().to_string(), "2026-12-26T15:33:05+01:00");
  clock->advance_ms(-500);
  EXPECT_EQ(date_time::now().to_string(), "2026-12-26T15:33:04.500+01:00");
  eng::reset_date_clock();
  EXPECT_GE(date_time::now().local().year, 2024);  // the system clock again
}

TEST_F(DateTime, DifferencesCompareInstantsAcrossOffsets) {
  struct row {
    const char* later;
    const char* earlier;
    // 64 bits are needed: the last row spans 315537897599 s, far beyond a 32-bit integer.
    std::int64_t seconds;
    std::int64_t hours;
  };
  for (const row& r : {
           // the same hour across a summer-time change: wall clocks two hours apart
           row{"2026-03-29T03:30:00+02:00", "2026-03-29T01:30:00+01:00", 3600, 1},
           row{"2026-03-29T01:30:00+01:00", "2026-03-29T03:30:00+02:00", -3600, -1},
           // the same wall time in two zones
           row{"2026-12-26T14:03:05-05:00", "2026-12-26T14:03:05+01:00", 6 * 3600, 6},
           row{"2026-12-26T15:33:04+01:00", "2026-12-26T14:03:05+01:00", 5399, 1},
           row{"2026-12-26T14:03:05+01:00", "2026-12-26T15:33:04+01:00", -5399, -1},
           row{"2026-12-26T14:03:05+01:00", "2026-12-26T17:03:05+01:00", -3 * 3600, -3},
           row{"2026-12-26T17:03:04+01:00", "2026-12-26T14:03:05+01:00", 3 * 3600 - 1, 2},
           row{"2026-12-26T14:04:04.900+01:00", "2026-12-26T14:03:05+01:00", 59, 0},
           row{"2026-12-26T14:03:05+01:00", "2026-12-26T14:04:04.900+01:00", -59, 0},
           row{"2027-01-01T00:00:00+00:00", "2026-01-01T00:00:00+00:00", 365 * 86400, 365 * 24},
           row{"9999-12-31T23:59:59+00:00", "0001-01-01T00:00:00+00:00", 315537897599, 87649415},
       }) {
    const date_time later = at(r.later);
    const date_time earlier = at(r.earlier);
    EXPECT_EQ(later.seconds_since(earlier), r.seconds) << r.later << " - " << r.earlier;
    // Both differences drop the remainder toward zero, so swapping the operands only flips the
    // sign: 5399 s is 1 hour and -5399 s is -1, not -2. Likewise 59.9 s counts as 59 and -59.9 s
    // as -59.
    EXPECT_EQ(later.hours_since(earlier), r.hours) << r.later << " - " << r.earlier;
  }
}

TEST_F(DateTime, FromFieldsValidatesAndArithmeticSaturates) {
  EXPECT_FALSE(date_time::from_fields({2026, 2, 29, 0, 0, 0, 0}, 0).has_value());
  EXPECT_FALSE(date_time::from_fields({2026, 1, 1, 0, 0, 0, 1000}, 0).has_value());
  // One second past the 18-hour limit on offsets.
  EXPECT_FALSE(date_time::from_fields({2026, 1, 1, 0, 0, 0, 0}, 18 * 3600 + 1).has_value());
  const auto t = date_time::from_fields({2026, 12, 26, 14, 3, 5, 0}, 3600);
  ASSERT_TRUE(t.has_value());
  EXPECT_EQ(t->to_string(), "2026-12-26T14:03:05+01:00");
  EXPECT_EQ(t->plus_seconds(86400 * 6).to_string(), "2027-01-01T14:03:05+01:00");
  // Too large a step stops at the last or first moment of years 9999 and 1, as read in the value's
  // own offset, which is kept. Scaling INT64_MAX seconds to milliseconds would overflow, so the
  // limit must apply before that.
  EXPECT_EQ(t->plus_seconds(INT64_MAX).to_string(), "9999-12-31T23:59:59.999+01:00");
  EXPECT_EQ(t->plus_ms(INT64_MIN).to_string(), "0001-01-01T00:00:00+01:00");
  // Unlike `from_fields`, which refuses an offset out of range, `from_unix_ms` clamps it: 100000 s
  // becomes 64800 s, so the epoch reads 18:00.
  EXPECT_EQ(date_time::from_unix_ms(0, 100000).to_string(), "1970-01-01T18:00:00+18:00");
}

}  // namespace
