#include "platform/core/DateTime.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>

namespace platform {
namespace {

constexpr int kDaysToMonth365[13] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334, 365};
constexpr int kDaysToMonth366[13] = {0, 31, 60, 91, 121, 152, 182, 213, 244, 274, 305, 335, 366};
constexpr int64_t kUnixEpochTicks = 621355968000000000;
constexpr int64_t kPow10[] = {1, 10, 100, 1000, 10000, 100000, 1000000, 10000000};

constexpr const char* kMonthNames[12] = {"January", "February", "March",     "April",   "May",      "June",
                                         "July",    "August",   "September", "October", "November", "December"};
constexpr const char* kDayNames[7] = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};

bool Leap(int year) { return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0); }

// Days from 0001-01-01 to the date; the caller has range-checked it.
int64_t DaysFromDate(int year, int month, int day) {
  const int* toMonth = Leap(year) ? kDaysToMonth366 : kDaysToMonth365;
  int64_t y = year - 1;
  return y * 365 + y / 4 - y / 100 + y / 400 + toMonth[month - 1] + day - 1;
}

struct Ymd {
  int year, month, day, dayOfYear;
};

Ymd DateFromTicks(int64_t ticks) {
  int64_t n = ticks / TimeSpan::TicksPerDay;
  int64_t y400 = n / 146097;
  n -= y400 * 146097;
  int64_t y100 = n / 36524;
  if (y100 == 4) y100 = 3;
  n -= y100 * 36524;
  int64_t y4 = n / 1461;
  n -= y4 * 1461;
  int64_t y1 = n / 365;
  if (y1 == 4) y1 = 3;
  n -= y1 * 365;
  Ymd r{};
  r.year = static_cast<int>(y400 * 400 + y100 * 100 + y4 * 4 + y1 + 1);
  r.dayOfYear = static_cast<int>(n) + 1;
  const int* toMonth = Leap(r.year) ? kDaysToMonth366 : kDaysToMonth365;
  int m = static_cast<int>(n >> 5) + 1;
  while (n >= toMonth[m]) ++m;
  r.month = m;
  r.day = static_cast<int>(n) - toMonth[m - 1] + 1;
  return r;
}

int64_t ClampTicks(__int128 t) {
  if (t < 0) return 0;
  if (t > DateTime::MaxTicks) return DateTime::MaxTicks;
  return static_cast<int64_t>(t);
}

void AppendDigits(std::string& out, int64_t value, int minDigits) {
  std::string digits = std::to_string(value);
  if (static_cast<int>(digits.size()) < minDigits) out.append(minDigits - digits.size(), '0');
  out += digits;
}

void AppendOffset(std::string& out, TimeSpan offset) {
  int64_t minutes = offset.Ticks() / TimeSpan::TicksPerMinute;
  out += minutes < 0 ? '-' : '+';
  if (minutes < 0) minutes = -minutes;
  AppendDigits(out, minutes / 60, 2);
  out += ':';
  AppendDigits(out, minutes % 60, 2);
}

size_t RepeatCount(std::string_view f, size_t i) {
  size_t n = 1;
  while (i + n < f.size() && f[i + n] == f[i]) ++n;
  return n;
}

