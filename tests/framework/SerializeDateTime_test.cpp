/*
 * These tests pin a time stored as a bare tick count that can stand for a point in time or for a
 * duration. Conversion from a DateTime keeps the ticks and drops the kind. The arithmetic comes in
 * two forms: named methods that report a result outside the DateTime range as an error, and
 * operators that clamp to the nearest end of it.
 */
#include "framework/serialisation/SerializeDateTime.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "platform/core/Json.h"

namespace {

using platform::DateTime;
using platform::DateTimeKind;
using platform::TimeSpan;
using Zindle::SerializeDateTime;

TEST(SerializeDateTime, ConvertsBothWaysKeepingTheClockReading) {
  DateTime zero = SerializeDateTime();
  EXPECT_EQ(zero, DateTime(1, 1, 1));
  EXPECT_EQ(zero.ToString("yyyy-MM-dd HH:mm").value(), "0001-01-01 00:00");

  const DateTime utc(2021, 9, 1, 12, 30, 0, 0, DateTimeKind::Utc);
  SerializeDateTime stored = utc;
  auto back = stored.ToDateTime();
  ASSERT_TRUE(back.ok());
  // The clock reading survives without any zone shift, but a caller that needs to know it was UTC
  // must remember that separately.
  EXPECT_EQ(back->Ticks(), utc.Ticks());
  EXPECT_EQ(back->Kind(), DateTimeKind::Unspecified);

  EXPECT_EQ(platform::ToJson(stored), R"({"Ticks":637660962000000000})");
  auto loaded = platform::FromJson<SerializeDateTime>(R"({"Ticks":5})");
  ASSERT_TRUE(loaded.ok());
  EXPECT_EQ(loaded->Ticks, 5);
}

TEST(SerializeDateTime, ArithmeticAndDurations) {
  // Nine hours in ticks: 9 * 3600 seconds * 10,000,000 ticks = 324,000,000,000.
  const SerializeDateTime nineHours(324000000000);
  const DateTime start(2021, 9, 1);
  EXPECT_EQ(start + nineHours, DateTime(2021, 9, 1, 9, 0, 0));
  EXPECT_EQ(SerializeDateTime::Add(start, nineHours).value(), DateTime(2021, 9, 1, 9, 0, 0));

  const SerializeDateTime at(start);
  EXPECT_EQ(at + TimeSpan(1, 0, 0), DateTime(2021, 9, 1, 1, 0, 0));
  EXPECT_EQ(at - TimeSpan(0, 0, 1), DateTime(2021, 8, 31, 23, 59, 59));
  EXPECT_EQ(SerializeDateTime(DateTime(2021, 9, 2)) - at, TimeSpan(1, 0, 0, 0));
  EXPECT_EQ(DateTime(2021, 9, 1, 0, 1, 0) - at, TimeSpan(0, 1, 0));
  // The operand order sets the sign: the right side is one minute later, so the difference is
  // negative.
  EXPECT_EQ(at - DateTime(2021, 9, 1, 0, 1, 0), TimeSpan(0, -1, 0));
  EXPECT_EQ(at.DayOfWeek(), platform::DayOfWeek::Wednesday);

  const SerializeDateTime ninetySeconds(90 * TimeSpan::TicksPerSecond);
  EXPECT_DOUBLE_EQ(ninetySeconds.TotalMinutes(), 1.5);
  EXPECT_DOUBLE_EQ(ninetySeconds.TotalSeconds(), 90.0);
  EXPECT_EQ(SerializeDateTime(36 * TimeSpan::TicksPerHour).Days(), 1);
  // Days drops the fraction toward zero, so -36 hours is -1 and not -2. TotalDays keeps the
  // fraction.
  EXPECT_EQ(SerializeDateTime(-36 * TimeSpan::TicksPerHour).Days(), -1);
  EXPECT_DOUBLE_EQ(SerializeDateTime(36 * TimeSpan::TicksPerHour).TotalDays(), 1.5);
}

TEST(SerializeDateTime, OutOfRangeTicksAreErrorsInTheCheckedForms) {
  const std::int64_t maxTicks = DateTime::MaxTicks;
  EXPECT_FALSE(SerializeDateTime(-1).ToDateTime().ok());
  EXPECT_FALSE(SerializeDateTime(maxTicks + 1).ToDateTime().ok());
  // The valid range includes both ends: MaxTicks converts, and one tick more does not.
  EXPECT_TRUE(SerializeDateTime(maxTicks).ToDateTime().ok());
  EXPECT_FALSE(SerializeDateTime(maxTicks).Add(TimeSpan(1)).ok());
  EXPECT_FALSE(SerializeDateTime(0).Subtract(TimeSpan(1)).ok());
  EXPECT_FALSE(SerializeDateTime::Add(DateTime::MaxValue(), SerializeDateTime(1)).ok());
  // A stored offset can be any number: the sum must not overflow.
  EXPECT_FALSE(
      SerializeDateTime::Add(DateTime::MaxValue(), SerializeDateTime(std::numeric_limits<std::int64_t>::max())).ok());
  // The operators clamp like the DateTime ones.
  EXPECT_EQ(DateTime::MaxValue() + SerializeDateTime(std::numeric_limits<std::int64_t>::max()), DateTime::MaxValue());
  // The cast clamps a negative count to MinValue, where ToDateTime reports an error for the same
  // kind of input.
  EXPECT_EQ(static_cast<DateTime>(SerializeDateTime(-5)), DateTime::MinValue());
}

}  // namespace
