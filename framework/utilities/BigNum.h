#pragma once
// Numbers far beyond 64 bits: a double mantissa times 1000^unit, shown with
// letter suffixes from BigNumSetting ("1.2a" = 1,200). Normal form: 1 <= |v| <
// 1000, below 1 only at unit 0, and |v| <= 0.00001 sits at unit 0. Setters mark
// the number dirty, readers normalise; equality allows 0.00001 of mantissa.
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "platform/core/Class.h"
#include "platform/core/CompositeFormat.h"
#include "platform/core/JsonTraits.h"
#include "platform/core/Log.h"
#include "platform/core/Result.h"

namespace Zindle {

class BigNum {
 public:
  static constexpr std::uint32_t UNIT_SCALE = 1000;
  static constexpr float UNIT_INVSCALE = 0.001f;

  BigNum() = default;
  BigNum(double value);
  // Through its shortest decimal text: 0.1f is exactly 0.1.
  BigNum(float value);
  template <std::integral I>
  BigNum(I value) : BigNum(static_cast<double>(value)) {}
  BigNum(double value, std::uint32_t unit);
  BigNum(double value, std::string_view unitStr);
  explicit BigNum(std::string_view bigNumStr) : BigNum(FromString(bigNumStr)) {}

  double v() const;
  void SetV(double value);
  std::uint32_t u() const;
  void SetU(std::uint32_t unit);

  void Refresh() const;    // normalises when dirty
  void Normalize() const;  // normalises now

  std::string GetUnitStr() const;
  static std::string GetUnitStr(std::uint32_t unit);  // "" for 0
  // Bijective base-L letters ("aa" = 27); 0 for "" or any character not in the alphabet.
  static std::uint32_t ParseUnit(std::string_view unitStr);
  std::int64_t GetUnitDigit() const;
  std::int64_t GetTotalDigit() const;

  // "12.5b": the mantissa up to the first character above '9', then unit letters.
  static BigNum FromString(std::string_view bigNumStr);
  static BigNum FromString(std::string_view valueStr, std::string_view unitStr);
  static double ParseValue(std::string_view valueStr);  // 0 when it does not parse

  // {"_value":..,"_unit":..,"_dirty":..}
  std::string ToJson() const;
  static platform::Result<BigNum> FromJson(std::string_view json);
  // {"u": unit, "v": mantissa}, normalised.
  platform::JsonValue ToDictionary() const;

  friend BigNum operator*(const BigNum& a, const BigNum& b);
  friend BigNum operator/(const BigNum& a, const BigNum& b);
  friend BigNum operator+(const BigNum& a, const BigNum& b);
  friend BigNum operator-(const BigNum& a, const BigNum& b);
  static BigNum Pow(double x, double y);

  explicit operator double() const;
  explicit operator float() const;

  bool Equals(const BigNum& other) const;
  friend bool operator==(const BigNum& a, const BigNum& b);
  // The higher unit decides by its sign (so negative numbers order too); equal
  // units by mantissa.
  friend bool operator<(const BigNum& a, const BigNum& b);
  friend bool operator>(const BigNum& a, const BigNum& b) { return b < a; }
  friend bool operator<=(const BigNum& a, const BigNum& b) { return a < b || a.Equals(b); }
  friend bool operator>=(const BigNum& a, const BigNum& b) { return b < a || a.Equals(b); }
  int CompareTo(const BigNum& other) const;
  std::size_t GetHashCode() const;

  // Abbreviated ("1.2a") beyond limitFullStringDigit total digits, else full.
  std::string ToString() const;
  // The whole number in decimals: 1.234 at unit 1 is "1234".
  std::string ToStringFull() const;
  // The mantissa cut `point` characters after its start of decimals (the '.'
  // counts as one), then the letters when showUnit.
  std::string ToString(int point, bool showUnit) const;

  // At unit 0 only: drop the fraction (after adding 0.00001) / round half to even.
  void CutDecimalPoint();
  static BigNum CutDecimalPoint(BigNum val);
  void CutDecimalRound();
  // Decimals of the mantissa's text minus unit * 3.
  std::int64_t GetDecimalPointCount() const;

  template <class... Args>
  static void LogE(std::string_view format, const Args&... args) {
    platform::Debug::LogError(Text(format, args...));
  }
  template <class... Args>
  static void LogI(std::string_view format, const Args&... args) {
    platform::Debug::Log(Text(format, args...));
  }
  template <class... Args>
  static void LogW(std::string_view format, const Args&... args) {
    platform::Debug::LogWarning(Text(format, args...));
  }

  ZCLASS_FRIEND;

 private:
  template <class... Args>
  static std::string Text(std::string_view format, const Args&... args) {
    if constexpr (sizeof...(Args) == 0) {
      return std::string(format);
    } else {
      auto text = platform::Format(format, args...);
      return text ? *text : std::string(format);
    }
  }
  std::string MantissaText() const;

  // Normalising readers fix these up on a const number.
  mutable double _value = 0.0;
  mutable std::uint32_t _unit = 0;
  mutable bool _dirty = false;
};
ZCLASS(BigNum, FIELDS(_value, _unit, _dirty))

struct BigNumEx {
  static bool Approximately(double value1, double value2, double delta) {
    return (value1 > value2 ? value1 - value2 : value2 - value1) <= delta;
  }
  static bool Approximately(const BigNum& m1, const BigNum& m2);
  // Integer digits of |value|: 1 for [0, 10) (zero and fractions too), 3 for
  // [100, 1000); NaN counts 1 and an infinity 309, like the largest double.
  static int GetDigitCount(double value);
  static bool HasDecimal(double value);
};

}  // namespace Zindle

template <>
struct std::hash<Zindle::BigNum> {
  std::size_t operator()(const Zindle::BigNum& n) const { return n.GetHashCode(); }
};
