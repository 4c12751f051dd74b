/*
 * Checks which text the parsers accept and what value it yields, with an empty optional as the
 * sign of refusal. Blanks around a number are allowed, but the rest of the text must be consumed,
 * so "12abc" and "1 2" fail. Integers out of range are refused, whereas reals out of range turn
 * into infinity or zero.
 */
#include "platform/core/NumberParse.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace platform {
namespace {

TEST(NumberParse, Integers) {
  struct Case {
    const char* text;
    // nullopt means the text must be refused. Both columns are int64_t, so one row can describe
    // both widths.
    std::optional<int64_t> int32, int64;
  };
  const Case cases[] = {
      {"12", 12, 12},
      {" 12 ", 12, 12},
      {"\t+5\n", 5, 5},
      {"-17", -17, -17},
      {"007", 7, 7},
      {"2147483647", 2147483647, 2147483647},
      {"2147483648", std::nullopt, 2147483648},
      {"-2147483648", -2147483648LL, -2147483648LL},
      {"-2147483649", std::nullopt, -2147483649LL},
      {"9223372036854775807", std::nullopt, INT64_MAX},
      {"-9223372036854775808", std::nullopt, INT64_MIN},
      {"9223372036854775808", std::nullopt, std::nullopt},
      {"99999999999999999999999", std::nullopt, std::nullopt},
      {"12abc", std::nullopt, std::nullopt},
      {"1 2", std::nullopt, std::nullopt},
      {"1,000", std::nullopt, std::nullopt},
      {"1.0", std::nullopt, std::nullopt},
      {"", std::nullopt, std::nullopt},
      {"  ", std::nullopt, std::nullopt},
      {"+", std::nullopt, std::nullopt},
      {"+-1", std::nullopt, std::nullopt},
      {"--1", std::nullopt, std::nullopt},
      {"- 1", std::nullopt, std::nullopt},
      {"0x10", std::nullopt, std::nullopt},
  };
  for (const Case& c : cases) {
    auto a = ParseInt32(c.text);
    auto b = ParseInt64(c.text);
    EXPECT_EQ(a.has_value(), c.int32.has_value()) << c.text;
    // A mismatch in has_value is already reported above without stopping the test, so both sides
    // are checked here before they are dereferenced.
    if (a && c.int32) {
      EXPECT_EQ(*a, *c.int32) << c.text;
    }
    EXPECT_EQ(b.has_value(), c.int64.has_value()) << c.text;
    if (b && c.int64) {
      EXPECT_EQ(*b, *c.int64) << c.text;
    }
  }
}

TEST(NumberParse, Unsigned) {
  EXPECT_EQ(ParseUInt64("18446744073709551615"), UINT64_MAX);
  EXPECT_EQ(ParseUInt64(" +42 "), 42u);
  // A minus sign alone isn't the reason for refusal: "-0" is in range and "-1" isn't.
  EXPECT_EQ(ParseUInt64("-0"), 0u);
  EXPECT_FALSE(ParseUInt64("18446744073709551616"));
  EXPECT_FALSE(ParseUInt64("-1"));
  EXPECT_EQ(ParseByte("255"), 255);
  EXPECT_EQ(ParseByte(" 0 "), 0);
  EXPECT_FALSE(ParseByte("256"));
  EXPECT_FALSE(ParseByte("-1"));
  EXPECT_FALSE(ParseByte("1e2"));
}

TEST(NumberParse, Reals) {
  struct Case {
    const char* text;
    double expected;
  };
  const Case good[] = {
      {"1e3", 1000},
      {" 1.5 ", 1.5},
      {"-2.25", -2.25},
      {"+.5", 0.5},
      {"5.", 5},
      {"1E-2", 0.01},
      {"1e+2", 100},
      {"0.1", 0.1},
      {"-0", -0.0},
      {"123456789012345678901234567890", 1.2345678901234568e29},
      {"1e400", std::numeric_limits<double>::infinity()},
      {"-1e400", -std::numeric_limits<double>::infinity()},
      {"1e-400", 0.0},
      {"4.9e-324", 5e-324},
      {"Infinity", std::numeric_limits<double>::infinity()},
      {" -infinity ", -std::numeric_limits<double>::infinity()},
  };
  for (const Case& c : good) {
    auto d = ParseDouble(c.text);
    ASSERT_TRUE(d.has_value()) << c.text;
    EXPECT_EQ(*d, c.expected) << c.text;
    // -0.0 == 0.0 holds, so only signbit shows that "-0" kept its sign.
    EXPECT_EQ(std::signbit(*d), std::signbit(c.expected)) << c.text;
  }
  // NaN is unequal to itself, so it can't be a row in the table.
  EXPECT_TRUE(std::isnan(*ParseDouble("NaN")));
  EXPECT_TRUE(std::isnan(*ParseDouble("nan")));
  // Only the full word "Infinity" is read, not "inf"; hex floats, type suffixes and separators are
  // refused as well.
  for (const char* bad : {"", ".", "e5", "1e", "1e+", "1.2.3", "1,5", "inf", "0x1p3", "1f", "abc", "1 e3", "++1"}) {
    EXPECT_FALSE(ParseDouble(bad).has_value()) << bad;
    EXPECT_FALSE(ParseFloat(bad).has_value()) << bad;
  }
  // Parsing to double and then narrowing isn't equivalent. The long text in the last check is just
  // above 1 + 2^-24, halfway between two floats; a double drops the excess, and the tie would then
  // round down to 1 instead of up to 1 + 2^-23.
  EXPECT_EQ(ParseFloat("0.1"), 0.1f);
  EXPECT_EQ(ParseFloat("1e3"), 1000.0f);
  EXPECT_EQ(ParseFloat("3.4028235E+38"), std::numeric_limits<float>::max());
  EXPECT_EQ(ParseFloat("1e39"), std::numeric_limits<float>::infinity());
  // Rounded once, from the decimal text straight to float.
  EXPECT_EQ(ParseFloat("1.00000005960464477539062500001"), 1.00000011920928955078125f);
}

TEST(NumberParse, Bool) {
  // The optional is compared with a bool, so a refused text can't pass for false: an empty
  // optional equals neither value.
  EXPECT_EQ(ParseBool("True"), true);
  EXPECT_EQ(ParseBool(" false "), false);
  EXPECT_EQ(ParseBool("TRUE"), true);
  for (const char* bad : {"", "1", "0", "yes", "Truee", "T"}) EXPECT_FALSE(ParseBool(bad).has_value()) << bad;
}

}  // namespace
}  // namespace platform
