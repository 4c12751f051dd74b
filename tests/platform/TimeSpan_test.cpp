/*
 * Pins down the arithmetic, limits and text of a time span held as a signed 64-bit count of ticks,
 * 10,000 to the millisecond. Two styles of call run through the tests: named functions return a
 * result that can carry an error, while constructors and operators clamp to the smallest or
 * largest span. Formatting is checked from a table of formats and expected strings, with bad
 * formats reported as errors.
 */
#include "platform/core/TimeSpan.h"

#include <gtest/gtest.h>

#include <cmath>

namespace platform {
namespace {

TEST(TimeSpan, ComponentsCarryTheSign) {
  TimeSpan t(1, 2, 3, 4, 5);
  // The inner sum is 93,784,005 ms and still fits an int; the LL factor widens the last product,
  // 937,840,050,000, which would not.
  EXPECT_EQ(t.Ticks(), ((((1 * 24 + 2) * 60 + 3) * 60 + 4) * 1000 + 5) * 10000LL);
  EXPECT_EQ(t.Days(), 1);
  EXPECT_EQ(t.Hours(), 2);
  EXPECT_EQ(t.Minutes(), 3);
  EXPECT_EQ(t.Seconds(), 4);
  EXPECT_EQ(t.Milliseconds(), 5);
  TimeSpan n = -t;
  EXPECT_EQ(n.Days(), -1);
  EXPECT_EQ(n.Hours(), -2);
  EXPECT_EQ(n.Minutes(), -3);
  EXPECT_EQ(n.Seconds(), -4);
  EXPECT_EQ(n.Milliseconds(), -5);
  // Hours stay within a day; the rest goes into Days.
  EXPECT_EQ(TimeSpan(0, 49, 0, 0).Hours(), 1);
  EXPECT_EQ(TimeSpan(0, 49, 0, 0).Days(), 2);
  EXPECT_DOUBLE_EQ(TimeSpan(0, 36, 0, 0).TotalDays(), 1.5);
  EXPECT_DOUBLE_EQ(TimeSpan(0, 0, 1, 30).TotalMinutes(), 1.5);
  // A single argument is a tick count: 15,000,000 ticks are 1.5 s, and the 15 ticks below are
  // 0.0015 ms.
  EXPECT_DOUBLE_EQ(TimeSpan(1500 * 10000LL).TotalSeconds(), 1.5);
  EXPECT_DOUBLE_EQ(TimeSpan(15).TotalMilliseconds(), 0.0015);
}

TEST(TimeSpan, FromUnitsTruncatesToTicksAndRejectsOverflow) {
  // The fraction of a unit is kept down to the tick: 1.5 ms gives 15,000 ticks, not a whole number
  // of milliseconds.
  EXPECT_EQ(TimeSpan::FromMilliseconds(1.5)->Ticks(), 15000);
  EXPECT_EQ(TimeSpan::FromSeconds(-2.5)->Ticks(), -25000000);
  EXPECT_EQ(TimeSpan::FromDays(1)->Ticks(), TimeSpan::TicksPerDay);
  EXPECT_EQ(TimeSpan::FromHours(0.5)->Minutes(), 30);
  EXPECT_EQ(TimeSpan::FromMinutes(1.0 / 3)->Ticks(), 200000000);
  EXPECT_FALSE(TimeSpan::FromDays(1e13).ok());
  // NaN compares false with every bound, so a plain range check would let it through.
  EXPECT_FALSE(TimeSpan::FromSeconds(std::nan("")).ok());
  EXPECT_FALSE(TimeSpan::FromMilliseconds(-1e300).ok());
}

TEST(TimeSpan, OverflowIsAnErrorOrSaturates) {
  EXPECT_FALSE(TimeSpan::Create(INT32_MAX, 0, 0, 0).ok());
  // 10,675,199 is the number of whole days in the largest span, so it is the last day count that
  // fits.
  EXPECT_TRUE(TimeSpan::Create(10675199, 0, 0, 0).ok());
  EXPECT_EQ(TimeSpan(INT32_MAX, 0, 0, 0), TimeSpan::MaxValue());
  EXPECT_EQ(TimeSpan(INT32_MIN, 0, 0, 0), TimeSpan::MinValue());
  EXPECT_FALSE(TimeSpan::MaxValue().Add(TimeSpan(1)).ok());
  EXPECT_FALSE(TimeSpan::MinValue().Subtract(TimeSpan(1)).ok());
  // The negative range reaches one tick further than the positive one, so the smallest span has no
  // exact opposite. Negate and Duration report that; the unary minus below clamps to the largest
  // span.
  EXPECT_FALSE(TimeSpan::MinValue().Negate().ok());
  EXPECT_FALSE(TimeSpan::MinValue().Duration().ok());
  EXPECT_EQ(TimeSpan::MaxValue() + TimeSpan(1), TimeSpan::MaxValue());
  EXPECT_EQ(TimeSpan::MinValue() - TimeSpan(1), TimeSpan::MinValue());
  EXPECT_EQ(-TimeSpan::MinValue(), TimeSpan::MaxValue());
  EXPECT_EQ(TimeSpan(-5).Duration()->Ticks(), 5);
  EXPECT_EQ(TimeSpan(5).Add(TimeSpan(-7))->Ticks(), -2);
  EXPECT_LT(TimeSpan(1), TimeSpan(2));
}

TEST(TimeSpan, Text) {
  struct Case {
    TimeSpan span;
    const char* format;
    const char* expected;
  };
  TimeSpan t(0, 1, 2, 3, 450);  // 01:02:03.450
  // Custom formats take the separators only when escaped or quoted. Lower-case f prints a fixed
  // number of digits and cuts the rest, so 1,234,567 ticks under ff give 12; upper-case F drops
  // trailing zeros but leaves the literal point, as in "03.".
  const Case cases[] = {
      {t, "hh\\:mm\\:ss", "01:02:03"},
      {t, "hh\\:mm", "01:02"},
      {t, "mm\\:ss", "02:03"},
      {t, "ss", "03"},
      {TimeSpan(0, 25, 7, 9), "hh\\:mm\\:ss", "01:07:09"},  // days are not carried into hours
      {TimeSpan(0, 25, 7, 9), "mm\\:ss", "07:09"},
      {-t, "hh\\:mm\\:ss", "01:02:03"},  // custom formats have no sign
      {-t, "\\-hh\\:mm", "-01:02"},
      {TimeSpan(3, 4, 5, 6), "d\\.hh\\:mm", "3.04:05"},
      {TimeSpan(3, 4, 5, 6), "ddd' days'", "003 days"},
      {TimeSpan(123, 0, 0, 0), "%d", "123"},
      {TimeSpan(0, 5, 6, 7), "%h", "5"},
      {TimeSpan(0, 5, 6, 7), "h\\:m\\:s", "5:6:7"},
      {t, "ss\\.fff", "03.450"},
      {t, "ss\\.FFF", "03.45"},
      {TimeSpan(0, 0, 0, 3), "ss\\.FFF", "03."},
      {TimeSpan(1234567), "fffffff", "1234567"},
      {TimeSpan(1234567), "ff", "12"},
      {t, "\"[\"hh\"]\"", "[01]"},
      {t, "c", "01:02:03.4500000"},
      {t, "g", "1:02:03.45"},
      {t, "G", "0:01:02:03.4500000"},
      {-TimeSpan(2, 3, 0, 0), "g", "-2:3:00:00"},
  };
  for (const Case& c : cases) {
    auto r = c.span.ToString(c.format);
    ASSERT_TRUE(r.ok()) << c.format << ": " << r.message();
    EXPECT_EQ(*r, c.expected) << c.format;
  }
}

TEST(TimeSpan, ConstantText) {
  EXPECT_EQ(TimeSpan::Zero().ToString(), "00:00:00");
  EXPECT_EQ(TimeSpan(0, 1, 2, 3).ToString(), "01:02:03");
  // Days and fraction appear only when they are not zero, and the fraction then has all seven
  // digits: 4 ms are 40,000 ticks, written 0040000.
  EXPECT_EQ(TimeSpan(2, 1, 2, 3, 4).ToString(), "2.01:02:03.0040000");
  EXPECT_EQ((-TimeSpan(2, 1, 2, 3)).ToString(), "-2.01:02:03");
  EXPECT_EQ(TimeSpan::MaxValue().ToString(), "10675199.02:48:05.4775807");
  // The last digit is one higher than for the largest span, so the text cannot be made by negating
  // the tick count first.
  EXPECT_EQ(TimeSpan::MinValue().ToString(), "-10675199.02:48:05.4775808");
}

TEST(TimeSpan, BadFormatsAreErrors) {
  TimeSpan t(0, 1, 2, 3);
  // Among these are an unescaped colon, a lone d that would need a percent sign, runs that are too
  // long, a trailing backslash and an open quote.
  for (const char* f : {"hh:mm", "hhh", "x", "d", "fffffffff", "hh\\", "'abc", "%", "%%", "ddddddddd"}) {
    EXPECT_FALSE(t.ToString(f).ok()) << f;
  }
}

}  // namespace
}  // namespace platform