Result<void> FormatCustom(const DateTime& dt, std::string_view f, std::string& out) {
  Ymd ymd = DateFromTicks(dt.Ticks());
  size_t i = 0;
  while (i < f.size()) {
    char ch = f[i];
    size_t len = 1;
    switch (ch) {
      case 'g':
        len = RepeatCount(f, i);
        out += "A.D.";
        break;
      case 'h': {
        len = RepeatCount(f, i);
        int h = dt.Hour() % 12;
        AppendDigits(out, h == 0 ? 12 : h, static_cast<int>(std::min<size_t>(len, 2)));
        break;
      }
      case 'H':
      case 'm':
      case 's': {
        len = RepeatCount(f, i);
        int v = ch == 'H' ? dt.Hour() : ch == 'm' ? dt.Minute() : dt.Second();
        AppendDigits(out, v, static_cast<int>(std::min<size_t>(len, 2)));
        break;
      }
      case 'f':
      case 'F': {
        len = RepeatCount(f, i);
        if (len > 7) return Error{std::string("DateTime format: too many '") + ch + "'"};
        int64_t v = dt.Ticks() % TimeSpan::TicksPerSecond / kPow10[7 - len];
        int digits = static_cast<int>(len);
        if (ch == 'F') {
          while (digits > 0 && v % 10 == 0) {
            v /= 10;
            --digits;
          }
          if (digits == 0) {
            // An empty "F" fraction takes its leading '.' with it, like C#.
            if (!out.empty() && out.back() == '.') out.pop_back();
            break;
          }
        }
        AppendDigits(out, v, digits);
        break;
      }
      case 't':
        len = RepeatCount(f, i);
        out += dt.Hour() < 12 ? (len == 1 ? "A" : "AM") : (len == 1 ? "P" : "PM");
        break;
      case 'd':
        len = RepeatCount(f, i);
        if (len <= 2)
          AppendDigits(out, ymd.day, static_cast<int>(len));
        else if (len == 3)
          out.append(kDayNames[static_cast<int>(dt.DayOfWeek())], 3);
        else
          out += kDayNames[static_cast<int>(dt.DayOfWeek())];
        break;
      case 'M':
        len = RepeatCount(f, i);
        if (len <= 2)
          AppendDigits(out, ymd.month, static_cast<int>(len));
        else if (len == 3)
          out.append(kMonthNames[ymd.month - 1], 3);
        else
          out += kMonthNames[ymd.month - 1];
        break;
      case 'y':
        len = RepeatCount(f, i);
        AppendDigits(out, len <= 2 ? ymd.year % 100 : ymd.year, static_cast<int>(len));
        break;
      case 'K':
        if (dt.Kind() == DateTimeKind::Utc)
          out += 'Z';
        else if (dt.Kind() == DateTimeKind::Local)
          AppendOffset(out, SystemUtcOffset());
        break;
      case 'z': return Error{"DateTime format: 'z' offsets are not supported (use K)"};
      case ':':
      case '/':
        out += ch;  // invariant separators
        break;
      case '\'':
      case '"': {
        size_t j = i + 1;
        bool closed = false;
        while (j < f.size()) {
          char c = f[j++];
          if (c == ch) {
            closed = true;
            break;
          }
          if (c == '\\') {
            if (j >= f.size()) return Error{"DateTime format: trailing '\\'"};
            c = f[j++];
          }
          out += c;
        }
        if (!closed) return Error{"DateTime format: unterminated quote"};
        len = j - i;
        break;
      }
      case '%':
        if (i + 1 >= f.size() || f[i + 1] == '%') return Error{"DateTime format: bad '%'"};
        if (auto r = FormatCustom(dt, f.substr(i + 1, 1), out); !r) return r;
        len = 2;
        break;
      case '\\':
        if (i + 1 >= f.size()) return Error{"DateTime format: trailing '\\'"};
        out += f[i + 1];
        len = 2;
        break;
      default: out += ch; break;
    }
    i += len;
  }
  return Ok();
}

// Cursor over parse input.
struct Reader {
  std::string_view s;
  size_t i = 0;
  bool Done() const { return i >= s.size(); }
  char Peek() const { return Done() ? '\0' : s[i]; }
  bool Eat(char c) {
    if (Peek() != c) return false;
    ++i;
    return true;
  }
  // Reads minDigits..maxDigits decimal digits.
  bool Digits(size_t minDigits, size_t maxDigits, int& value, size_t* count = nullptr) {
    size_t n = 0;
    int v = 0;
    while (n < maxDigits && !Done() && s[i] >= '0' && s[i] <= '9') {
      v = v * 10 + (s[i] - '0');
      ++i;
      ++n;
    }
    if (count) *count = n;
    value = v;
    return n >= minDigits;
  }
};

bool IsSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

