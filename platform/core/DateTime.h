#pragma once
// Calendar instant in 100 ns ticks since 0001-01-01 00:00 (0..MaxTicks) with a
// kind, like the C# DateTime. Checked construction and Add* answer a Result;
// the clamping constructors and the operators never leave the valid range.
// No clock or time zone is owned here: local time comes from an explicit offset.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/core/Result.h"
#include "platform/core/TimeSpan.h"

namespace platform {

enum class DateTimeKind { Unspecified = 0, Utc = 1, Local = 2 };
enum class DayOfWeek { Sunday = 0, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

class DateTime {
 public:
  static constexpr int64_t MaxTicks = 3155378975999999999;

  // MinValue(), Unspecified.
  constexpr DateTime() = default;
  // Clamping forms for literals: ticks are clamped to 0..MaxTicks; each
  // component is clamped to its own range (month 1-12, day 1..DaysInMonth,
  // hour 0-23, ...), years to 1-9999.
  explicit DateTime(int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified);
  DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0, int millisecond = 0,
           DateTimeKind kind = DateTimeKind::Unspecified);

  // Checked construction: out-of-range values are an error.
  static Result<DateTime> FromTicks(int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified);
  static Result<DateTime> Create(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
                                 int millisecond = 0, DateTimeKind kind = DateTimeKind::Unspecified);
  static Result<DateTime> Create(int year, int month, int day, int hour, int minute, int second, DateTimeKind kind);

  static constexpr DateTime MinValue() { return DateTime(Raw{0}, DateTimeKind::Unspecified); }
  static constexpr DateTime MaxValue() { return DateTime(Raw{MaxTicks}, DateTimeKind::Unspecified); }
  static constexpr DateTime UnixEpoch() { return DateTime(Raw{621355968000000000}, DateTimeKind::Utc); }

  static bool IsLeapYear(int year);             // false outside 1..9999
  static int DaysInMonth(int year, int month);  // 0 when year or month is out of range

  constexpr int64_t Ticks() const { return ticks_; }
  constexpr DateTimeKind Kind() const { return kind_; }
  int Year() const;
  int Month() const;
  int Day() const;
  int DayOfYear() const;
  int Hour() const { return static_cast<int>(ticks_ / TimeSpan::TicksPerHour % 24); }
  int Minute() const { return static_cast<int>(ticks_ / TimeSpan::TicksPerMinute % 60); }
  int Second() const { return static_cast<int>(ticks_ / TimeSpan::TicksPerSecond % 60); }
  int Millisecond() const { return static_cast<int>(ticks_ / TimeSpan::TicksPerMillisecond % 1000); }
  platform::DayOfWeek DayOfWeek() const {
    return static_cast<platform::DayOfWeek>((ticks_ / TimeSpan::TicksPerDay + 1) % 7);
  }
  DateTime Date() const { return DateTime(Raw{ticks_ - ticks_ % TimeSpan::TicksPerDay}, kind_); }
  TimeSpan TimeOfDay() const { return TimeSpan(ticks_ % TimeSpan::TicksPerDay); }
  // Same instant, other kind (C# DateTime.SpecifyKind).
  DateTime WithKind(DateTimeKind kind) const { return DateTime(Raw{ticks_}, kind); }

  // Checked arithmetic; the kind is kept. Fractional units are truncated to
  // whole ticks. AddMonths/AddYears clamp the day to the target month's length.
  Result<DateTime> Add(TimeSpan span) const;
  Result<DateTime> Subtract(TimeSpan span) const;
  Result<DateTime> AddTicks(int64_t ticks) const;
  Result<DateTime> AddMilliseconds(double value) const;
  Result<DateTime> AddSeconds(double value) const;
  Result<DateTime> AddMinutes(double value) const;
  Result<DateTime> AddHours(double value) const;
  Result<DateTime> AddDays(double value) const;
  Result<DateTime> AddMonths(int months) const;
  Result<DateTime> AddYears(int years) const;

  // Clamping arithmetic: a result outside MinValue()..MaxValue() is clamped.
  friend DateTime operator+(DateTime d, TimeSpan s);
  friend DateTime operator-(DateTime d, TimeSpan s);
  friend TimeSpan operator-(DateTime a, DateTime b) { return TimeSpan(a.ticks_ - b.ticks_); }
  DateTime& operator+=(TimeSpan s) { return *this = *this + s; }
  DateTime& operator-=(TimeSpan s) { return *this = *this - s; }

  // Compare instants by ticks only; the kind is ignored, like C#.
  friend constexpr bool operator==(DateTime a, DateTime b) { return a.ticks_ == b.ticks_; }
  friend constexpr auto operator<=>(DateTime a, DateTime b) { return a.ticks_ <=> b.ticks_; }

  // Invariant general form "MM/dd/yyyy HH:mm:ss".
  std::string ToString() const;
  // Standard "d", "G", "t", "T", "o"/"O", "s", "u" (other single letters are
  // errors), or a custom format: yyyy yy y, MMMM MMM MM M, dddd ddd dd d, HH H,
  // hh h (12-hour), mm m, ss s, f..fffffff, F..FFFFFFF, tt t, g, K, ':' '/',
  // quoted or '\'-escaped literals, "%x" for a lone specifier. K prints "Z"
  // for Utc, nothing for Unspecified and the machine's SystemUtcOffset() for
  // Local; z/zz/zzz are not supported (error).
  Result<std::string> ToString(std::string_view format) const;

  // ISO 8601 "yyyy-MM-dd[(T| )HH:mm[:ss[.f{1,7}]]][Z|(+|-)hh[:]mm]" or the
  // invariant general form "M/d/yyyy[ H:mm[:ss[.f{1,7}]]]", surrounded by
  // optional white space. "Z" or an offset gives a Utc result (converted to
  // UTC), no zone gives Unspecified.
  static Result<DateTime> Parse(std::string_view text);
  static bool TryParse(std::string_view text, DateTime& result);

 private:
  struct Raw {
    int64_t ticks;
  };
  constexpr DateTime(Raw raw, DateTimeKind kind) : ticks_(raw.ticks), kind_(kind) {}
  Result<DateTime> AddUnits(double value, int64_t ticksPerUnit) const;

  int64_t ticks_ = 0;
  DateTimeKind kind_ = DateTimeKind::Unspecified;
};

// UTC <-> local by an explicit offset (local = utc + offset). A value already
// of the target kind comes back unchanged; results outside the range are
// clamped to it, like C#. Unspecified is treated as the source kind.
DateTime ToLocalTime(DateTime utc, TimeSpan offset);
DateTime ToUniversalTime(DateTime local, TimeSpan offset);

// Milliseconds since 1970-01-01 UTC. Out of the DateTime range is an error.
Result<DateTime> FromUnixTimeMilliseconds(int64_t milliseconds);
// The ticks are taken as UTC whatever the kind; a part of a millisecond rounds
// down, toward the past, on both sides of 1970.
int64_t ToUnixTimeMilliseconds(DateTime utc);

// The real system clock and the machine's current local offset. Only the
// world's clock should call these; everything else takes its "now" from there.
DateTime SystemUtcNow();
TimeSpan SystemUtcOffset();

}  // namespace platform
