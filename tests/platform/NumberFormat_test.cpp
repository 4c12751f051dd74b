/*
 * Checks how numbers become text, in three forms: shortest text without a format, standard formats
 * such as "F2", and custom patterns such as "#,##0.##". Formatting with a pattern returns a result
 * that can hold an error, whereas the form without one returns the text directly. Most tests feed
 * tables of RealCase rows to ExpectReal. The last tests cover the rounding helpers and the
 * float-to-double conversion. The expected strings depend on which decimal digits are rounded, so
 * neighbouring rows often differ only in the format.
 */
#include "platform/core/NumberFormat.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace platform {
namespace {

struct RealCase {
  double value;
  const char* format;
  const char* expected;
};

// ASSERT_TRUE leaves only this helper, so a failed format isn't dereferenced and the caller's loop
// goes on with the remaining rows.
void ExpectReal(const RealCase& c) {
  auto r = ToString(c.value, c.format);
  ASSERT_TRUE(r.ok()) << c.value << " " << c.format << ": " << r.message();
  EXPECT_EQ(*r, c.expected) << c.value << " with \"" << c.format << "\"";
}

TEST(NumberFormat, GamePatterns) {
  // Rounding comes before grouping and before optional digits are dropped: 999.999 becomes
  // 1000.00, loses its zeros and gains a separator, giving "1,000". Zeros in a pattern set a
  // minimum width only, so 123456 with "00000" keeps its six digits.
  const RealCase cases[] = {
      {1234.5, "#,##0.##", "1,234.5"},
      {1234567.891, "#,##0.##", "1,234,567.89"},
      {-1234567.891, "#,##0.##", "-1,234,567.89"},
      {0, "#,##0.##", "0"},
      {0.5, "#,##0.##", "0.5"},
      {999.999, "#,##0.##", "1,000"},
      {42, "00000", "00042"},
      {-42, "00000", "-00042"},
      {123456, "00000", "123456"},
      {7, "00", "07"},
      {123, "00", "123"},
      {2.25, "0.#", "2.3"},
      {2, "0.#", "2"},
      {0.04, "0.#", "0"},
      {5, "0000", "0005"},
      {1234.567, "N0", "1,235"},
      {-1234567.5, "N0", "-1,234,568"},
      {2.25, "F1", "2.3"},
      {-2.25, "F1", "-2.3"},
      {3.14159, "F2", "3.14"},
      {0.456, "P0", "46 %"},
      {-0.456, "P0", "-46 %"},
  };
  for (const RealCase& c : cases) ExpectReal(c);
  // These calls pass integers; "D2" is an error for a double.
  EXPECT_EQ(*ToString(7, "D2"), "07");
  EXPECT_EQ(*ToString(-7, "D2"), "-07");
  EXPECT_EQ(*ToString(1234567, "N0"), "1,234,567");
  EXPECT_EQ(*ToString(1234567, "#,##0.##"), "1,234,567");
  EXPECT_EQ(*ToString(42, "00000"), "00042");
}

TEST(NumberFormat, RoundsExactDigitsHalfAwayFromZero) {
  // Custom patterns and standard formats may disagree on one value. The double 1.005 is slightly
  // below its text: cut to 15 digits it is a tie and "0.00" gives 1.01, while "F2" sees the exact
  // value and gives 1.00. Values that binary holds exactly, such as 0.125, are true ties and go
  // away from zero in both.
  const RealCase cases[] = {
      {2.5, "0", "3"},
      {-2.5, "0", "-3"},
      {3.5, "0", "4"},
      {0.125, "0.00", "0.13"},
      {1.005, "0.00", "1.01"},  // custom patterns round the 15-digit value
      {123456789012345678.0, "0", "123456789012346000"},
      {1.015, "0.00", "1.02"},  // likewise, though the double is just below
      {0.5, "F0", "1"},
      {1.5, "F0", "2"},
      {0.125, "F2", "0.13"},
      {1.005, "F2", "1.00"},
      {2.675, "N2", "2.67"},
      {9.995, "F2", "9.99"},
      {9.9951, "F2", "10.00"},
      {99.999, "0.00", "100.00"},
      {0.05, "0.0", "0.1"},
      {0.005, "P0", "1 %"},
      {1234.5, "E2", "1.23E+003"},
      {1235, "E2", "1.24E+003"},
      {0.00015, "G1", "0.0001"},  // 0.00015 is below its decimal text
      {125, "G2", "1.3E+02"},
  };
  for (const RealCase& c : cases) ExpectReal(c);
}

TEST(NumberFormat, StandardFormats) {
  // G picks its notation from the exponent and the precision. 12345.6789 has exponent 4, so G3
  // goes scientific while G5 still fits and gives 12346. E writes at least three exponent digits,
  // G at least two.
  const RealCase cases[] = {
      {1234.5678, "F", "1234.57"},
      {1234.5678, "N", "1,234.57"},
      {-0.001, "F2", "-0.00"},  // sign of a negative that rounds to zero, like modern C#
      {1e20, "N0", "100,000,000,000,000,000,000"},
      {12345.6789, "E", "1.234568E+004"},
      {12345.6789, "e3", "1.235e+004"},
      {-0.00012, "E1", "-1.2E-004"},
      {0, "E2", "0.00E+000"},
      {12345.6789, "G3", "1.23E+04"},
      {12345.6789, "G5", "12346"},
      {0.000012345, "g2", "1.2e-05"},
      {1.0, "G5", "1"},
      {0.1, "R", "0.1"},
      {0.123456, "P", "12.35 %"},
      {1.0 / 3, "G", "0.3333333333333333"},
      {123456789.0, "F0", "123456789"},
  };
  for (const RealCase& c : cases) ExpectReal(c);
}

TEST(NumberFormat, ANegativeThatRoundsToZeroTakesTheFirstSectionWithoutItsSign) {
  // The sign picks a section first, then that section's own rounding decides whether the value is
  // zero. -0.004 in "(0.00)" rounds to zero, so it moves to the first section and prints "0.0";
  // -0.006 rounds to 0.01 and stays negative.
  const RealCase cases[] = {
      {-0.001, "0.00;(0.00)", "0.00"},
      {-0.4, "0;-0", "0"},
      {-0.004, "0.0;(0.00)", "0.0"},  // zero in the negative section's own rounding
      {-0.0, "0.00;(0.00)", "0.00"},  // a negative zero is a zero too
      {-0.006, "0.00;(0.00)", "(0.01)"},
      {-0.001, "0.00;(0.00);zero", "zero"},
      // With no negative section (none, or an empty one) the first section keeps the sign.
      {-0.001, "0.00", "-0.00"},
      {-0.4, "0", "-0"},
      {-0.4, "0;;zero", "zero"},
      {-0.4, "0;", "-0"},
      {-0.0, "0.00", "-0.00"},
  };
  for (const RealCase& c : cases) ExpectReal(c);
  EXPECT_EQ(*ToString(-0.001f, "0.00;(0.00)"), "0.00");
  // The trailing comma divides by 1000, so -400 becomes -0.4 and rounds to zero in the negative
  // section.
  EXPECT_EQ(*ToString(-400, "0,;(0,)"), "0");
}

TEST(NumberFormat, CustomPatterns) {
  // A comma after the last digit scales, while one between digits groups: "#,##0," turns 1234567
  // into 1234.567 and then "1,235". Quoted or backslashed characters are copied as they are, so
  // '#' isn't a digit slot there. A lone "#" prints nothing for a value that rounds to zero.
  const RealCase cases[] = {
      {12345, "0.00E+00", "1.23E+04"},
      {0.00012345, "0.0e0", "1.2e-4"},
      {12345, "0.0E-0", "1.2E4"},
      {1234567, "#,##0,", "1,235"},
      {1234567890, "0,,", "1235"},
      {0.256, "0%", "26%"},
      {0.256, "0.0\xE2\x80\xB0", "256.0\xE2\x80\xB0"},
      {5, "0;(0);zero", "5"},
      {-5, "0;(0);zero", "(5)"},
      {0, "0;(0);zero", "zero"},
      {-0.001, "0.00;(0.00);zero", "zero"},  // rounds to zero: zero section
      {-5, "0;", "-5"},                      // empty negative section: first section with sign
      {5, "'#'0\\#", "#5#"},
      {5, "\"n=\"0", "n=5"},
      {1234, "0000000,0", "00,001,234"},
      {0.5, "#", "1"},
      {0.4, "#", ""},
      {-0.4, "0", "-0"},
      {-1.5, "0.0", "-1.5"},
      {1.5, "#.##", "1.5"},
      {0.75, ".00", ".75"},
      {1e15, "#,#", "1,000,000,000,000,000"},
  };
  for (const RealCase& c : cases) ExpectReal(c);
}

TEST(NumberFormat, ShortestText) {
  struct Case {
    double value;
    const char* expected;
  };
  // The text is the shortest that reads back as the same double, which is why 0.1 + 0.2 needs 17
  // digits. The rows on either side of a switch to exponents mark the limits: 1e16 is plain and
  // 1e17 isn't, 0.0001 is plain and 0.00001 isn't.
  const Case cases[] = {
      {0.1, "0.1"},
      {0.1 + 0.2, "0.30000000000000004"},
      {1e21, "1E+21"},
      {1.5e-7, "1.5E-07"},
      {0.0001, "0.0001"},
      {0.00001, "1E-05"},
      {100, "100"},
      {-60, "-60"},
      {1e16, "10000000000000000"},
      {1e17, "1E+17"},
      {123456789012345680.0, "1.2345678901234568E+17"},
      {0, "0"},
      {-0.0, "-0"},
      {5e-324, "5E-324"},
      {std::numeric_limits<double>::max(), "1.7976931348623157E+308"},
      {std::nan(""), "NaN"},
      {std::numeric_limits<double>::infinity(), "Infinity"},
      {-std::numeric_limits<double>::infinity(), "-Infinity"},
  };
  for (const Case& c : cases) EXPECT_EQ(ToString(c.value), c.expected) << c.expected;
  // Floats need their own digit search; widening 0.1f to double first would print
  // 0.10000000149011612. Their switch to exponents also comes earlier, between 1e8 and 1e9.
  EXPECT_EQ(ToString(0.1f), "0.1");
  EXPECT_EQ(ToString(1.0f / 3), "0.33333334");
  EXPECT_EQ(ToString(1e8f), "100000000");
  EXPECT_EQ(ToString(1e9f), "1E+09");
  EXPECT_EQ(ToString(std::numeric_limits<float>::max()), "3.4028235E+38");
  EXPECT_EQ(*ToString(0.1f, "F10"), "0.1000000015");  // the float's exact value
  // NaN and the infinities ignore the pattern and still count as success.
  EXPECT_EQ(*ToString(std::nan(""), "0.00"), "NaN");
  EXPECT_EQ(*ToString(-std::numeric_limits<double>::infinity(), "F2"), "-Infinity");
}

TEST(NumberFormat, Integers) {
  EXPECT_EQ(ToString(0), "0");
  EXPECT_EQ(ToString(-123), "-123");
  // INT64_MIN has no positive counterpart in int64_t, so the digits can't be had by simply
  // negating the value.
  EXPECT_EQ(ToString(INT64_MIN), "-9223372036854775808");
  EXPECT_EQ(ToString(UINT64_MAX), "18446744073709551615");
  EXPECT_EQ(*ToString(INT64_MIN, "N0"), "-9,223,372,036,854,775,808");
  EXPECT_EQ(*ToString(42, "D5"), "00042");
  // Hex shows the two's complement bits at the width of the argument's type: 8 digits for int, 16
  // for int64_t, 2 for int8_t. Widening before formatting would change the output.
  EXPECT_EQ(*ToString(-1, "X"), "FFFFFFFF");
  EXPECT_EQ(*ToString(int64_t{-1}, "X"), "FFFFFFFFFFFFFFFF");
  EXPECT_EQ(*ToString(int8_t{-1}, "X"), "FF");
  EXPECT_EQ(*ToString(uint8_t{255}, "x4"), "00ff");
  EXPECT_EQ(*ToString(12345, "G2"), "1.2E+04");
  EXPECT_EQ(*ToString(12345, "R"), "12345");
  EXPECT_EQ(*ToString(1234, "F1"), "1234.0");
  EXPECT_EQ(*ToString(1234, "E1"), "1.2E+003");
  // 50 is scaled by 100 to 5000, and P groups thousands as N does.
  EXPECT_EQ(*ToString(50, "P0"), "5,000 %");
  EXPECT_EQ(*ToString(-400, "0,"), "0");  // integers have no negative zero
  EXPECT_EQ(*ToString(0, "0.0"), "0.0");
  EXPECT_EQ(*ToString(1500, "#,##0"), "1,500");
}

TEST(NumberFormat, BadFormatsAreErrors) {
  // D and X are valid for integers but not for reals. The integer loop below therefore repeats
  // only the letters that no type accepts.
  for (const char* f : {"D", "D2", "X", "x8", "C", "Q", "Z3"}) {
    EXPECT_FALSE(ToString(1.5, f).ok()) << f;
    EXPECT_FALSE(ToString(1.5f, f).ok()) << f;
  }
  for (const char* f : {"C", "Q", "Z3"}) EXPECT_FALSE(ToString(15, f).ok()) << f;
}

TEST(NumberFormat, Rounding) {
  EXPECT_EQ(RoundHalfToEven(2.5), 2.0);
  EXPECT_EQ(RoundHalfToEven(3.5), 4.0);
  EXPECT_EQ(RoundHalfToEven(-2.5), -2.0);
  // 0.125 is exact in binary, so it is a true tie at two digits: 0.12 here, 0.13 when rounding
  // away from zero.
  EXPECT_EQ(RoundHalfToEven(0.125, 2), 0.12);
  EXPECT_EQ(RoundHalfToEven(1.23456, 3), 1.235);
  EXPECT_EQ(RoundHalfToEven(1e17 + 1, 2), 1e17 + 1);  // past the limit: unchanged
  EXPECT_EQ(RoundAwayFromZero(2.5), 3.0);
  EXPECT_EQ(RoundAwayFromZero(-2.5), -3.0);
  EXPECT_EQ(RoundAwayFromZero(0.125, 2), 0.13);
  EXPECT_EQ(RoundAwayFromZero(2.4), 2.0);
  // This is 2^52 + 1, where doubles are 1 apart. Adding 0.5 and flooring would give ...498, so
  // large values must pass through untouched.
  EXPECT_EQ(RoundAwayFromZero(4503599627370497.0), 4503599627370497.0);
  EXPECT_EQ(RoundHalfToEven(2.5, 99), 2.5);  // digits clamped to 15
  EXPECT_TRUE(std::isnan(RoundHalfToEven(std::nan(""), 2)));
}

TEST(NumberFormat, FloatToDoubleGoesThroughShortestText) {
  // A plain cast gives 0.10000000149..., the float's exact value. Going through the shortest text
  // "0.1" gives the double a reader would expect.
  EXPECT_EQ(FloatToDouble(0.1f), 0.1);
  EXPECT_NE(static_cast<double>(0.1f), 0.1);
  EXPECT_EQ(FloatToDouble(1.0f / 3), 0.33333334);
  EXPECT_EQ(FloatToDouble(16777216.0f), 16777216.0);
  EXPECT_EQ(FloatToDouble(-2.5f), -2.5);
  EXPECT_TRUE(std::isinf(FloatToDouble(std::numeric_limits<float>::infinity())));
  EXPECT_TRUE(std::isnan(FloatToDouble(std::numeric_limits<float>::quiet_NaN())));
}

}  // namespace
}  // namespace platform