// Time part "H:mm[:ss[.f{1,7}]]"; hourDigits is 2 for ISO, 1-2 for the general form.
bool ParseTime(Reader& r, size_t minHourDigits, int& h, int& m, int& s, int64_t& fraction) {
  s = 0;
  fraction = 0;
  if (!r.Digits(minHourDigits, 2, h) || !r.Eat(':') || !r.Digits(2, 2, m)) return false;
  if (r.Eat(':')) {
    if (!r.Digits(2, 2, s)) return false;
    if (r.Eat('.')) {
      int f = 0;
      size_t n = 0;
      if (!r.Digits(1, 7, f, &n)) return false;
      fraction = f * kPow10[7 - n];
    }
  }
  return true;
}

}  // namespace

DateTime::DateTime(int64_t ticks, DateTimeKind kind) : ticks_(ClampTicks(ticks)), kind_(kind) {}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond, DateTimeKind kind)
    : kind_(kind) {
  year = std::clamp(year, 1, 9999);
  month = std::clamp(month, 1, 12);
  day = std::clamp(day, 1, DaysInMonth(year, month));
  int64_t t = DaysFromDate(year, month, day) * TimeSpan::TicksPerDay;
  t += std::clamp(hour, 0, 23) * TimeSpan::TicksPerHour;
  t += std::clamp(minute, 0, 59) * TimeSpan::TicksPerMinute;
  t += std::clamp(second, 0, 59) * TimeSpan::TicksPerSecond;
  t += std::clamp(millisecond, 0, 999) * TimeSpan::TicksPerMillisecond;
  ticks_ = t;
}

Result<DateTime> DateTime::FromTicks(int64_t ticks, DateTimeKind kind) {
  if (ticks < 0 || ticks > MaxTicks) return Error{"DateTime: ticks out of range"};
  return DateTime(Raw{ticks}, kind);
}

Result<DateTime> DateTime::Create(int year, int month, int day, int hour, int minute, int second, int millisecond,
                                  DateTimeKind kind) {
  if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month))
    return Error{"DateTime: year, month or day out of range"};
  if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59)
    return Error{"DateTime: hour, minute or second out of range"};
  if (millisecond < 0 || millisecond > 999) return Error{"DateTime: millisecond out of range"};
  return DateTime(year, month, day, hour, minute, second, millisecond, kind);
}

Result<DateTime> DateTime::Create(int year, int month, int day, int hour, int minute, int second, DateTimeKind kind) {
  return Create(year, month, day, hour, minute, second, 0, kind);
}

bool DateTime::IsLeapYear(int year) { return year >= 1 && year <= 9999 && Leap(year); }

int DateTime::DaysInMonth(int year, int month) {
  if (year < 1 || year > 9999 || month < 1 || month > 12) return 0;
  const int* toMonth = Leap(year) ? kDaysToMonth366 : kDaysToMonth365;
  return toMonth[month] - toMonth[month - 1];
}

int DateTime::Year() const { return DateFromTicks(ticks_).year; }
int DateTime::Month() const { return DateFromTicks(ticks_).month; }
int DateTime::Day() const { return DateFromTicks(ticks_).day; }
int DateTime::DayOfYear() const { return DateFromTicks(ticks_).dayOfYear; }

Result<DateTime> DateTime::AddTicks(int64_t ticks) const {
  __int128 t = static_cast<__int128>(ticks_) + ticks;
  if (t < 0 || t > MaxTicks) return Error{"DateTime: result out of range"};
  return DateTime(Raw{static_cast<int64_t>(t)}, kind_);
}

Result<DateTime> DateTime::Add(TimeSpan span) const { return AddTicks(span.Ticks()); }

Result<DateTime> DateTime::Subtract(TimeSpan span) const {
  __int128 t = static_cast<__int128>(ticks_) - span.Ticks();
  if (t < 0 || t > MaxTicks) return Error{"DateTime: result out of range"};
  return DateTime(Raw{static_cast<int64_t>(t)}, kind_);
}

