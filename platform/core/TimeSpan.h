#pragma once
// Signed time interval in 100 ns ticks (int64), with the C# TimeSpan's fields,
// totals and text. Checked forms (Create, From*, Add, Negate, ...) answer a
// Result; constructors from components and the operators saturate at
// MinValue()/MaxValue() instead of overflowing.
#include <compare>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/core/Result.h"

namespace platform {

class TimeSpan {
 public:
  static constexpr int64_t TicksPerMillisecond = 10'000;
  static constexpr int64_t TicksPerSecond = 10'000'000;
  static constexpr int64_t TicksPerMinute = 600'000'000;
  static constexpr int64_t TicksPerHour = 36'000'000'000;
  static constexpr int64_t TicksPerDay = 864'000'000'000;

  constexpr TimeSpan() = default;
  constexpr explicit TimeSpan(int64_t ticks) : ticks_(ticks) {}
  // Saturates at MinValue()/MaxValue() when the total does not fit.
  TimeSpan(int hours, int minutes, int seconds);
  TimeSpan(int days, int hours, int minutes, int seconds, int milliseconds = 0);

  // Checked component constructor: an error when the total does not fit.
  static Result<TimeSpan> Create(int days, int hours, int minutes, int seconds, int milliseconds = 0);
  // value * unit, truncated toward zero to whole ticks; NaN or out of range is an error.
  static Result<TimeSpan> FromDays(double value);
  static Result<TimeSpan> FromHours(double value);
  static Result<TimeSpan> FromMinutes(double value);
  static Result<TimeSpan> FromSeconds(double value);
  static Result<TimeSpan> FromMilliseconds(double value);
  static constexpr TimeSpan FromTicks(int64_t ticks) { return TimeSpan(ticks); }

  static constexpr TimeSpan Zero() { return TimeSpan(0); }
  static constexpr TimeSpan MaxValue() { return TimeSpan(INT64_MAX); }
  static constexpr TimeSpan MinValue() { return TimeSpan(INT64_MIN); }

  constexpr int64_t Ticks() const { return ticks_; }
  // Components carry the sign of the span, like C#.
  constexpr int Days() const { return static_cast<int>(ticks_ / TicksPerDay); }
  constexpr int Hours() const { return static_cast<int>(ticks_ / TicksPerHour % 24); }
  constexpr int Minutes() const { return static_cast<int>(ticks_ / TicksPerMinute % 60); }
  constexpr int Seconds() const { return static_cast<int>(ticks_ / TicksPerSecond % 60); }
  constexpr int Milliseconds() const { return static_cast<int>(ticks_ / TicksPerMillisecond % 1000); }

  double TotalDays() const { return static_cast<double>(ticks_) / TicksPerDay; }
  double TotalHours() const { return static_cast<double>(ticks_) / TicksPerHour; }
  double TotalMinutes() const { return static_cast<double>(ticks_) / TicksPerMinute; }
  double TotalSeconds() const { return static_cast<double>(ticks_) / TicksPerSecond; }
  double TotalMilliseconds() const { return static_cast<double>(ticks_) / TicksPerMillisecond; }

  // Checked arithmetic (C# Add/Subtract/Negate/Duration throw where these fail).
  Result<TimeSpan> Add(TimeSpan other) const;
  Result<TimeSpan> Subtract(TimeSpan other) const;
  Result<TimeSpan> Negate() const;
  Result<TimeSpan> Duration() const;

  // Saturating arithmetic.
  friend TimeSpan operator+(TimeSpan a, TimeSpan b);
  friend TimeSpan operator-(TimeSpan a, TimeSpan b);
  friend TimeSpan operator-(TimeSpan a);
  friend constexpr TimeSpan operator+(TimeSpan a) { return a; }
  TimeSpan& operator+=(TimeSpan o) { return *this = *this + o; }
  TimeSpan& operator-=(TimeSpan o) { return *this = *this - o; }

  friend constexpr bool operator==(TimeSpan a, TimeSpan b) = default;
  friend constexpr auto operator<=>(TimeSpan a, TimeSpan b) = default;

  // Constant form "[-][d.]hh:mm:ss[.fffffff]".
  std::string ToString() const;
  // Standard "c"/"t"/"T" (constant), "g" ([-][d:]h:mm:ss[.FFFFFFF]),
  // "G" ([-]d:hh:mm:ss.fffffff), or a custom format of d..dddddddd, h, hh,
  // m, mm, s, ss, f..fffffff, F..FFFFFFF, '\'-escaped or quoted literals and
  // "%x" for a lone specifier. Custom formats print magnitudes (no sign), like
  // C#. Anything else (an unescaped ':' too) is an error.
  Result<std::string> ToString(std::string_view format) const;

 private:
  int64_t ticks_ = 0;
};

}  // namespace platform
