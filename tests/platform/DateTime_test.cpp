/*
 * Checks a calendar value that counts ticks from the start of year 1, through construction,
 * arithmetic, Unix and local time, and text in both directions. Two treatments of out-of-range
 * input run through the tests: Create, the Add methods, Subtract and Parse return a result that
 * can fail, while the constructors and the + and - operators clamp. Equality ignores Kind, so it
 * is compared separately where it matters. The Unix and local conversion test also reads the
 * machine's clock and time zone.
 */
#include "platform/core/DateTime.h"

#include <gtest/gtest.h>

#include <cmath>

namespace platform {
namespace {

TEST(DateTime, RangeEnds) {
  DateTime min = DateTime::FromTicks(0).value();
  EXPECT_EQ(min.Year(), 1);
  EXPECT_EQ(min.Month(), 1);
  EXPECT_EQ(min.Day(), 1);
  EXPECT_EQ(min.ToString(), "01/01/0001 00:00:00");
  EXPECT_EQ(min.DayOfWeek(), DayOfWeek::Monday);
  DateTime max = DateTime::MaxValue();
  // The last tick before year 10000; at 10,000,000 ticks a second it prints as seven nines after
  // the point.
  EXPECT_EQ(max.Ticks(), 3155378975999999999);
  EXPECT_EQ(*max.ToString("o"), "9999-12-31T23:59:59.9999999");
  EXPECT_EQ(max.DayOfYear(), 365);
  EXPECT_FALSE(DateTime::FromTicks(-1).ok());
  EXPECT_FALSE(DateTime::FromTicks(DateTime::MaxTicks + 1).ok());
  EXPECT_EQ(DateTime(-5).Ticks(), 0);  // clamping constructor
  EXPECT_EQ(DateTime(INT64_MAX).Ticks(), DateTime::MaxTicks);
}

TEST(DateTime, ComponentsAndCalendar) {
  DateTime d = DateTime::Create(2024, 2, 29, 13, 45, 30, 123, DateTimeKind::Utc).value();
  EXPECT_EQ(d.Year(), 2024);
  EXPECT_EQ(d.Month(), 2);
  EXPECT_EQ(d.Day(), 29);
  EXPECT_EQ(d.Hour(), 13);
  EXPECT_EQ(d.Minute(), 45);
  EXPECT_EQ(d.Second(), 30);
  EXPECT_EQ(d.Millisecond(), 123);
  EXPECT_EQ(d.Kind(), DateTimeKind::Utc);
  EXPECT_EQ(d.DayOfWeek(), DayOfWeek::Thursday);
  EXPECT_EQ(d.DayOfYear(), 60);
  // Cutting off the time keeps Kind, which the equality on the next line would not notice.
  EXPECT_EQ(d.Date().Kind(), DateTimeKind::Utc);
  EXPECT_EQ(d.Date(), DateTime(2024, 2, 29));
  EXPECT_EQ(d.TimeOfDay(), TimeSpan(0, 13, 45, 30, 123));
  EXPECT_EQ(DateTime(1970, 1, 1).DayOfWeek(), DayOfWeek::Thursday);
  EXPECT_EQ(DateTime(2000, 12, 31).DayOfYear(), 366);

  EXPECT_TRUE(DateTime::IsLeapYear(2000));
  EXPECT_FALSE(DateTime::IsLeapYear(1900));
  EXPECT_TRUE(DateTime::IsLeapYear(2024));
  EXPECT_FALSE(DateTime::IsLeapYear(2023));
  EXPECT_EQ(DateTime::DaysInMonth(2023, 2), 28);
  EXPECT_EQ(DateTime::DaysInMonth(2024, 2), 29);
  EXPECT_EQ(DateTime::DaysInMonth(2024, 4), 30);
  // A month out of range gives 0 days, not an error.
  EXPECT_EQ(DateTime::DaysInMonth(2024, 13), 0);

  // Create rejects a bad component instead of adjusting it: 29 February in a common year, year 0
  // or 10000, hour 24, minute 60, millisecond 1000.
  for (auto bad : {DateTime::Create(2023, 2, 29), DateTime::Create(0, 1, 1), DateTime::Create(10000, 1, 1),
                   DateTime::Create(2020, 1, 1, 24, 0, 0), DateTime::Create(2020, 1, 1, 0, 60, 0),
                   DateTime::Create(2020, 1, 1, 0, 0, 0, 1000)}) {
    EXPECT_FALSE(bad.ok());
  }
  // The clamping constructor keeps every component in range.
  EXPECT_EQ(DateTime(2023, 2, 31, 25, 0, 0), DateTime(2023, 2, 28, 23, 0, 0));
}

TEST(DateTime, Arithmetic) {
  DateTime jan31(2023, 1, 31, 10, 0, 0);
  // The day is cut to the length of the target month, so the 31st lands on 28 February, or on the
  // 29th in a leap year.
  EXPECT_EQ(*jan31.AddMonths(1), DateTime(2023, 2, 28, 10, 0, 0));
  EXPECT_EQ(*DateTime(2024, 1, 31).AddMonths(1), DateTime(2024, 2, 29));
  EXPECT_EQ(*DateTime(2024, 3, 31).AddMonths(-1), DateTime(2024, 2, 29));
  // Months carry into years: 11 + 14 = 25, which is January two years on.
  EXPECT_EQ(*DateTime(2023, 11, 15).AddMonths(14), DateTime(2025, 1, 15));
  EXPECT_EQ(*DateTime(2024, 2, 29).AddYears(1), DateTime(2025, 2, 28));
  EXPECT_FALSE(DateTime(9999, 12, 1).AddMonths(1).ok());
  EXPECT_FALSE(DateTime(1, 1, 1).AddYears(-1).ok());

  DateTime base(2020, 1, 1);
  EXPECT_EQ(*base.AddDays(1.5), DateTime(2020, 1, 2, 12, 0, 0));
  EXPECT_EQ(*base.AddHours(-1), DateTime(2019, 12, 31, 23, 0, 0));
  EXPECT_EQ(base.AddMilliseconds(0.00015)->Ticks(), base.Ticks() + 1);  // truncated to whole ticks
  EXPECT_EQ(*base.AddSeconds(90), DateTime(2020, 1, 1, 0, 1, 30));
  EXPECT_EQ(*base.AddMinutes(61), DateTime(2020, 1, 1, 1, 1, 0));
  // The whole range is about 3.65 million days, so 1e10 overflows it, and NaN has no tick count at
  // all.
  EXPECT_FALSE(base.AddDays(1e10).ok());
  EXPECT_FALSE(base.AddDays(std::nan("")).ok());
  EXPECT_FALSE(DateTime::MaxValue().AddTicks(1).ok());
  EXPECT_FALSE(DateTime::MinValue().Subtract(TimeSpan(1)).ok());

  // The operators give a plain DateTime with no room for an error, so past the ends they clamp
  // where AddTicks and Subtract above report failure.
  EXPECT_EQ(DateTime(2020, 1, 2) - DateTime(2020, 1, 1), TimeSpan(1, 0, 0, 0));
  EXPECT_EQ(DateTime(2020, 1, 1) - TimeSpan(0, 1, 0, 0), DateTime(2019, 12, 31, 23, 0, 0));
  EXPECT_EQ(DateTime::MaxValue() + TimeSpan(1, 0, 0, 0), DateTime::MaxValue());  // clamped
  EXPECT_EQ(DateTime::MinValue() - TimeSpan(1), DateTime::MinValue());
  // Kind does not take part in comparisons.
  EXPECT_EQ(DateTime(5, DateTimeKind::Utc), DateTime(5, DateTimeKind::Local));
  EXPECT_LT(DateTime(5), DateTime(6, DateTimeKind::Utc));
}

TEST(DateTime, UnixMillisecondsDropTheSubMillisecondPartTowardThePast) {
  // Whole milliseconds of ticks since year 1, less the epoch's: a part of a
  // millisecond always rounds down, also before 1970.
  const int64_t epoch = DateTime::UnixEpoch().Ticks();
  const int64_t moon = DateTime(1969, 7, 20, 20, 17, 40).Ticks();
  // A millisecond is 10000 ticks. One tick before the epoch must give -1, where truncation toward
  // zero would give 0. For the moon row, 1234567 ticks are 123.4567 ms, so -14182940000 becomes
  // -14182939876.5433 and rounds down to -14182939877.
  const struct {
    int64_t ticks;
    int64_t ms;
  } cases[] = {
      {epoch, 0},
      {epoch + 1, 0},
      {epoch + 9999, 0},
      {epoch + 10000, 1},
      {epoch - 1, -1},
      {epoch - 5000, -1},
      {epoch - 9999, -1},
      {epoch - 10000, -1},
      {epoch - 10001, -2},
      {moon, -14182940000},
      {moon + 1234567, -14182939877},
      {DateTime::MinValue().Ticks(), -62135596800000},
      {DateTime::MinValue().Ticks() + 1, -62135596800000},
      {DateTime::MaxValue().Ticks(), 253402300799999},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ToUnixTimeMilliseconds(DateTime(c.ticks, DateTimeKind::Utc)), c.ms) << c.ticks - epoch;
  }
}

TEST(DateTime, UnixAndLocalConversions) {
  EXPECT_EQ(*FromUnixTimeMilliseconds(0), DateTime::UnixEpoch());
  EXPECT_EQ(FromUnixTimeMilliseconds(0)->Kind(), DateTimeKind::Utc);
  // -62135596800000 and 253402300799999 are the first and last whole milliseconds of the DateTime
  // range; one step further on either side fails below.
  for (int64_t ms :
       {int64_t{0}, int64_t{1700000000123}, int64_t{-62135596800000}, int64_t{253402300799999}, int64_t{-1}}) {
    auto d = FromUnixTimeMilliseconds(ms);
    ASSERT_TRUE(d.ok()) << ms;
    EXPECT_EQ(ToUnixTimeMilliseconds(*d), ms);
  }
  EXPECT_EQ(*FromUnixTimeMilliseconds(1700000000123)->ToString("o"), "2023-11-14T22:13:20.1230000Z");
  EXPECT_FALSE(FromUnixTimeMilliseconds(-62135596800001).ok());
  EXPECT_FALSE(FromUnixTimeMilliseconds(253402300800000).ok());
  EXPECT_EQ(ToUnixTimeMilliseconds(DateTime(DateTime::UnixEpoch().Ticks() + 9999)), 0);

  DateTime utc = DateTime::Create(2020, 1, 1, 23, 30, 0, DateTimeKind::Utc).value();
  TimeSpan nine(9, 0, 0);
  // The offset is passed in, so this result does not depend on the machine: 23:30 plus nine hours
  // is 08:30 the next day.
  DateTime local = ToLocalTime(utc, nine);
  EXPECT_EQ(local.Kind(), DateTimeKind::Local);
  EXPECT_EQ(local, DateTime(2020, 1, 2, 8, 30, 0));
  EXPECT_EQ(ToLocalTime(local, nine), local);  // already local
  DateTime back = ToUniversalTime(local, nine);
  EXPECT_EQ(back.Kind(), DateTimeKind::Utc);
  EXPECT_EQ(back, utc);
  // A shift beyond either end of the range stops at that end.
  EXPECT_EQ(ToLocalTime(DateTime::MaxValue().WithKind(DateTimeKind::Utc), nine), DateTime::MaxValue());
  EXPECT_EQ(ToUniversalTime(DateTime::MinValue(), nine), DateTime::MinValue());

  // K on a Local value prints the machine's offset.
  TimeSpan machine = SystemUtcOffset();
  // The pattern prints no minus for a negative span, so the sign is chosen separately.
  std::string suffix = (machine < TimeSpan::Zero() ? "-" : "+") + *machine.ToString("hh\\:mm");
  EXPECT_EQ(*local.ToString("o"), "2020-01-02T08:30:00.0000000" + suffix);

  DateTime now = SystemUtcNow();
  EXPECT_EQ(now.Kind(), DateTimeKind::Utc);
  EXPECT_GT(now.Year(), 2020);
  // Civil time zones reach at most 14 hours from UTC, and Duration drops the sign so that zones
  // behind UTC are covered too.
  EXPECT_LE(SystemUtcOffset().Duration()->Ticks(), 14 * TimeSpan::TicksPerHour);
}

TEST(DateTime, Text) {
  DateTime d = DateTime::Create(2023, 7, 4, 9, 5, 7, 89, DateTimeKind::Utc).value();
  DateTime pm(2023, 12, 25, 17, 30, 0);
  // Hours 0 and 12 both print as 12 on the twelve-hour clock, told apart by AM and PM.
  DateTime halfPastMidnight(2023, 1, 1, 0, 30, 0);
  DateTime noon(2023, 1, 1, 12, 0, 0);
  struct Case {
    DateTime value;
    const char* format;
    const char* expected;
  };
  // A single letter names a standard format, and % turns it into a custom field: g alone is
  // rejected below, while %g prints the era. F digits drop trailing zeros and take the point with
  // them when nothing remains, so a zero fraction leaves 09:05:07. An empty format acts as G. K
  // prints Z for Utc and nothing for Unspecified.
  const Case cases[] = {
      {d, "t", "09:05"},
      {d, "T", "09:05:07"},
      {d, "d", "07/04/2023"},
      {d, "G", "07/04/2023 09:05:07"},
      {d, "", "07/04/2023 09:05:07"},
      {d, "o", "2023-07-04T09:05:07.0890000Z"},
      {d.WithKind(DateTimeKind::Unspecified), "O", "2023-07-04T09:05:07.0890000"},
      {d, "s", "2023-07-04T09:05:07"},
      {d, "u", "2023-07-04 09:05:07Z"},
      {d, "yyyy-MM-dd HH:mm:ss.fff", "2023-07-04 09:05:07.089"},
      {d, "yy/M/d H:m:s", "23/7/4 9:5:7"},
      {d, "MMM MMMM ddd dddd", "Jul July Tue Tuesday"},
      {d, "yyyyy", "02023"},
      {DateTime(2005, 1, 1), "%y", "5"},
      {d, "%M", "7"},
      {d, "HH:mm:ss.FFF", "09:05:07.089"},
      {DateTime(2023, 1, 1, 9, 5, 7), "HH:mm:ss.FFF", "09:05:07"},
      {d, "ff FFFFFFF", "08 089"},
      {halfPastMidnight, "h:mm tt", "12:30 AM"},
      {halfPastMidnight, "hh t", "12 A"},
      {noon, "h tt", "12 PM"},
      {pm, "hh:mm tt", "05:30 PM"},
      {pm, "dddd, MMMM d", "Monday, December 25"},
      {d, "'Day' dd \"of\" MMMM", "Day 04 of July"},
      {d, "\\d\\a\\y d", "day 4"},
      {d, "HH' h'", "09 h"},
      {d, "%K", "Z"},
      {d.WithKind(DateTimeKind::Unspecified), "HHK", "09"},
      {d, "%g", "A.D."},
  };
  for (const Case& c : cases) {
    auto r = c.value.ToString(c.format);
    ASSERT_TRUE(r.ok()) << c.format << ": " << r.message();
    EXPECT_EQ(*r, c.expected) << c.format;
  }
  // Besides unsupported letters, these hold a trailing escape, an open quote, eight fraction
  // digits where seven still work, and a % with nothing after it.
  for (const char* bad : {"Q", "D", "y", "g", "x", "HH:mm\\", "'abc", "ffffffff", "zzz", "%"}) {
    EXPECT_FALSE(d.ToString(bad).ok()) << bad;
  }
}

TEST(DateTime, Parse) {
  struct Case {
    const char* text;
    DateTime expected;
    DateTimeKind kind;
  };
  // An offset is subtracted to reach Utc: 09:05:07 at +09:00 is 00:05:07, and 00:05:07 at -01:30
  // is 01:35:07. Without Z or an offset the kind stays Unspecified. Slashed dates put the month
  // first and may omit leading zeros.
  const Case good[] = {
      {"2023-07-04T09:05:07", DateTime(2023, 7, 4, 9, 5, 7), DateTimeKind::Unspecified},
      {" 2023-07-04T09:05:07.0890000Z ", DateTime(2023, 7, 4, 9, 5, 7, 89), DateTimeKind::Utc},
      {"2023-07-04T09:05:07.5", DateTime(2023, 7, 4, 9, 5, 7, 500), DateTimeKind::Unspecified},
      {"2023-07-04T09:05:07+09:00", DateTime(2023, 7, 4, 0, 5, 7), DateTimeKind::Utc},
      {"2023-07-04T00:05:07-0130", DateTime(2023, 7, 4, 1, 35, 7), DateTimeKind::Utc},
      {"2023-07-04", DateTime(2023, 7, 4), DateTimeKind::Unspecified},
      {"2023-07-04 09:05", DateTime(2023, 7, 4, 9, 5, 0), DateTimeKind::Unspecified},
      {"07/04/2023 09:05:07", DateTime(2023, 7, 4, 9, 5, 7), DateTimeKind::Unspecified},
      {"7/4/2023 9:05", DateTime(2023, 7, 4, 9, 5, 0), DateTimeKind::Unspecified},
      {"12/31/9999", DateTime(9999, 12, 31), DateTimeKind::Unspecified},
  };
  for (const Case& c : good) {
    auto r = DateTime::Parse(c.text);
    ASSERT_TRUE(r.ok()) << c.text << ": " << r.message();
    EXPECT_EQ(*r, c.expected) << c.text;
    EXPECT_EQ(r->Kind(), c.kind) << c.text;
  }
  EXPECT_EQ(DateTime::Parse("2023-07-04T09:05:07.1234567")->Ticks() % TimeSpan::TicksPerSecond, 1234567);

  // Dashed dates need two-digit months and days, unlike slashed ones. Midnight of 0001-01-01 at
  // +01:00 would fall an hour before the first tick, and an offset of 15 hours is refused.
  for (const char* bad : {"", "2023-02-29", "2023-13-01", "2023-07-04T24:00:00", "2023-07-04T09:05:07.12345678",
                          "2023-07-04T09:05:07X", "07/04/23", "13/01/2023 00:00:00", "2023-7-4",
                          "0001-01-01T00:00:00+01:00", "2023-07-04T09:05:07+15:00", "abc"}) {
    EXPECT_FALSE(DateTime::Parse(bad).ok()) << bad;
    DateTime out;
    EXPECT_FALSE(DateTime::TryParse(bad, out)) << bad;
  }
  // Round trips through the texts it prints.
  DateTime d = DateTime::Create(2023, 7, 4, 9, 5, 7, 89, DateTimeKind::Utc).value();
  // The o format carries all seven fraction digits, so it gives back the same value; the default
  // text stops at seconds, so the 89 ms are lost.
  EXPECT_EQ(*DateTime::Parse(*d.ToString("o")), d);
  EXPECT_EQ(*DateTime::Parse(d.ToString()), DateTime(2023, 7, 4, 9, 5, 7));
}

}  // namespace
}  // namespace platform
