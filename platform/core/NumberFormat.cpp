/*
 * Turns integers and reals into text by C#-style format strings, and rounds doubles. The layout
 * code works on a Number, decimal digits with a scale and a sign, so rounding acts on decimal
 * digits instead of binary fractions. ParseStandard chooses the route: a letter with an optional
 * precision selects a standard format, and anything else goes to FormatCustom as a pattern.
 * RoundNumber has to run before the fixed and scientific layouts, which simply stop at their
 * precision. Formats that do not apply come back as an Error value. The helpers at the end work on
 * doubles directly.
 */
#include "platform/core/NumberFormat.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>
#include <vector>

namespace platform {
namespace {

// A decimal number: value = 0.d1d2d3... * 10^scale. digits has no leading or
// trailing zeros; empty means zero.
struct Number {
  // 123.45 is "12345" with scale 3, and 0.05 is "5" with scale -1.
  std::string digits;
  int scale = 0;
  bool negative = false;
  bool floating = false;  // a floating-point zero keeps its sign
};

constexpr const char* kPermille = "\xE2\x80\xB0";  // U+2030 in UTF-8

// Parses to_chars' scientific text "d[.ddd]e(+|-)xx" into digits and scale.
void FromScientific(const char* first, const char* last, Number& n) {
  std::string digits;
  const char* p = first;
  for (; p != last && *p != 'e'; ++p) {
    if (*p != '.') digits += *p;
  }
  int exponent = 0;
  // from_chars does not accept a leading plus, so it is stepped over.
  if (p != last) std::from_chars(p + 1 + (p[1] == '+'), last, exponent);
  size_t end = digits.find_last_not_of('0');
  digits.erase(end == std::string::npos ? 0 : end + 1);
  if (digits.empty()) {
    n.digits.clear();
    n.scale = 0;
    return;
  }
  n.digits = std::move(digits);
  // The text has its point after the first digit and Number has it before, hence the one: 1.5e+02
  // gives "15" with scale 3.
  n.scale = exponent + 1;
}

// Every digit of the binary value (a double has at most 767 significant digits).
Number ExactDigits(double v) {
  Number n;
  n.negative = std::signbit(v);
  n.floating = true;
  char buf[1100];
  // 800 digits after the point exceed what any double has, so nothing is rounded here, and the
  // buffer holds them all.
  auto r = std::to_chars(buf, buf + sizeof buf, std::fabs(v), std::chars_format::scientific, 800);
  FromScientific(buf, r.ptr, n);
  return n;
}

template <class F>
Number ShortestDigits(F v) {
  Number n;
  n.negative = std::signbit(v);
  n.floating = true;
  char buf[64];
  auto r = std::to_chars(buf, buf + sizeof buf, std::fabs(v), std::chars_format::scientific);
  FromScientific(buf, r.ptr, n);
  return n;
}

Number IntegerDigits(bool negative, uint64_t magnitude) {
  Number n;
  if (magnitude == 0) return n;
  n.negative = negative;
  n.digits = std::to_string(magnitude);
  // The scale is taken before the trailing zeros go: 1200 becomes "12" with scale 4.
  n.scale = static_cast<int>(n.digits.size());
  size_t end = n.digits.find_last_not_of('0');
  n.digits.erase(end + 1);
  return n;
}

// Keeps the first pos digits, rounding half away from zero on the exact digits.
void RoundNumber(Number& n, int pos) {
  std::string& d = n.digits;
  int count = static_cast<int>(d.size());
  int i = std::min(std::max(pos, 0), count);
  // Rounding up needs a digit at pos. A negative pos means that even the first digit lies below
  // the rounding place, so the number becomes zero; at pos 0 a first digit of 5 or more still
  // rounds up to a single 1.
  if (pos >= 0 && i == pos && i < count && d[i] >= '5') {
    while (i > 0 && d[i - 1] == '9') --i;
    if (i > 0) {
      ++d[i - 1];
    } else {
      // No digit is left to increment, so the carry makes a new leading 1. 9.96 to one decimal
      // keeps "99" of "996", both nines fall away, and "1" with scale 2 is 10.
      ++n.scale;
      d[0] = '1';
      i = 1;
    }
  } else {
    while (i > 0 && d[i - 1] == '0') --i;
  }
  d.resize(i);
  if (i == 0) {
    n.scale = 0;
    // A real that rounds to zero keeps its minus: -0.001 with "F2" gives "-0.00".
    if (!n.floating) n.negative = false;
  }
}

void AppendExponent(std::string& out, int value, char expChar, int minDigits, bool positiveSign) {
  out += expChar;
  if (value < 0) {
    out += '-';
    value = -value;
  } else if (positiveSign) {
    out += '+';
  }
  std::string digits = std::to_string(value);
  if (static_cast<int>(digits.size()) < minDigits) out.append(minDigits - digits.size(), '0');
  out += digits;
}

// "ddd.ddd" with precision fraction digits; groups of three when grouped.
void AppendFixed(std::string& out, const Number& n, int precision, bool grouped) {
  const std::string& d = n.digits;
  size_t cur = 0;
  int digPos = n.scale;
  if (digPos > 0) {
    std::string integer;
    for (int k = 0; k < digPos; ++k) integer += cur < d.size() ? d[cur++] : '0';
    if (grouped) {
      for (size_t k = 0; k < integer.size(); ++k) {
        // A comma goes in when the digits still to write are a multiple of three: in 1234567 that
        // is before index 1 and index 4.
        if (k > 0 && (integer.size() - k) % 3 == 0) out += ',';
        out += integer[k];
      }
    } else {
      out += integer;
    }
  } else {
    out += '0';
  }
  if (precision > 0) {
    out += '.';
    if (digPos < 0) {
      // A negative scale stands for zeros right after the point: 0.05 has scale -1, so one zero
      // precedes the 5. The minimum stops them at the requested precision.
      int zeros = std::min(-digPos, precision);
      out.append(zeros, '0');
      precision -= zeros;
    }
    for (; precision > 0; --precision) out += cur < d.size() ? d[cur++] : '0';
  }
}

void AppendScientific(std::string& out, const Number& n, int precision, char expChar) {
  const std::string& d = n.digits;
  size_t cur = 0;
  out += cur < d.size() ? d[cur++] : '0';
  if (precision > 0) {
    out += '.';
    for (; precision > 0; --precision) out += cur < d.size() ? d[cur++] : '0';
  }
  // One digit stands before the point, so the exponent is one less than the scale. Zero has no
  // leading digit to count from and shows E+000.
  AppendExponent(out, d.empty() ? 0 : n.scale - 1, expChar, 3, true);
}

void AppendGeneral(std::string& out, const Number& n, int maxDigits, char expChar) {
  const std::string& d = n.digits;
  size_t cur = 0;
  int digPos = n.scale;
  bool scientific = false;
  // Small values stay in plain notation down to 0.0001, which has scale -3; 0.00001 has scale -4
  // and becomes 1E-05. Digits are never cut here, as maxDigits only decides the notation.
  if (digPos > maxDigits || digPos < -3) {
    digPos = 1;
    scientific = true;
  }
  if (digPos > 0) {
    for (; digPos > 0; --digPos) out += cur < d.size() ? d[cur++] : '0';
  } else {
    out += '0';
  }
  if (cur < d.size() || digPos < 0) {
    out += '.';
    for (; digPos < 0; ++digPos) out += '0';
    while (cur < d.size()) out += d[cur++];
  }
  if (scientific) AppendExponent(out, n.scale - 1, expChar, 2, true);
}

struct Standard {
  char letter;
  int precision;  // -1 when absent
};

// A letter followed by at most nine digits is a standard format; anything
// else is a custom pattern.
std::optional<Standard> ParseStandard(std::string_view f) {
  if (f.empty()) return Standard{'G', -1};
  char c = f[0];
  // The length limit keeps the precision below 10^9, so the sum below fits an int.
  if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')) || f.size() > 10) return std::nullopt;
  int precision = 0;
  for (size_t i = 1; i < f.size(); ++i) {
    if (f[i] < '0' || f[i] > '9') return std::nullopt;
    precision = precision * 10 + (f[i] - '0');
  }
  return Standard{c, f.size() > 1 ? precision : -1};
}

char Upper(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 32) : c; }

// E, F, G (with a precision), N and P on exact digits.
Result<std::string> FormatStandard(Number n, Standard s) {
  std::string out;
  char letter = Upper(s.letter);
  switch (letter) {
    case 'F':
    case 'N': {
      int precision = s.precision < 0 ? 2 : s.precision;
      // The position counts from the first digit, so the integer digits are added: 12.345 with two
      // decimals keeps four digits.
      RoundNumber(n, n.scale + precision);
      if (n.negative) out += '-';
      AppendFixed(out, n, precision, letter == 'N');
      return out;
    }
    case 'P': {
      int precision = s.precision < 0 ? 2 : s.precision;
      // Raising the scale multiplies by 100 with no arithmetic error. It comes before the rounding
      // so that the decimals count on the percentage: 0.1234 gives "12.34 %".
      n.scale += 2;
      RoundNumber(n, n.scale + precision);
      if (n.negative) out += '-';
      AppendFixed(out, n, precision, true);
      out += " %";
      return out;
    }
    case 'E': {
      int precision = s.precision < 0 ? 6 : s.precision;
      RoundNumber(n, precision + 1);
      if (n.negative) out += '-';
      AppendScientific(out, n, precision, s.letter);
      return out;
    }
    case 'G':
      // Precision counts significant digits here and is at least 1, because both callers handle
      // "G" without a positive precision themselves.
      RoundNumber(n, s.precision);
      if (n.negative) out += '-';
      AppendGeneral(out, n, s.precision, s.letter == 'G' ? 'E' : 'e');
      return out;
    case 'C': return Error{"number format: currency is not supported"};
    default: return Error{std::string("number format: unknown format '") + s.letter + "'"};
  }
}

// Position just after section `section` (0, 1, 2) of a ';'-separated custom
// pattern, or 0 (the first section) when that section is absent or empty.
size_t FindSection(std::string_view f, int section) {
  if (section == 0) return 0;
  size_t src = 0;
  while (src < f.size()) {
    char ch = f[src++];
    switch (ch) {
      // A ';' inside quotes or after a backslash is text and does not end a section.
      case '\'':
      case '"':
        while (src < f.size() && f[src++] != ch) {}
        break;
      case '\\':
        if (src < f.size()) ++src;
        break;
      case ';':
        if (--section != 0) break;
        // In "0;(0)" section 1 starts at index 2, while section 2 is absent and gives 0.
        if (src < f.size() && f[src] != ';') return src;
        return 0;
      default: break;
    }
  }
  return 0;
}

// i must not exceed f.size(), or substr throws; the callers pass the index of a character just
// read.
bool IsPermille(std::string_view f, size_t i) { return f.substr(i, 3) == kPermille; }

// The C# custom numeric format: 0 # . , % ‰ E+0 e-0 ; '...' "..." \x.
std::string FormatCustom(Number n, std::string_view f) {
  size_t section = FindSection(f, n.digits.empty() ? 2 : n.negative ? 1 : 0);
  int digitCount, decimalPos, firstDigit, lastDigit, thousandPos, thousandCount, scaleAdjust;
  bool scientific, thousandSeps;
  // Scans the chosen section, then rounds to what it can show. If that leaves zero and the pattern
  // has a section for zero, the scan runs again there: 0.001 with "0.0;-0.0;zero" ends as "zero".
  // The second pass has no digits left to round, so the loop ends.
  for (;;) {
    digitCount = 0;
    decimalPos = -1;
    firstDigit = 0x7FFFFFFF;
    lastDigit = 0;
    scientific = false;
    thousandPos = -1;
    thousandCount = 0;
    thousandSeps = false;
    scaleAdjust = 0;
    size_t src = section;
    while (src < f.size() && f[src] != ';') {
      char ch = f[src++];
      switch (ch) {
        case '#': ++digitCount; break;
        case '0':
          // firstDigit and lastDigit mark the span from the first '0' to the last, counted in
          // placeholders: "#0.0#" gives 1 and 3, with decimalPos 2 and digitCount 4.
          if (firstDigit == 0x7FFFFFFF) firstDigit = digitCount;
          ++digitCount;
          lastDigit = digitCount;
          break;
        case '.':
          if (decimalPos < 0) decimalPos = digitCount;
          break;
        case ',':
          // A comma's meaning depends on what follows. Commas directly before the point divide by
          // 1000 each, so "0,," divides by a million, while a comma with placeholders after it
          // asks for grouping. A second run of commas shows that the first one was for grouping.
          if (digitCount > 0 && decimalPos < 0) {
            if (thousandPos >= 0) {
              if (thousandPos == digitCount) {
                ++thousandCount;
                break;
              }
              thousandSeps = true;
            }
            thousandPos = digitCount;
            thousandCount = 1;
          }
          break;
        case '%': scaleAdjust += 2; break;
        case '\'':
        case '"':
          while (src < f.size() && f[src++] != ch) {}
          break;
        case '\\':
          if (src < f.size()) ++src;
          break;
        case 'E':
        case 'e':
          // An E is an exponent only when a zero follows, directly or after a sign; otherwise it
          // is plain text.
          if ((src < f.size() && f[src] == '0') ||
              (src + 1 < f.size() && (f[src] == '+' || f[src] == '-') && f[src + 1] == '0')) {
            while (++src < f.size() && f[src] == '0') {}
            scientific = true;
          }
          break;
        default:
          if (IsPermille(f, src - 1)) {
            scaleAdjust += 3;
            // ch was the first of the sign's three bytes.
            src += 2;
          }
          break;
      }
    }
    if (decimalPos < 0) decimalPos = digitCount;
    if (thousandPos >= 0) {
      if (thousandPos == decimalPos)
        scaleAdjust -= thousandCount * 3;  // "0," divides by 1000
      else
        thousandSeps = true;
    }
    if (!n.digits.empty()) {
      n.scale += scaleAdjust;
      // An exponent pattern keeps one digit per placeholder. Otherwise it is the integer digits
      // plus the decimal places: 12.345 with "0.0" keeps 2 + 2 - 1 = 3.
      int pos = scientific ? digitCount : n.scale + digitCount - decimalPos;
      RoundNumber(n, pos);
      if (n.digits.empty()) {
        size_t zero = FindSection(f, 2);
        if (zero != section) {
          section = zero;
          continue;
        }
      }
    } else {
      if (!n.floating) n.negative = false;
      n.scale = 0;
    }
    break;
  }

  // From here on both are counted from the point: the integer digits that must show, and minus the
  // decimals that must show. "#0.0#" gives 1 and -1.
  firstDigit = firstDigit < decimalPos ? decimalPos - firstDigit : 0;
  lastDigit = lastDigit > decimalPos ? decimalPos - lastDigit : 0;
  int digPos, adjust;
  if (scientific) {
    digPos = decimalPos;
    adjust = 0;
  } else {
    // digPos is the integer position about to be written. adjust compares the value with the
    // pattern: 1234 with "00" gives 2 surplus digits, and 5 with "000" gives -2, two placeholders
    // without a digit.
    digPos = n.scale > decimalPos ? n.scale : decimalPos;
    adjust = n.scale - decimalPos;
  }

  // Digit positions (counted from the decimal point) that take a separator after them.
  std::vector<int> separators;
  if (thousandSeps) {
    // Placeholders that the value does not reach are taken off, so 5 with "#,###" counts one digit
    // and gets no separator. 1234567 gets separators at 3 and 6.
    int totalDigits = digPos + (adjust < 0 ? adjust : 0);
    int numDigits = std::max(firstDigit, totalDigits);
    for (int at = 3; numDigits > at; at += 3) separators.push_back(at);
  }
  int sepIndex = static_cast<int>(separators.size()) - 1;
  auto maybeSeparator = [&](std::string& out) {
    // digPos must still be the position of the digit just written, so callers decrement it after
    // this call.
    if (sepIndex >= 0 && digPos > 1 && digPos == separators[sepIndex] + 1) {
      out += ',';
      --sepIndex;
    }
  };

  const std::string& d = n.digits;
  size_t cur = 0;
  std::string out;
  bool decimalWritten = false;
  size_t src = section;
  while (src < f.size() && f[src] != ';') {
    char ch = f[src++];
    // Surplus digits wait for the first placeholder or point, so that literal text before it stays
    // in front.
    if (adjust > 0 && (ch == '#' || ch == '0' || ch == '.')) {
      // Integer digits beyond what the pattern shows still print.
      while (adjust > 0) {
        out += cur < d.size() ? d[cur++] : '0';
        maybeSeparator(out);
        --digPos;
        --adjust;
      }
    }
    switch (ch) {
      case '#':
      case '0': {
        char c;
        // The value has no digit this far left. 0.05 with "0.00" starts at adjust -2: the first
        // two placeholders print 0 and the third takes the 5.
        if (adjust < 0) {
          ++adjust;
          c = digPos <= firstDigit ? '0' : '\0';
        } else {
          // Once the digits run out, zeros fill up to the last '0' and any '#' after it prints
          // nothing.
          c = cur < d.size() ? d[cur++] : digPos > lastDigit ? '0' : '\0';
        }
        if (c != '\0') {
          out += c;
          maybeSeparator(out);
        }
        --digPos;
        break;
      }
      case '.':
        if (digPos != 0 || decimalWritten) break;  // repeated points are not echoed
        // The point shows only if a '0' follows it or digits remain for a '#', so 5 with "0.##"
        // gives "5".
        if (lastDigit < 0 || (decimalPos < digitCount && cur < d.size())) {
          out += '.';
          decimalWritten = true;
        }
        break;
      case '%': out += '%'; break;
      case ',': break;
      case '\'':
      case '"':
        while (src < f.size() && f[src] != ch) out += f[src++];
        if (src < f.size()) ++src;
        break;
      case '\\':
        if (src < f.size()) out += f[src++];
        break;
      case 'E':
      case 'e': {
        // Without an exponent to write, the letter, its sign and its zeros are copied as text.
        // This also holds for a second E, as the flag is cleared after the first.
        if (!scientific) {
          out += ch;
          if (src < f.size() && (f[src] == '+' || f[src] == '-')) out += f[src++];
          while (src < f.size() && f[src] == '0') out += f[src++];
          break;
        }
        bool positiveSign = false;
        int minDigits = 0;
        if (src < f.size() && f[src] == '0') {
          ++minDigits;
        } else if (src + 1 < f.size() && f[src] == '+' && f[src + 1] == '0') {
          positiveSign = true;
        } else if (src + 1 < f.size() && f[src] == '-' && f[src + 1] == '0') {
        } else {
          out += ch;
          break;
        }
        while (++src < f.size() && f[src] == '0') ++minDigits;
        minDigits = std::min(minDigits, 10);
        // The exponent makes up for the digits written before the point: 1234 with "0.00E+0" has
        // scale 4 and decimalPos 1, giving "1.23E+3".
        AppendExponent(out, d.empty() ? 0 : n.scale - decimalPos, ch, minDigits, positiveSign);
        scientific = false;
        break;
      }
      default:
        if (IsPermille(f, src - 1)) {
          out += kPermille;
          src += 2;
        } else {
          out += ch;
        }
        break;
    }
  }
  // The first section writes a minus only when it stands in for a missing
  // negative section; with one, a negative that rounds to zero (or a negative
  // zero) is shown as the first section's plain zero.
  if (n.negative && section == 0 && FindSection(f, 1) == 0 && !out.empty()) out.insert(out.begin(), '-');
  return out;
}

template <class F>
Result<std::string> FormatFloating(F value, std::string_view format) {
  std::optional<Standard> s = ParseStandard(format);
  if (s) {
    // The letter is checked before the value, so an unsupported one is an error even for NaN and
    // the infinities.
    switch (Upper(s->letter)) {
      case 'E':
      case 'F':
      case 'G':
      case 'N':
      case 'P':
      case 'R': break;
      case 'C': return Error{"number format: currency is not supported"};
      default: return Error{"number format: '" + std::string(format) + "' does not apply to reals"};
    }
  }
  if (std::isnan(value)) return std::string("NaN");
  if (std::isinf(value)) return std::string(value < 0 ? "-Infinity" : "Infinity");
  if (!s) {
    // Custom patterns see the value cut to 15 significant digits (7 for a
    // float) first, as the runtime the game was written for does: 1.005
    // with "0.00" gives "1.01".
    Number n = ExactDigits(static_cast<double>(value));
    RoundNumber(n, std::is_same_v<F, float> ? 7 : 15);
    return FormatCustom(std::move(n), format);
  }
  char letter = Upper(s->letter);
  if (letter == 'R' || (letter == 'G' && s->precision <= 0)) {
    Number n = ShortestDigits(value);
    constexpr int kRoundTripDigits = std::is_same_v<F, float> ? 9 : 17;
    // Sets where scientific notation begins: for doubles 1e16 still prints in full and 1e17
    // becomes "1E+17".
    int maxDigits = std::max(static_cast<int>(n.digits.size()), kRoundTripDigits);
    std::string out = n.negative ? "-" : "";
    AppendGeneral(out, n, maxDigits, s->letter == 'g' || s->letter == 'r' ? 'e' : 'E');
    return out;
  }
  // The exact digits make this the only rounding; starting from the shortest text would round
  // twice.
  return FormatStandard(ExactDigits(static_cast<double>(value)), *s);
}

char HexDigit(unsigned v, bool upper) { return static_cast<char>(v < 10 ? '0' + v : (upper ? 'A' : 'a') + v - 10); }

}  // namespace

