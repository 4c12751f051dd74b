/*
 * Represents numbers beyond the range of double as a mantissa times a power of 1000, the power
 * being the unit that text shows as letters. Setters just mark the number dirty, and v() and u()
 * normalise it on demand, so code that reads _value and _unit directly has to refresh first.
 * Arithmetic combines normalised mantissas and units separately and leaves the constructor to
 * normalise the result. Text output starts from the mantissa's digits and then shifts the point or
 * appends the unit letters.
 */
#include "framework/utilities/BigNum.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "framework/utilities/BigNumSetting.h"
#include "platform/core/Json.h"
#include "platform/core/NumberFormat.h"
#include "platform/core/NumberParse.h"

namespace Zindle {

namespace {

// Shared tolerance: mantissas this close to zero count as zero, Equals accepts differences of this
// size, and CutDecimalPoint adds it before truncating.
constexpr double kZero = 0.00001;
constexpr char kDefaultWords[] = "abcdefghijklmnopqrstuvwxyz";

// The alphabet in use; an empty one (a broken asset) falls back to a..z, since
// no unit can be written in base 0.
std::string_view Words() {
  const BigNumSetting* setting = BigNumSetting::Instance();
  if (setting == nullptr || setting->words.empty()) return kDefaultWords;
  return setting->words;
}

const BigNumSetting& Setting() {
  const BigNumSetting* setting = BigNumSetting::Instance();
  return setting != nullptr ? *setting : BigNumSetting::Defaults();
}

// The operators read the raw fields, so they work on a refreshed copy.
BigNum Normalised(const BigNum& n) {
  BigNum copy = n;
  copy.Refresh();
  return copy;
}

}  // namespace

// --- construction and access ----------------------------------------------

BigNum::BigNum(double value) : _value(value) { Normalize(); }
BigNum::BigNum(float value) : BigNum(platform::FloatToDouble(value)) {}
BigNum::BigNum(double value, std::uint32_t unit) : _value(value), _unit(unit) { Normalize(); }
BigNum::BigNum(double value, std::string_view unitStr) : BigNum(value, ParseUnit(unitStr)) {}

double BigNum::v() const {
  Refresh();
  return _value;
}
void BigNum::SetV(double value) {
  _value = value;
  // Normalising is put off so that SetV and SetU can be called as a pair. SetV(5000) then SetU(2)
  // becomes 5 at unit 3; normalising in between would turn 5000 into 5 first and end at 5, unit 2.
  _dirty = true;
}
std::uint32_t BigNum::u() const {
  Refresh();
  return _unit;
}
void BigNum::SetU(std::uint32_t unit) {
  _unit = unit;
  _dirty = true;
}

void BigNum::Refresh() const {
  if (_dirty) Normalize();
}

// Brings the mantissa to at least 1 and below 1000 where the unit allows it: 0.0025 at unit 3
// becomes 2.5 at unit 2, and 1234567 at unit 0 becomes 1.234567 at unit 2. At unit 0 a fraction
// stays below 1, as there is no lower unit.
void BigNum::Normalize() const {
  _dirty = false;
  if (BigNumEx::Approximately(_value, 0.0, kZero)) {
    // Zero has one form, at unit 0; otherwise a zero at a high unit would outrank real numbers in
    // comparisons, which look at the unit first.
    _unit = 0;
    return;
  }
  while (std::fabs(_value) < 1.0 && _unit > 0) {
    _value *= UNIT_SCALE;
    --_unit;
  }
  // An infinite mantissa stays as it is: dividing it never brings it below 1000.
  while (std::fabs(_value) >= 1000.0 && std::isfinite(_value)) {
    _value /= UNIT_SCALE;
    ++_unit;
  }
}

std::string BigNum::GetUnitStr() const { return GetUnitStr(u()); }

std::string BigNum::GetUnitStr(std::uint32_t unit) {
  if (unit == 0) return {};
  const std::string_view words = Words();
  const std::uint32_t base = static_cast<std::uint32_t>(words.size());
  std::string letters;
  // Bijective base: digits 1..L, most significant first.
  for (std::uint32_t rest = unit; rest > 0; rest = (rest - 1) / base) {
    // There is no zero digit, hence the minus one. With a..z, unit 26 is "z" and 27 is "aa"; unit
    // 28 yields 'b' from 27 % 26, then 'a' from the remaining 1, giving "ab".
    letters.insert(letters.begin(), words[(rest - 1) % base]);
  }
  return letters;
}

std::uint32_t BigNum::ParseUnit(std::string_view unitStr) {
  if (unitStr.empty()) return 0;
  const std::string_view words = Words();
  const float base = static_cast<float>(words.size());
  double total = 0.0;
  const std::size_t n = unitStr.size();
  for (std::size_t i = 0; i < n; ++i) {
    const auto at = words.find(unitStr[i]);
    // One letter outside the alphabet voids the whole unit, and the number is then read at unit 0.
    if (at == std::string_view::npos) return 0;
    const float power = std::pow(base, static_cast<float>(n - 1 - i));
    // Reverses GetUnitStr: "ab" with a..z is 1 * 26 + 2 * 1 = 28.
    total += static_cast<double>(static_cast<float>(at + 1) * power);
  }
  // Far more letters than any unit holds: the largest unit, not an undefined cast.
  if (!(total < 4294967296.0)) return std::numeric_limits<std::uint32_t>::max();
  return static_cast<std::uint32_t>(total);
}

std::int64_t BigNum::GetUnitDigit() const { return static_cast<std::int64_t>(u()) * 3; }

// For example 12.5 at unit 2 has 2 + 6 = 8 digits, as in 12500000.
std::int64_t BigNum::GetTotalDigit() const { return BigNumEx::GetDigitCount(v()) + static_cast<std::int64_t>(u()) * 3; }

// --- text forms ---------------------------------------------------------------

BigNum BigNum::FromString(std::string_view bigNumStr) {
  if (bigNumStr.empty()) return BigNum();
  // The unit starts at the first character above '9', so digits, signs and the point stay in the
  // value: "1.5ab" splits into "1.5" and "ab". An exponent is not recognised, as its letter
  // already begins the unit.
  std::size_t cut = 0;
  while (cut < bigNumStr.size() && static_cast<unsigned char>(bigNumStr[cut]) <= '9') ++cut;
  return FromString(bigNumStr.substr(0, cut), bigNumStr.substr(cut));
}

BigNum BigNum::FromString(std::string_view valueStr, std::string_view unitStr) {
  return BigNum(ParseValue(valueStr), ParseUnit(unitStr));
}

double BigNum::ParseValue(std::string_view valueStr) { return platform::ParseDouble(valueStr).value_or(0.0); }

std::string BigNum::ToJson() const { return platform::ToJson(*this); }

platform::Result<BigNum> BigNum::FromJson(std::string_view json) { return platform::FromJson<BigNum>(json); }

platform::JsonValue BigNum::ToDictionary() const {
  Refresh();
  platform::JsonValue out = platform::JsonValue::object();
  out["u"] = _unit;
  out["v"] = _value;
  return out;
}

std::string BigNum::MantissaText() const { return platform::ToString(v()); }

std::string BigNum::ToString() const {
  if (GetTotalDigit() > Setting().limitFullStringDigit) {
    return ToString(Setting().defaultDecimalPointDigit, true);
  }
  return ToStringFull();
}

std::string BigNum::ToStringFull() const {
  std::string text = MantissaText();
  std::size_t p = text.find('.');
  if (p != std::string::npos) {
    text.erase(p, 1);
  } else {
    p = text.size();
  }
  // k is where the point belongs once the unit is written out. "1.2345" at unit 1 becomes "12345"
  // with k = 4, giving "1234.5"; "1.5" at unit 2 becomes "15" with k = 7 and is padded to
  // "1500000".
  const std::size_t k = p + static_cast<std::size_t>(u()) * 3;
  if (k < text.size()) {
    text.insert(k, 1, '.');
  } else {
    text.append(k - text.size(), '0');
  }
  return text;
}

std::string BigNum::ToString(int point, bool showUnit) const {
  std::string text = MantissaText();
  const std::size_t p = text.find('.');
  if (p != std::string::npos) {
    const long long cut = std::max(0LL, static_cast<long long>(p) + point);
    // Digits are cut, not rounded, and the minimum keeps resize from padding a shorter text with
    // null characters.
    text.resize(std::min(static_cast<std::size_t>(cut), text.size()));
  }
  if (showUnit) text += GetUnitStr();
  return text;
}

// --- arithmetic -------------------------------------------------------------

BigNum operator*(const BigNum& a, const BigNum& b) {
  const BigNum x = Normalised(a), y = Normalised(b);
  // 500 at unit 1 times 400 at unit 2 is 200000 at unit 3, which the constructor turns into 200 at
  // unit 4.
  return BigNum(x._value * y._value, x._unit + y._unit);
}

BigNum operator/(const BigNum& a, const BigNum& b) {
  const BigNum x = Normalised(a), y = Normalised(b);
  double value = x._value / y._value;
  // Units are unsigned, so subtracting a larger one would wrap. The gap goes into the mantissa
  // instead: 6 at unit 1 over 3 at unit 2 gives 2 * 0.001 = 0.002 at unit 0.
  if (x._unit < y._unit) {
    value *= std::pow(0.001, static_cast<double>(y._unit - x._unit));
    return BigNum(value, 0u);
  }
  return BigNum(value, x._unit - y._unit);
}

namespace {
// Both mantissas at the larger unit (the scale in single precision).
template <class Op>
BigNum AtCommonUnit(const BigNum& a, const BigNum& b, Op op) {
  const std::uint32_t ua = a.u(), ub = b.u();
  // Scaling down to the larger unit avoids overflow: for 2 at unit 2 plus 500 at unit 1, the 500
  // becomes 0.5 and the sum 2.5 at unit 2. A number many units smaller fades to nothing.
  const std::uint32_t top = std::max(ua, ub);
  const double va = a.v() * static_cast<double>(std::pow(BigNum::UNIT_INVSCALE, static_cast<float>(top - ua)));
  const double vb = b.v() * static_cast<double>(std::pow(BigNum::UNIT_INVSCALE, static_cast<float>(top - ub)));
  return BigNum(op(va, vb), top);
}
}  // namespace

BigNum operator+(const BigNum& a, const BigNum& b) {
  return AtCommonUnit(a, b, [](double x, double y) { return x + y; });
}
BigNum operator-(const BigNum& a, const BigNum& b) {
  return AtCommonUnit(a, b, [](double x, double y) { return x - y; });
}

namespace {

// x^e for a whole e >= 0 by squaring, in BigNum steps (no double overflow).
BigNum PowWhole(double x, double e) {
  BigNum result(1.0);
  BigNum square(x);
  while (e >= 1.0) {
    // For e = 5 the result takes x, skips x^2 and takes x^4, since 5 is 101 in binary.
    if (std::fmod(e, 2.0) >= 1.0) result = result * square;
    e = std::floor(e / 2.0);
    if (e >= 1.0) square = square * square;
  }
  return result;
}

// x^y without the split: the whole part by squaring, the fraction in double.
BigNum PowDirect(double x, double y) {
  const double whole = std::floor(std::fabs(y));
  BigNum magnitude = PowWhole(x, whole) * BigNum(std::pow(x, std::fabs(y) - whole));
  // A negative exponent is computed as the reciprocal of the positive power.
  return y < 0.0 ? BigNum(1.0) / magnitude : magnitude;
}

// The split loops n times; past this the loop, not the number, is the cost.
constexpr double kMaxSplit = 1e6;

}  // namespace

BigNum BigNum::Pow(double x, double y) {
  if (!std::isfinite(x) || !std::isfinite(y)) return BigNum(std::pow(x, y));
  const double direct = std::pow(x, y);
  // The left side is a cheap estimate compared with 309, the digit count of the largest double.
  // 2^10 gives 11 and is answered directly; 2^1000 gives 1001 and goes on to the split, although a
  // double could hold it.
  if ((x - 1.0) * y + 1.0 < BigNumEx::GetDigitCount(std::numeric_limits<double>::max()) && std::isfinite(direct)) {
    return BigNum(direct);
  }
  const int dx = BigNumEx::GetDigitCount(x);
  const int dy = BigNumEx::GetDigitCount(y);
  // Splits x^y into n equal factors x^k and a remainder x^c, each small enough for a double. For
  // 2^1000, dx is 1 and dy is 4, so n = 3^2 = 9, k = 111 and c = 1: nine times 2^111, then once
  // 2^1.
  const double n = std::trunc(std::pow(static_cast<double>(dy - 2 + dx), static_cast<double>(dy - 2)));
  // n = 0 (y below 10) would divide by zero; the split does not apply there,
  // nor when a part would leave the double range or n is beyond reason.
  if (!(n >= 1.0) || n > kMaxSplit) return PowDirect(x, y);
  const double k = std::trunc(y / n);
  const double c = std::trunc(std::fmod(y, n));
  const double part = std::pow(x, k);
  const double rest = std::pow(x, c);
  if (!std::isfinite(part) || !std::isfinite(rest)) return PowDirect(x, y);
  BigNum result(1.0);
  const BigNum step(part);
  for (double i = 0; i < n; ++i) result = result * step;
  if (c != 0.0) result = result * BigNum(rest);
  return result;
}

// From unit 103 the power exceeds the range of double and the result is infinite; for float that
// happens from unit 13.
BigNum::operator double() const { return v() * std::pow(static_cast<double>(UNIT_SCALE), static_cast<double>(u())); }

BigNum::operator float() const {
  return std::pow(static_cast<float>(UNIT_SCALE), static_cast<float>(u())) * static_cast<float>(v());
}

// --- comparison -------------------------------------------------------------

bool BigNum::Equals(const BigNum& other) const {
  return BigNumEx::Approximately(v(), other.v(), kZero) && u() == other.u();
}

bool operator==(const BigNum& a, const BigNum& b) {
  if (a.u() != b.u()) return false;
  return a.Equals(b);
}

bool operator<(const BigNum& a, const BigNum& b) {
  // Reading u() normalises both sides, and the order relies on it: above unit 0 a mantissa is at
  // least 1 in size, so a higher unit means a larger magnitude. -2 at unit 3 is therefore less
  // than 5 at unit 1.
  const std::uint32_t ua = a.u(), ub = b.u();
  if (ua == ub) return a.v() < b.v();
  // The number at the higher unit outweighs the other; its sign says which way.
  if (ua > ub) return a.v() < 0.0;
  return b.v() > 0.0;
}

int BigNum::CompareTo(const BigNum& other) const {
  if (*this < other) return -1;
  if (*this > other) return 1;
  return 0;
}

std::size_t BigNum::GetHashCode() const { return std::hash<double>{}(v() + static_cast<double>(u()) * 1000.0); }

// --- rounding and digits ------------------------------------------------------

void BigNum::CutDecimalPoint() {
  // Above unit 0 the mantissa's decimals are mostly whole digits of the number (2.5 at unit 1 is
  // 2500), so they are kept.
  if (u() != 0) return;
  // Lifts values just short of a whole number: 2.999999 becomes 3.000009 and truncates to 3
  // instead of 2.
  _value += kZero;
  // The lift can reach 1000, which must move to the next unit before truncation.
  Normalize();
  _value = std::trunc(_value);
  _dirty = true;
}

BigNum BigNum::CutDecimalPoint(BigNum val) {
  val.CutDecimalPoint();
  return val;
}

void BigNum::CutDecimalRound() {
  if (u() != 0) return;
  // Under the default rounding mode halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
  // Rounding 999.6 gives 1000, so the number is marked for normalising again.
  _value = std::nearbyint(_value);
  _dirty = true;
}

std::int64_t BigNum::GetDecimalPointCount() const {
  const std::string text = MantissaText();
  const std::size_t p = text.find('.');
  if (p == std::string::npos) return 0;
  // 1.2345 at unit 1 is 1234.5, so 4 - 3 = 1. The result may be negative: 1.5 at unit 1 gives -2,
  // the two zeros that 1500 needs.
  return static_cast<std::int64_t>(text.size() - p - 1) - static_cast<std::int64_t>(u()) * 3;
}

// --- BigNumEx -------------------------------------------------------------------

bool BigNumEx::Approximately(const BigNum& m1, const BigNum& m2) {
  return Approximately(m1.v(), m2.v(), kZero) && m1.u() == m2.u();
}

int BigNumEx::GetDigitCount(double value) {
  const double magnitude = std::fabs(value);
  // log10 of 0 is -infinity and of a negative number NaN; neither makes an int.
  if (std::isnan(magnitude) || magnitude < 1.0) return 1;
  if (std::isinf(magnitude)) return GetDigitCount(std::numeric_limits<double>::max());
  // The sign is ignored and just the whole part counts: 999 gives 3, and -1500 gives 4.
  return static_cast<int>(std::log10(magnitude)) + 1;
}

bool BigNumEx::HasDecimal(double value) { return value != std::trunc(value); }

}  // namespace Zindle