Result<DateTime> DateTime::AddUnits(double value, int64_t ticksPerUnit) const {
  // Anything beyond the whole range fails, which also keeps the casts defined.
  double maxUnits = static_cast<double>(MaxTicks / ticksPerUnit);
  if (!(std::fabs(value) <= maxUnits)) return Error{"DateTime: value out of range"};
  double whole = std::trunc(value);
  int64_t ticks = static_cast<int64_t>(whole) * ticksPerUnit;
  ticks += static_cast<int64_t>((value - whole) * static_cast<double>(ticksPerUnit));
  return AddTicks(ticks);
}

Result<DateTime> DateTime::AddMilliseconds(double v) const { return AddUnits(v, TimeSpan::TicksPerMillisecond); }
Result<DateTime> DateTime::AddSeconds(double v) const { return AddUnits(v, TimeSpan::TicksPerSecond); }
Result<DateTime> DateTime::AddMinutes(double v) const { return AddUnits(v, TimeSpan::TicksPerMinute); }
Result<DateTime> DateTime::AddHours(double v) const { return AddUnits(v, TimeSpan::TicksPerHour); }
Result<DateTime> DateTime::AddDays(double v) const { return AddUnits(v, TimeSpan::TicksPerDay); }

Result<DateTime> DateTime::AddMonths(int months) const {
  if (months < -120000 || months > 120000) return Error{"DateTime: months out of range"};
  Ymd d = DateFromTicks(ticks_);
  int total = d.year * 12 + (d.month - 1) + months;
  int y = total / 12;
  int m = total % 12 + 1;
  if (total < 0 || y < 1 || y > 9999) return Error{"DateTime: result out of range"};
  int day = std::min(d.day, DaysInMonth(y, m));
  int64_t t = DaysFromDate(y, m, day) * TimeSpan::TicksPerDay + ticks_ % TimeSpan::TicksPerDay;
  return DateTime(Raw{t}, kind_);
}

Result<DateTime> DateTime::AddYears(int years) const {
  if (years < -10000 || years > 10000) return Error{"DateTime: years out of range"};
  return AddMonths(years * 12);
}

DateTime operator+(DateTime d, TimeSpan s) {
  return DateTime(DateTime::Raw{ClampTicks(static_cast<__int128>(d.ticks_) + s.Ticks())}, d.kind_);
}

DateTime operator-(DateTime d, TimeSpan s) {
  return DateTime(DateTime::Raw{ClampTicks(static_cast<__int128>(d.ticks_) - s.Ticks())}, d.kind_);
}

std::string DateTime::ToString() const {
  std::string out;
  (void)FormatCustom(*this, "MM/dd/yyyy HH:mm:ss", out);
  return out;
}

Result<std::string> DateTime::ToString(std::string_view format) const {
  std::string_view pattern = format;
  if (format.empty()) {
    pattern = "MM/dd/yyyy HH:mm:ss";
  } else if (format.size() == 1) {
    switch (format[0]) {
      case 'd': pattern = "MM/dd/yyyy"; break;
      case 'G': pattern = "MM/dd/yyyy HH:mm:ss"; break;
      case 't': pattern = "HH:mm"; break;
      case 'T': pattern = "HH:mm:ss"; break;
      case 'o':
      case 'O': pattern = "yyyy'-'MM'-'dd'T'HH':'mm':'ss'.'fffffffK"; break;
      case 's': pattern = "yyyy'-'MM'-'dd'T'HH':'mm':'ss"; break;
      case 'u': pattern = "yyyy'-'MM'-'dd HH':'mm':'ss'Z'"; break;
      default: return Error{"DateTime format: unknown standard format '" + std::string(format) + "'"};
    }
  }
  std::string out;
  if (auto r = FormatCustom(*this, pattern, out); !r) return r.error();
  return out;
}