namespace detail {

// The decimal formats use negative and magnitude; only hexadecimal uses bits and width.
Result<std::string> FormatInteger(bool negative, uint64_t magnitude, uint64_t bits, int width,
                                  std::string_view format) {
  std::optional<Standard> s = ParseStandard(format);
  Number n = IntegerDigits(negative, magnitude);
  if (!s) return FormatCustom(std::move(n), format);
  int precision = std::max(s->precision, 0);
  switch (Upper(s->letter)) {
    case 'G':
      if (s->precision > 0) return FormatStandard(std::move(n), *s);
      [[fallthrough]];
    case 'R':  // round-trip text of an integer is its plain digits
      if (Upper(s->letter) == 'R') precision = 0;
      [[fallthrough]];
    case 'D': {
      std::string digits = std::to_string(magnitude);
      std::string out = negative ? "-" : "";
      // The sign is not counted in the padding: -5 with "D3" gives "-005".
      if (static_cast<int>(digits.size()) < precision) out.append(precision - digits.size(), '0');
      return out + digits;
    }
    case 'X': {
      // Drops bits above the type's width, so all-ones bits with width 32 print as FFFFFFFF. Width
      // 64 skips the mask because shifting by 64 is undefined.
      if (width < 64) bits &= (uint64_t{1} << width) - 1;
      std::string hex;
      // Runs at least once so that zero prints a digit.
      do {
        hex.insert(hex.begin(), HexDigit(static_cast<unsigned>(bits & 0xF), s->letter == 'X'));
        bits >>= 4;
      } while (bits != 0);
      if (static_cast<int>(hex.size()) < precision) hex.insert(0, precision - hex.size(), '0');
      return hex;
    }
    default: return FormatStandard(std::move(n), *s);
  }
}

}  // namespace detail

