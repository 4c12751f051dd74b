/*
 * Turns text into integers, reals and bools, with std::nullopt for every rejected input. Each
 * parser trims first, and the numeric ones then strip one sign themselves, so std::from_chars only
 * has to read an unsigned body. Integers share one uint64_t magnitude that is range-checked per
 * target type. Reals are checked against the accepted grammar before conversion and get their sign
 * back last.
 */
#include "platform/core/NumberParse.h"

#include <charconv>
#include <limits>

namespace platform {
namespace {

bool IsWhite(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

std::string_view Trim(std::string_view s) {
  while (!s.empty() && IsWhite(s.front())) s.remove_prefix(1);
  while (!s.empty() && IsWhite(s.back())) s.remove_suffix(1);
  return s;
}

// Strips one leading sign; true when it was '-'.
bool TakeSign(std::string_view& s) {
  if (s.empty() || (s[0] != '+' && s[0] != '-')) return false;
  bool negative = s[0] == '-';
  s.remove_prefix(1);
  return negative;
}

struct Magnitude {
  bool negative;
  uint64_t value;
};

std::optional<Magnitude> ParseMagnitude(std::string_view text) {
  std::string_view s = Trim(text);
  bool negative = TakeSign(s);
  // A digit must follow the sign directly, which rejects a bare "-", "+-5" and "- 5".
  if (s.empty() || s[0] < '0' || s[0] > '9') return std::nullopt;
  uint64_t v = 0;
  auto r = std::from_chars(s.data(), s.data() + s.size(), v);
  // The whole rest must be consumed, so "12a" and "1,000" fail, as does a value above 2^64 - 1.
  if (r.ec != std::errc() || r.ptr != s.data() + s.size()) return std::nullopt;
  return Magnitude{negative, v};
}

template <class T>
std::optional<T> ParseSigned(std::string_view text) {
  auto m = ParseMagnitude(text);
  if (!m) return std::nullopt;
  constexpr uint64_t kMax = static_cast<uint64_t>(std::numeric_limits<T>::max());
  // "-0" has to skip this branch, because value - 1 would wrap around on an unsigned zero.
  if (m->negative && m->value != 0) {
    if (m->value > kMax + 1) return std::nullopt;
    // -(v - 1) - 1 stays in range for v == kMax + 1 (the type's minimum).
    return static_cast<T>(-static_cast<int64_t>(m->value - 1) - 1);
  }
  if (m->value > kMax) return std::nullopt;
  return static_cast<T>(m->value);
}

template <class T>
std::optional<T> ParseUnsigned(std::string_view text) {
  auto m = ParseMagnitude(text);
  // Compared before narrowing, so "256" as a byte is refused instead of being cut to 0.
  if (!m || m->value > std::numeric_limits<T>::max()) return std::nullopt;
  if (m->negative && m->value != 0) return std::nullopt;
  return static_cast<T>(m->value);
}

// Folds ASCII letters only, independent of the locale.
bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    char x = a[i], y = b[i];
    if (x >= 'A' && x <= 'Z') x = static_cast<char>(x + 32);
    if (y >= 'A' && y <= 'Z') y = static_cast<char>(y + 32);
    if (x != y) return false;
  }
  return true;
}

template <class F>
std::optional<F> ParseReal(std::string_view text) {
  std::string_view s = Trim(text);
  bool negative = TakeSign(s);
  if (EqualsIgnoreCase(s, "Infinity"))
    return negative ? -std::numeric_limits<F>::infinity() : std::numeric_limits<F>::infinity();
  // A sign before "NaN" is accepted and dropped.
  if (EqualsIgnoreCase(s, "NaN")) return std::numeric_limits<F>::quiet_NaN();

  // Validate "digits[.digits][(e|E)[sign]digits]" ourselves: from_chars also
  // takes "inf", "nan" and hex, which C# does not.
  size_t i = 0, mantissaDigits = 0;
  // Becomes 1 for "1", 3 for "250", 0 for "0.5" and -2 for "0.001"; leading integer zeros do not
  // count.
  int64_t order = 0;  // decimal exponent of the leading digit, for out-of-range answers
  bool seenNonZero = false;
  while (i < s.size() && s[i] >= '0' && s[i] <= '9') {
    if (s[i] != '0') seenNonZero = true;
    if (seenNonZero) ++order;
    ++i;
    ++mantissaDigits;
  }
  if (i < s.size() && s[i] == '.') {
    ++i;
    while (i < s.size() && s[i] >= '0' && s[i] <= '9') {
      if (!seenNonZero) {
        if (s[i] != '0')
          seenNonZero = true;
        else
          --order;
      }
      ++i;
      ++mantissaDigits;
    }
  }
  if (mantissaDigits == 0) return std::nullopt;
  if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
    ++i;
    bool expNegative = false;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) expNegative = s[i++] == '-';
    size_t start = i;
    int64_t exponent = 0;
    while (i < s.size() && s[i] >= '0' && s[i] <= '9') {
      // Growth stops below 10^10, so int64_t cannot overflow; surplus digits are still consumed to
      // keep the syntax check going.
      if (exponent < 1'000'000'000) exponent = exponent * 10 + (s[i] - '0');
      ++i;
    }
    // An exponent mark needs at least one digit, so "1e" and "1e+" fail.
    if (i == start) return std::nullopt;
    order += expNegative ? -exponent : exponent;
  }
  if (i != s.size()) return std::nullopt;

  F value{};
  auto r = std::from_chars(s.data(), s.data() + s.size(), value, std::chars_format::general);
  // from_chars reports overflow and underflow with the same code and leaves value unset, so order
  // decides: "1e400" has order 401 and gives infinity, "1e-400" has -399 and gives zero.
  if (r.ec == std::errc::result_out_of_range) {
    value = order > 0 ? std::numeric_limits<F>::infinity() : F{0};
  } else if (r.ec != std::errc() || r.ptr != s.data() + s.size()) {
    return std::nullopt;
  }
  // Negating last also covers the edge results: "-0" gives -0.0 and "-1e400" gives negative
  // infinity.
  return negative ? -value : value;
}

}  // namespace

std::optional<int32_t> ParseInt32(std::string_view t) { return ParseSigned<int32_t>(t); }
std::optional<int64_t> ParseInt64(std::string_view t) { return ParseSigned<int64_t>(t); }
std::optional<uint64_t> ParseUInt64(std::string_view t) { return ParseUnsigned<uint64_t>(t); }
std::optional<uint8_t> ParseByte(std::string_view t) { return ParseUnsigned<uint8_t>(t); }
std::optional<float> ParseFloat(std::string_view t) { return ParseReal<float>(t); }
std::optional<double> ParseDouble(std::string_view t) { return ParseReal<double>(t); }

std::optional<bool> ParseBool(std::string_view text) {
  std::string_view s = Trim(text);
  if (EqualsIgnoreCase(s, "True")) return true;
  if (EqualsIgnoreCase(s, "False")) return false;
  return std::nullopt;
}

}  // namespace platform