Result<DateTime> DateTime::Parse(std::string_view text) {
  while (!text.empty() && IsSpace(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsSpace(text.back())) text.remove_suffix(1);
  Reader r{text};
  const Error bad{"DateTime: cannot parse \"" + std::string(text) + "\""};
  int year = 0, month = 0, day = 0, h = 0, m = 0, s = 0;
  int64_t fraction = 0;
  bool iso = text.size() > 4 && text[4] == '-';
  bool hasZone = false;
  int64_t offsetTicks = 0;
  if (iso) {
    if (!r.Digits(4, 4, year) || !r.Eat('-') || !r.Digits(2, 2, month) || !r.Eat('-') || !r.Digits(2, 2, day))
      return bad;
    if (r.Eat('T') || r.Eat(' ')) {
      if (!ParseTime(r, 2, h, m, s, fraction)) return bad;
    }
    if (r.Eat('Z')) {
      hasZone = true;
    } else if (r.Peek() == '+' || r.Peek() == '-') {
      bool negative = r.Peek() == '-';
      ++r.i;
      int oh = 0, om = 0;
      if (!r.Digits(2, 2, oh)) return bad;
      r.Eat(':');
      if (!r.Digits(2, 2, om) || oh > 14 || om > 59) return bad;
      hasZone = true;
      offsetTicks = (oh * TimeSpan::TicksPerHour + om * TimeSpan::TicksPerMinute) * (negative ? -1 : 1);
    }
  } else {
    if (!r.Digits(1, 2, month) || !r.Eat('/') || !r.Digits(1, 2, day) || !r.Eat('/') || !r.Digits(4, 4, year))
      return bad;
    if (!r.Done()) {
      if (!IsSpace(r.Peek())) return bad;
      while (IsSpace(r.Peek())) ++r.i;
      if (!ParseTime(r, 1, h, m, s, fraction)) return bad;
    }
  }
  if (!r.Done()) return bad;
  auto date = Create(year, month, day, h, m, s, 0, hasZone ? DateTimeKind::Utc : DateTimeKind::Unspecified);
  if (!date) return date.error();
  __int128 t = static_cast<__int128>(date->Ticks()) + fraction - offsetTicks;
  if (t < 0 || t > MaxTicks) return Error{"DateTime: parsed instant out of range"};
  return DateTime(Raw{static_cast<int64_t>(t)}, date->Kind());
}

bool DateTime::TryParse(std::string_view text, DateTime& result) {
  auto r = Parse(text);
  if (!r) return false;
  result = *r;
  return true;
}

DateTime ToLocalTime(DateTime utc, TimeSpan offset) {
  if (utc.Kind() == DateTimeKind::Local) return utc;
  return DateTime(ClampTicks(static_cast<__int128>(utc.Ticks()) + offset.Ticks()), DateTimeKind::Local);
}

DateTime ToUniversalTime(DateTime local, TimeSpan offset) {
  if (local.Kind() == DateTimeKind::Utc) return local;
  return DateTime(ClampTicks(static_cast<__int128>(local.Ticks()) - offset.Ticks()), DateTimeKind::Utc);
}

Result<DateTime> FromUnixTimeMilliseconds(int64_t ms) {
  constexpr int64_t kMin = -kUnixEpochTicks / TimeSpan::TicksPerMillisecond;
  constexpr int64_t kMax =
      DateTime::MaxTicks / TimeSpan::TicksPerMillisecond - kUnixEpochTicks / TimeSpan::TicksPerMillisecond;
  if (ms < kMin || ms > kMax) return Error{"DateTime: unix milliseconds out of range"};
  return DateTime::FromTicks(ms * TimeSpan::TicksPerMillisecond + kUnixEpochTicks, DateTimeKind::Utc);
}

int64_t ToUnixTimeMilliseconds(DateTime utc) {
  return utc.Ticks() / TimeSpan::TicksPerMillisecond - kUnixEpochTicks / TimeSpan::TicksPerMillisecond;
}

DateTime SystemUtcNow() {
  auto since = std::chrono::system_clock::now().time_since_epoch();
  int64_t ticks = std::chrono::duration_cast<std::chrono::nanoseconds>(since).count() / 100;
  return DateTime(ticks + kUnixEpochTicks, DateTimeKind::Utc);
}

TimeSpan SystemUtcOffset() {
  std::time_t now = std::time(nullptr);
  std::tm local{};
  if (localtime_r(&now, &local) == nullptr) return TimeSpan::Zero();
  return TimeSpan(static_cast<int64_t>(local.tm_gmtoff) * TimeSpan::TicksPerSecond);
}

}  // namespace platform