// "R" is accepted for every value, so there is always a result to take.
std::string ToString(double value) { return FormatFloating(value, "R").value(); }
std::string ToString(float value) { return FormatFloating(value, "R").value(); }
Result<std::string> ToString(double value, std::string_view format) { return FormatFloating(value, format); }
Result<std::string> ToString(float value, std::string_view format) { return FormatFloating(value, format); }

namespace {
constexpr double kPow10[16] = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
constexpr double kRoundLimit = 1e16;  // above this every double is already whole at 15 digits
}  // namespace

double RoundHalfToEven(double value, int digits) {
  digits = std::clamp(digits, 0, 15);
  // Written as a negated less-than so that NaN, which fails every comparison, is returned here
  // too.
  if (!(std::fabs(value) < kRoundLimit)) return value;
  double p = kPow10[digits];
  // nearbyint rounds ties to even in the default rounding mode.
  return std::nearbyint(value * p) / p;
}

double RoundAwayFromZero(double value, int digits) {
  digits = std::clamp(digits, 0, 15);
  if (!(std::fabs(value) < kRoundLimit)) return value;
  double p = kPow10[digits];
  double whole;
  double fraction = std::modf(value * p, &whole);
  // The fraction carries the sign of the value: -2.5 splits into -2 and -0.5 and moves to -3.
  if (std::fabs(fraction) >= 0.5) whole += fraction < 0 ? -1.0 : 1.0;
  return whole / p;
}

// Goes through the shortest decimal text, so 0.1f becomes the double nearest to 0.1, where a plain
// cast would keep the float's binary error.
double FloatToDouble(float value) {
  if (!std::isfinite(value)) return static_cast<double>(value);
  char buf[64];
  auto r = std::to_chars(buf, buf + sizeof buf, value);
  double d = 0;
  std::from_chars(buf, r.ptr, d);
  return d;
}

}  // namespace platform
