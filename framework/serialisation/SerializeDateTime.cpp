#include "framework/serialisation/SerializeDateTime.h"

#include <limits>

namespace Zindle {

using platform::DateTime;
using platform::Result;
using platform::TimeSpan;

Result<DateTime> SerializeDateTime::ToDateTime() const { return DateTime::FromTicks(Ticks); }

Result<DateTime> SerializeDateTime::Add(TimeSpan span) const {
  Result<DateTime> date = ToDateTime();
  if (!date) return date;
  return date->Add(span);
}

Result<DateTime> SerializeDateTime::Subtract(TimeSpan span) const {
  Result<DateTime> date = ToDateTime();
  if (!date) return date;
  return date->Subtract(span);
}

Result<DateTime> SerializeDateTime::Add(DateTime date, SerializeDateTime offset) {
  std::int64_t sum = 0;
  // Two in-range tick counts cannot overflow, but an offset is any stored number.
  if (__builtin_add_overflow(date.Ticks(), offset.Ticks, &sum)) {
    return platform::Error{"SerializeDateTime: ticks out of range"};
  }
  return DateTime::FromTicks(sum);
}

DateTime operator+(SerializeDateTime a, TimeSpan span) { return static_cast<DateTime>(a) + span; }

DateTime operator+(DateTime date, SerializeDateTime offset) {
  // As a span: DateTime's own operator clamps the sum, and TimeSpan holds any int64.
  // A new date-time of those ticks, so no kind.
  return (date + TimeSpan(offset.Ticks)).WithKind(platform::DateTimeKind::Unspecified);
}

TimeSpan operator-(SerializeDateTime a, SerializeDateTime b) {
  return static_cast<DateTime>(a) - static_cast<DateTime>(b);
}
TimeSpan operator-(DateTime a, SerializeDateTime b) { return a - static_cast<DateTime>(b); }
TimeSpan operator-(SerializeDateTime a, DateTime b) { return static_cast<DateTime>(a) - b; }
DateTime operator-(SerializeDateTime a, TimeSpan span) { return static_cast<DateTime>(a) - span; }

}  // namespace Zindle
