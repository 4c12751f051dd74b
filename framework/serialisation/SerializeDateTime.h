#pragma once
// Serialisable date-time, one field "Ticks" (100 ns since 0001-01-01, no kind);
// also a plain duration (a clock offset). Checked forms answer an out-of-range
// error outside 0..DateTime::MaxTicks; the conversion and the operators clamp
// to that range, like the DateTime operators.
#include <cstdint>

#include "platform/core/Class.h"
#include "platform/core/DateTime.h"
#include "platform/core/Result.h"
#include "platform/core/TimeSpan.h"

namespace Zindle {

struct SerializeDateTime {
  std::int64_t Ticks = 0;

  SerializeDateTime() = default;
  explicit SerializeDateTime(std::int64_t ticks) : Ticks(ticks) {}
  // Keeps the clock reading, drops the kind.
  SerializeDateTime(const platform::DateTime& date) : Ticks(date.Ticks()) {}

  // Kind Unspecified.
  platform::Result<platform::DateTime> ToDateTime() const;
  operator platform::DateTime() const { return platform::DateTime(Ticks); }

  platform::Result<platform::DateTime> Add(platform::TimeSpan span) const;
  platform::Result<platform::DateTime> Subtract(platform::TimeSpan span) const;
  // date + offset: the ticks of both added (this side as a duration); no kind.
  static platform::Result<platform::DateTime> Add(platform::DateTime date, SerializeDateTime offset);

  // Ticks read as a duration.
  double TotalDays() const { return platform::TimeSpan(Ticks).TotalDays(); }
  double TotalHours() const { return platform::TimeSpan(Ticks).TotalHours(); }
  double TotalMinutes() const { return platform::TimeSpan(Ticks).TotalMinutes(); }
  double TotalSeconds() const { return platform::TimeSpan(Ticks).TotalSeconds(); }
  int Days() const { return platform::TimeSpan(Ticks).Days(); }
  platform::DayOfWeek DayOfWeek() const { return platform::DateTime(Ticks).DayOfWeek(); }
};
ZCLASS(SerializeDateTime, FIELDS(Ticks))

platform::DateTime operator+(SerializeDateTime a, platform::TimeSpan span);
platform::DateTime operator+(platform::DateTime date, SerializeDateTime offset);
platform::TimeSpan operator-(SerializeDateTime a, SerializeDateTime b);
platform::TimeSpan operator-(platform::DateTime a, SerializeDateTime b);
platform::TimeSpan operator-(SerializeDateTime a, platform::DateTime b);
platform::DateTime operator-(SerializeDateTime a, platform::TimeSpan span);

}  // namespace Zindle
