/*
 * Builds, combines and prints tick counts. Component totals and the operators are worked out in
 * 128 bits and then clamped, or refused by Create, while the From functions go through double in
 * FromUnits. For text, Split turns the ticks into unsigned parts and the formatters read only
 * those.
 */
#include "platform/core/TimeSpan.h"

#include <cmath>

namespace platform {
namespace {

// Division truncates toward zero, so a millisecond count inside these two limits can be multiplied
// back into ticks without overflow.
constexpr int64_t kMaxMilliseconds = INT64_MAX / TimeSpan::TicksPerMillisecond;
constexpr int64_t kMinMilliseconds = INT64_MIN / TimeSpan::TicksPerMillisecond;

// Total milliseconds of the components, exact (cannot overflow 128 bits).
__int128 ComponentMilliseconds(int days, int hours, int minutes, int seconds, int ms) {
  // Each factor is widened before its product: as plain int, days * 86400 would overflow from
  // 24856 days on.
  __int128 s = static_cast<__int128>(days) * 86400 + static_cast<__int128>(hours) * 3600 +
               static_cast<__int128>(minutes) * 60 + seconds;
  return s * 1000 + ms;
}

// The limits are tested in milliseconds, before the narrowing cast and the multiplication, both of
// which need a value already known to fit.
TimeSpan SaturatedFromMilliseconds(__int128 ms) {
  if (ms > kMaxMilliseconds) return TimeSpan::MaxValue();
  if (ms < kMinMilliseconds) return TimeSpan::MinValue();
  return TimeSpan(static_cast<int64_t>(ms) * TimeSpan::TicksPerMillisecond);
}

TimeSpan Saturate(__int128 ticks) {
  if (ticks > INT64_MAX) return TimeSpan::MaxValue();
  if (ticks < INT64_MIN) return TimeSpan::MinValue();
  return TimeSpan(static_cast<int64_t>(ticks));
}

Result<TimeSpan> FromUnits(double value, double ticksPerUnit) {
  // NaN must go first: it would pass the range tests below, and casting it to an integer is
  // undefined.
  if (std::isnan(value)) return Error{"TimeSpan: value is NaN"};
  double ticks = value * ticksPerUnit;
  // 2^63 as a double; the C# type accepts exactly that as MaxValue.
  constexpr double kTwo63 = 9223372036854775808.0;
  // -2^63 is let through because it is exactly INT64_MIN. +2^63 is one more than int64 holds, so
  // it is answered on the next line instead of being cast.
  if (ticks > kTwo63 || ticks < -kTwo63) return Error{"TimeSpan: value out of range"};
  if (ticks == kTwo63) return TimeSpan::MaxValue();
  return TimeSpan(static_cast<int64_t>(ticks));
}

// Pads with zeros but never cuts: 5 with two digits gives "05", 123 gives "123". The value must
// not be negative, since a minus sign would count as a digit.
void AppendDigits(std::string& out, int64_t value, int minDigits) {
  std::string digits = std::to_string(value);
  if (static_cast<int>(digits.size()) < minDigits) out.append(minDigits - digits.size(), '0');
  out += digits;
}

// Parts of the magnitude, as the custom formats print them.
struct Parts {
  bool negative;
  int64_t days;
  int hours, minutes, seconds;
  int64_t fraction;  // ticks within the second, 0..9999999
};

// Signs are flipped after the division, because INT64_MIN itself has no positive counterpart while
// its quotient and remainder do. Minus 90 seconds gives negative = true, 0 days, 0 hours, 1 minute
// and 30 seconds.
Parts Split(int64_t ticks) {
  int64_t day = ticks / TimeSpan::TicksPerDay;
  int64_t time = ticks % TimeSpan::TicksPerDay;
  if (ticks < 0) {
    day = -day;
    time = -time;
  }
  return {ticks < 0,
          day,
          static_cast<int>(time / TimeSpan::TicksPerHour % 24),
          static_cast<int>(time / TimeSpan::TicksPerMinute % 60),
          static_cast<int>(time / TimeSpan::TicksPerSecond % 60),
          time % TimeSpan::TicksPerSecond};
}

std::string FormatConstant(const Parts& p) {
  std::string out;
  if (p.negative) out += '-';
  if (p.days != 0) {
    out += std::to_string(p.days);
    out += '.';
  }
  AppendDigits(out, p.hours, 2);
  out += ':';
  AppendDigits(out, p.minutes, 2);
  out += ':';
  AppendDigits(out, p.seconds, 2);
  if (p.fraction != 0) {
    out += '.';
    AppendDigits(out, p.fraction, 7);
  }
  return out;
}

std::string FormatGeneral(const Parts& p, bool longForm) {
  std::string out;
  if (p.negative) out += '-';
  if (longForm || p.days != 0) {
    out += std::to_string(p.days);
    out += ':';
  }
  AppendDigits(out, p.hours, longForm ? 2 : 1);
  out += ':';
  AppendDigits(out, p.minutes, 2);
  out += ':';
  AppendDigits(out, p.seconds, 2);
  if (longForm) {
    out += '.';
    AppendDigits(out, p.fraction, 7);
  } else if (p.fraction != 0) {
    int64_t f = p.fraction;
    int digits = 7;
    // Ends because the fraction is not zero here. The digit count shrinks along with f, which
    // keeps the leading zeros right: 500 ticks become f = 5 with 5 digits, printed as ".00005".
    while (f % 10 == 0) {
      f /= 10;
      --digits;
    }
    out += '.';
    AppendDigits(out, f, digits);
  }
  return out;
}

// Length of the run of equal characters starting at i, counting i itself, so at least 1.
size_t RepeatCount(std::string_view format, size_t i) {
  size_t n = 1;
  while (i + n < format.size() && format[i + n] == format[i]) ++n;
  return n;
}

constexpr int64_t kPow10[] = {1, 10, 100, 1000, 10000, 100000, 1000000, 10000000};

// Walks the format left to right; each case sets len to the number of characters it used up. On an
// error out may already hold part of the text, so the caller must discard it.
Result<void> FormatCustom(const Parts& p, std::string_view format, std::string& out) {
  size_t i = 0;
  while (i < format.size()) {
    char ch = format[i];
    size_t len = 1;
    switch (ch) {
      case 'h':
      case 'm':
      case 's': {
        len = RepeatCount(format, i);
        if (len > 2) return Error{std::string("TimeSpan format: too many '") + ch + "'"};
        int v = ch == 'h' ? p.hours : ch == 'm' ? p.minutes : p.seconds;
        AppendDigits(out, v, static_cast<int>(len));
        break;
      }
      case 'd':
        len = RepeatCount(format, i);
        if (len > 8) return Error{"TimeSpan format: too many 'd'"};
        AppendDigits(out, p.days, static_cast<int>(len));
        break;
      case 'f':
      case 'F': {
        len = RepeatCount(format, i);
        if (len > 7) return Error{std::string("TimeSpan format: too many '") + ch + "'"};
        // Keeps the leading len digits by truncation: a fraction of 1234567 with "ff" is 1234567 /
        // 100000 = 12.
        int64_t v = p.fraction / kPow10[7 - len];
        int digits = static_cast<int>(len);
        if (ch == 'F') {
          // Drops trailing zeros: 1200000 with "FFF" is 120, then 12 with two digits. A zero value
          // runs down to no digits and prints nothing, while len still skips the whole run.
          while (digits > 0 && v % 10 == 0) {
            v /= 10;
            --digits;
          }
          if (digits == 0) break;
        }
        AppendDigits(out, v, digits);
        break;
      }
      case '\'':
      case '"': {
        size_t j = i + 1;
        bool closed = false;
        while (j < format.size()) {
          char c = format[j++];
          if (c == ch) {
            closed = true;
            break;
          }
          // A backslash makes the next character literal, even the closing quote.
          if (c == '\\') {
            if (j >= format.size()) return Error{"TimeSpan format: trailing '\\'"};
            c = format[j++];
          }
          out += c;
        }
        if (!closed) return Error{"TimeSpan format: unterminated quote"};
        // j already stands past the closing quote, so both quotes are skipped.
        len = j - i;
        break;
      }
      case '%':
        if (i + 1 >= format.size() || format[i + 1] == '%') return Error{"TimeSpan format: bad '%'"};
        // Only one character is handed on, and it cannot be '%', so the recursion goes one level
        // deep. A quote or backslash after '%' fails there for want of a partner.
        if (auto r = FormatCustom(p, format.substr(i + 1, 1), out); !r) return r;
        len = 2;
        break;
      case '\\':
        if (i + 1 >= format.size()) return Error{"TimeSpan format: trailing '\\'"};
        out += format[i + 1];
        len = 2;
        break;
      default: return Error{std::string("TimeSpan format: unexpected '") + ch + "' (escape literals)"};
    }
    i += len;
  }
  return Ok();
}

}  // namespace

TimeSpan::TimeSpan(int hours, int minutes, int seconds)
    : TimeSpan(SaturatedFromMilliseconds(ComponentMilliseconds(0, hours, minutes, seconds, 0))) {}

TimeSpan::TimeSpan(int days, int hours, int minutes, int seconds, int milliseconds)
    : TimeSpan(SaturatedFromMilliseconds(ComponentMilliseconds(days, hours, minutes, seconds, milliseconds))) {}

Result<TimeSpan> TimeSpan::Create(int days, int hours, int minutes, int seconds, int milliseconds) {
  __int128 ms = ComponentMilliseconds(days, hours, minutes, seconds, milliseconds);
  // Only the total is tested, so parts may cancel out: 1 day and -24 hours give zero.
  if (ms > kMaxMilliseconds || ms < kMinMilliseconds) return Error{"TimeSpan: too long"};
  return TimeSpan(static_cast<int64_t>(ms) * TicksPerMillisecond);
}

Result<TimeSpan> TimeSpan::FromDays(double v) { return FromUnits(v, TicksPerDay); }
Result<TimeSpan> TimeSpan::FromHours(double v) { return FromUnits(v, TicksPerHour); }
Result<TimeSpan> TimeSpan::FromMinutes(double v) { return FromUnits(v, TicksPerMinute); }
Result<TimeSpan> TimeSpan::FromSeconds(double v) { return FromUnits(v, TicksPerSecond); }
Result<TimeSpan> TimeSpan::FromMilliseconds(double v) { return FromUnits(v, TicksPerMillisecond); }

Result<TimeSpan> TimeSpan::Add(TimeSpan o) const {
  int64_t r;
  // The builtin returns true when the exact sum does not fit in r.
  if (__builtin_add_overflow(ticks_, o.ticks_, &r)) return Error{"TimeSpan: sum too long"};
  return TimeSpan(r);
}

Result<TimeSpan> TimeSpan::Subtract(TimeSpan o) const {
  int64_t r;
  if (__builtin_sub_overflow(ticks_, o.ticks_, &r)) return Error{"TimeSpan: difference too long"};
  return TimeSpan(r);
}

Result<TimeSpan> TimeSpan::Negate() const {
  if (ticks_ == INT64_MIN) return Error{"TimeSpan: MinValue cannot be negated"};
  return TimeSpan(-ticks_);
}

Result<TimeSpan> TimeSpan::Duration() const {
  if (ticks_ == INT64_MIN) return Error{"TimeSpan: MinValue has no duration"};
  return TimeSpan(ticks_ < 0 ? -ticks_ : ticks_);
}

// One operand is widened before the arithmetic, so the exact result reaches Saturate. Negating
// MinValue() therefore gives MaxValue(), where Negate() answers an error.
TimeSpan operator+(TimeSpan a, TimeSpan b) { return Saturate(static_cast<__int128>(a.ticks_) + b.ticks_); }
TimeSpan operator-(TimeSpan a, TimeSpan b) { return Saturate(static_cast<__int128>(a.ticks_) - b.ticks_); }
TimeSpan operator-(TimeSpan a) { return Saturate(-static_cast<__int128>(a.ticks_)); }

std::string TimeSpan::ToString() const { return FormatConstant(Split(ticks_)); }

Result<std::string> TimeSpan::ToString(std::string_view format) const {
  Parts p = Split(ticks_);
  if (format.empty()) return FormatConstant(p);
  // A single character is looked up as a standard format, so "h" alone is an error and a lone
  // specifier has to be written "%h".
  if (format.size() == 1) {
    switch (format[0]) {
      case 'c':
      case 't':
      case 'T': return FormatConstant(p);
      case 'g': return FormatGeneral(p, false);
      case 'G': return FormatGeneral(p, true);
      default: return Error{"TimeSpan format: unknown standard format '" + std::string(format) + "'"};
    }
  }
  std::string out;
  // The failure is a Result<void>, so its Error is taken out and wrapped again for the string
  // result.
  if (auto r = FormatCustom(p, format, out); !r) return r.error();
  return out;
}

}  // namespace platform
