/*
 * Exercises a number type that keeps a mantissa and a unit, where each unit is worth a factor of
 * 1000, together with the settings that govern its text. Values are built from a double, a string
 * or JSON, brought to normal form, and then checked by mantissa, unit and text. Unit letters and
 * digit limits come from a settings object that is fetched through a replaceable loader and cached
 * once found. The last tests swap that loader, or build a world over a temporary content folder,
 * to show how lookup, cache and defaults interact.
 */
#include "framework/utilities/BigNum.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "TestWorld.h"
#include "framework/utilities/BigNumSetting.h"
#include "platform/core/File.h"
#include "platform/core/Json.h"

namespace {

using Zindle::BigNum;
using Zindle::BigNumEx;

// Formatting reads the world's settings asset.
class BigNumTest : public ::testing::Test {
 protected:
  test::TestWorld w;
};

// Normal form moves factors of 1000 between mantissa and unit: 1234 becomes 1.234 at unit 1, and
// 0.5 at unit 1 becomes 500 at unit 0. Unit 0 is the floor, so a smaller value keeps its small
// mantissa there.
TEST_F(BigNumTest, NormalFormAndText) {
  const struct {
    BigNum number;
    double v;
    std::uint32_t u;
    const char* text;
    // Null skips the full-text check for that row.
    const char* full;
  } cases[] = {
      {BigNum(1234), 1.234, 1, "1.2a", "1234"},
      {BigNum(999), 999, 0, "999", "999"},
      {BigNum(1000000), 1, 2, "1b", "1000000"},
      {BigNum(0.5, 1u), 500, 0, "500", "500"},
      {BigNum(12.345, 2u), 12.345, 2, "12.3b", "12345000"},
      {BigNum(-1.5, 1u), -1.5, 1, "-1.5a", "-1500"},
      {BigNum(0.000004, 3u), 0.000004, 0, "4E-06", "4E-06"},  // near-zero mantissas drop the unit
      {BigNum(0.000001), 0.000001, 0, "1E-06", "1E-06"},      // tiny: kept, at unit 0
      {BigNum(2.5, "aa"), 2.5, 27, "2.5aa", nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_NEAR(c.number.v(), c.v, 1e-9);
    EXPECT_EQ(c.number.u(), c.u);
    EXPECT_EQ(c.number.ToString(), c.text);
    if (c.full != nullptr) {
      EXPECT_EQ(c.number.ToStringFull(), c.full);
    }
  }
  // The first argument limits the digits shown and the second decides whether the unit letters are
  // appended. Extra decimals are cut, and no zeros are added to reach the limit.
  EXPECT_EQ(BigNum(12.345, 2u).ToString(0, true), "12b");
  EXPECT_EQ(BigNum(12.345, 2u).ToString(4, false), "12.345");
  EXPECT_EQ(BigNum(1234).GetUnitStr(), "a");
}

// There is no zero digit in this numbering, so "a" is 1 and "z" is 26. Unit 27 is 1*26 + 1, "aa",
// and 703 is 1*676 + 1*26 + 1, "aaa". Unit 0 has no letters at all.
TEST_F(BigNumTest, UnitLettersAreBijectiveBase26) {
  const struct {
    std::uint32_t unit;
    const char* letters;
  } cases[] = {{0, ""}, {1, "a"}, {26, "z"}, {27, "aa"}, {28, "ab"}, {52, "az"}, {702, "zz"}, {703, "aaa"}};
  for (const auto& c : cases) {
    EXPECT_EQ(BigNum::GetUnitStr(c.unit), c.letters);
    EXPECT_EQ(BigNum::ParseUnit(c.letters), c.unit);
  }
  // A step of 7 shares no factor with 26, so the last letter runs through the whole alphabet while
  // the range reaches four-letter units, which begin at 18279.
  for (std::uint32_t u = 1; u < 20000; u += 7) EXPECT_EQ(BigNum::ParseUnit(BigNum::GetUnitStr(u)), u);
  // Text with a digit or a capital in it is not a unit and gives 0. Letters too long for 32 bits
  // stop at the maximum instead of wrapping round to a small unit.
  EXPECT_EQ(BigNum::ParseUnit("a5"), 0u);
  EXPECT_EQ(BigNum::ParseUnit("A"), 0u);
  EXPECT_EQ(BigNum::ParseUnit(std::string(40, 'z')), std::numeric_limits<std::uint32_t>::max());
}

// The text before the first letter is the value and the rest is the unit. Exponents are therefore
// not understood: "1e5" splits into 1 and "e5", and "e5" is no valid unit, so the result is 1 at
// unit 0. Without a leading number the result is zero, and the unit falls to 0 as well.
TEST_F(BigNumTest, FromStringCutsAtTheFirstLetter) {
  const struct {
    const char* text;
    double v;
    std::uint32_t u;
  } cases[] = {
      {"12.5b", 12.5, 2}, {"b", 0, 0},      {"1e5", 1, 0}, {"", 0, 0},
      {"-3.5a", -3.5, 1}, {"2500", 2.5, 1}, {"x.y", 0, 0}, {"7aa", 7, 27},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    BigNum n = BigNum::FromString(c.text);
    EXPECT_DOUBLE_EQ(n.v(), c.v);
    EXPECT_EQ(n.u(), c.u);
  }
  EXPECT_DOUBLE_EQ(static_cast<double>(BigNum::FromString("12.5b")), 12500000.0);
  EXPECT_EQ(BigNum::ParseValue("nope"), 0.0);
}

TEST_F(BigNumTest, Arithmetic) {
  EXPECT_TRUE((BigNum(1, 1u) + BigNum(500)).Equals(BigNum(1.5, 1u)));
  EXPECT_EQ((BigNum(1, 1u) + BigNum(500)).ToString(), "1.5a");
  // 1 / 1000 stays at unit 0 with mantissa 0.001, because there is no unit below 0 to move to.
  BigNum third = BigNum(1) / BigNum(1, 1u);
  EXPECT_NEAR(third.v(), 0.001, 1e-12);
  EXPECT_EQ(third.u(), 0u);
  EXPECT_TRUE((BigNum(2, 1u) * BigNum(3, 1u)).Equals(BigNum(6, 2u)));
  // 1 - 0.001 is 0.999 at unit 2, which normalises down to 999 at unit 1.
  EXPECT_TRUE((BigNum(1, 2u) - BigNum(1, 1u)).Equals(BigNum(999, 1u)));
  EXPECT_TRUE((BigNum(6, 2u) / BigNum(3, 1u)).Equals(BigNum(2, 1u)));
  // Dirty operands are normalised as copies first.
  BigNum dirty(5);
  // SetV stores the mantissa as given, so 5000 at unit 0 is out of normal form until something
  // normalises it.
  dirty.SetV(5000);
  EXPECT_TRUE((dirty * BigNum(1)).Equals(BigNum(5, 1u)));

  EXPECT_DOUBLE_EQ(static_cast<double>(BigNum(1.5, 2u)), 1.5e6);
  EXPECT_FLOAT_EQ(static_cast<float>(BigNum(1.5, 2u)), 1.5e6f);
  // Exact on purpose: plainly widening 0.1f to double would give about 0.10000000149, so the float
  // has to be converted by its short decimal value.
  EXPECT_EQ(BigNum(0.1f).v(), 0.1);

  // 1 / 0 is an infinite mantissa: kept, and no endless normalising.
  BigNum infinite = BigNum(1) / BigNum(0);
  // Dividing infinity by 1000 leaves infinity, so a loop that waits for the mantissa to drop below
  // 1000 would not end without a guard.
  EXPECT_TRUE(std::isinf(infinite.v()));
}

// Expected values follow from the power of ten: 1e100 to the 5th is 10^500, or 100 * 1000^166, and
// 1e10 to the 400th is 10^4000, or 10 * 1000^1333. Both lie beyond the range of a double, so the
// result cannot be computed as one plain power.
TEST_F(BigNumTest, PowSplitsLargeExponentsAndNeverDividesByZero) {
  const struct {
    double x, y;
    double v;  // mantissa of the normal form
    std::uint32_t u;
  } cases[] = {
      {2, 10, 1.024, 1},        {3, 4, 81, 0}, {2, 2000, 114.813069, 200},  // split: 9 steps of 2^222, then 2^2
      {2, -2000, 0, 0},                                                     // far below the smallest unit
      {1e100, 5, 100, 166},                                                 // y below 10: no split (n would be 0)
      {1e10, 400, 10, 1333},  // each split step would leave the double range
      {10, 9.5, 3.16227766, 3},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.x << " ^ " << c.y);
    BigNum p = BigNum::Pow(c.x, c.y);
    // Compares the ratio to 1, which makes the tolerance relative. A zero expectation is divided
    // by 1 instead and compared with 0.
    EXPECT_NEAR(p.v() / (c.v == 0 ? 1 : c.v), c.v == 0 ? 0 : 1, 1e-6);
    EXPECT_EQ(p.u(), c.u);
  }
}

TEST_F(BigNumTest, EqualityOrderAndHash) {
  // The mantissas differ by 0.000008 and still count as equal, but only at the same unit, as the
  // next line shows.
  EXPECT_TRUE(BigNum(1.000004, 1u) == BigNum(1.000012, 1u));
  EXPECT_FALSE(BigNum(1, 1u) == BigNum(1, 2u));
  EXPECT_TRUE(BigNum(1, 1u) != BigNum(1.1, 1u));
  // Both normalise to 1.234 at unit 1. Equal values built in different ways need the same hash to
  // work as keys in unordered containers.
  EXPECT_EQ(std::hash<BigNum>{}(BigNum(1234)), std::hash<BigNum>{}(BigNum(1.234, 1u)));
  // Within the tolerance counts as equal for <= and >= though < still orders.
  EXPECT_TRUE(BigNum(3) <= BigNum(3.000001));
  EXPECT_TRUE(BigNum(3.000001) <= BigNum(3));

  // Sign is weighed before unit: 0 is above -1 at unit 1. Between two negatives a larger unit
  // means a lower value, so -1 at unit 2 (-1000000) comes before -999 at unit 1 (-999000).
  const struct {
    BigNum a, b;
    int order;
  } cases[] = {
      {BigNum(5), BigNum(1, 1u), -1},         {BigNum(1, 1u), BigNum(999), 1}, {BigNum(2, 3u), BigNum(900, 2u), 1},
      {BigNum(3), BigNum(3.000001), -1},      {BigNum(-1, 1u), BigNum(5), -1}, {BigNum(-2, 1u), BigNum(-1, 1u), -1},
      {BigNum(-1, 2u), BigNum(-999, 1u), -1}, {BigNum(0), BigNum(-1, 1u), 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.a.ToString() + " vs " + c.b.ToString());
    EXPECT_EQ(c.a.CompareTo(c.b), c.order);
    // Swapping the operands must flip the sign, or sorting by this comparison would be
    // inconsistent.
    EXPECT_EQ(c.b.CompareTo(c.a), c.order == 0 ? 0 : -c.order);
    EXPECT_EQ(c.a < c.b, c.order < 0);
    EXPECT_EQ(c.a > c.b, c.order > 0);
  }
}

TEST_F(BigNumTest, RoundingAndDigits) {
  // Halves round to the even neighbour, 2.5 to 2 and 3.5 to 4. The value 2.5 at unit 1 is the
  // whole number 2500, so its mantissa must stay untouched.
  BigNum half(2.5), oneHalf(3.5), big(2.5, 1u);
  half.CutDecimalRound();
  oneHalf.CutDecimalRound();
  big.CutDecimalRound();
  EXPECT_EQ(half.v(), 2.0);
  EXPECT_EQ(oneHalf.v(), 4.0);
  EXPECT_EQ(big.v(), 2.5);

  // This cut drops the fraction, except that a value a hair below a whole number counts as that
  // number. After 999.999999 becomes 1000 it has to be normalised again, to 1 at unit 1.
  EXPECT_EQ(BigNum::CutDecimalPoint(BigNum(2.9999999)).v(), 3.0);
  EXPECT_EQ(BigNum::CutDecimalPoint(BigNum(7.8)).v(), 7.0);
  BigNum nearThousand = BigNum::CutDecimalPoint(BigNum(999.999999));
  EXPECT_EQ(nearThousand.v(), 1.0);
  EXPECT_EQ(nearThousand.u(), 1u);

  EXPECT_EQ(BigNum(12.345).GetDecimalPointCount(), 3);
  EXPECT_EQ(BigNum(1234.5).GetDecimalPointCount(), 1);
  // Decimals of the mantissa less three per unit: 1.5 at unit 2 gives 1 - 6 = -5, while 1234.5 is
  // 1.2345 at unit 1 and gives 4 - 3 = 1.
  EXPECT_EQ(BigNum(1.5, 2u).GetDecimalPointCount(), -5);
  EXPECT_EQ(BigNum(7).GetDecimalPointCount(), 0);
  EXPECT_EQ(BigNum(1234).GetTotalDigit(), 4);
  EXPECT_EQ(BigNum(1234).GetUnitDigit(), 3);

  // The sign is not counted, and zero, fractions and NaN count as one digit. Infinity gives the
  // same 309 as the largest double.
  const struct {
    double value;
    int digits;
  } counts[] = {{5, 1},
                {10, 2},
                {999, 3},
                {0, 1},
                {-1234, 4},
                {0.5, 1},
                {0.001, 1},
                {std::numeric_limits<double>::infinity(), 309},
                {std::numeric_limits<double>::quiet_NaN(), 1},
                {std::numeric_limits<double>::max(), 309}};
  for (const auto& c : counts) EXPECT_EQ(BigNumEx::GetDigitCount(c.value), c.digits) << c.value;
  EXPECT_TRUE(BigNumEx::HasDecimal(1.5));
  EXPECT_FALSE(BigNumEx::HasDecimal(-2));
}

TEST_F(BigNumTest, StoredFieldsAndDictionary) {
  BigNum n(1234);
  EXPECT_EQ(n.ToJson(), R"({"_value":1.234,"_unit":1,"_dirty":false})");
  // Changing the unit only marks the number dirty. ToJson writes the fields as they stand and does
  // not normalise them first.
  n.SetU(3);
  EXPECT_EQ(n.ToJson(), R"({"_value":1.234,"_unit":3,"_dirty":true})");
  // 2500 at unit 1 comes back as 2.5 at unit 2, so stored dirty numbers are normalised by the time
  // they are read.
  auto back = BigNum::FromJson(R"({"_value":2500.0,"_unit":1,"_dirty":true})");
  ASSERT_TRUE(back.ok());
  EXPECT_EQ(back->v(), 2.5);
  EXPECT_EQ(back->u(), 2u);
  EXPECT_FALSE(BigNum::FromJson("{").ok());
  EXPECT_EQ(platform::PrintJson(BigNum(1234).ToDictionary()), R"({"u":1,"v":1.234})");
}

TEST_F(BigNumTest, SettingsAssetChangesLettersAndThresholds) {
  int lookups = 0;
  Zindle::BigNumSetting::SetLoader([&](std::string_view name) -> std::optional<Zindle::BigNumSetting> {
    EXPECT_EQ(name, "BigNumSetting");
    ++lookups;
    if (lookups == 1) return std::nullopt;  // not found yet: asked again
    Zindle::BigNumSetting s;
    s.words = "xyz";
    s.limitFullStringDigit = 6;
    s.defaultDecimalPointDigit = 3;
    return s;
  });
  EXPECT_EQ(Zindle::BigNumSetting::Instance(), nullptr);
  // With three letters the base is 3, so unit 4 is 1*3 + 1, "xx". This call also triggers the
  // second lookup, the one that succeeds.
  EXPECT_EQ(BigNum::GetUnitStr(4), "xx");
  EXPECT_EQ(lookups, 2);
  EXPECT_EQ(Zindle::BigNumSetting::Instance()->GetIndex('z'), 2);
  EXPECT_EQ(Zindle::BigNumSetting::Instance()->GetIndex('a'), -1);
  EXPECT_EQ(BigNum::ParseUnit("xx"), 4u);
  EXPECT_EQ(BigNum(123456).ToString(), "123456");
  // Seven digits exceed the limit of 6, so the short form is used. Unit 2 is the second letter,
  // "y", and the digit setting of 3 shows two decimals where the default of 2 shows one.
  EXPECT_EQ(BigNum(1234567).ToString(), "1.23y");
  EXPECT_EQ(lookups, 2);  // cached once found

  // Installing a loader also drops the cached settings; otherwise the "xyz" letters would still be
  // in use below.
  Zindle::BigNumSetting::SetLoader([](std::string_view) {
    Zindle::BigNumSetting s;
    s.words.clear();
    return std::optional<Zindle::BigNumSetting>(s);
  });
  EXPECT_EQ(BigNum::GetUnitStr(27), "aa");  // no letters to write with: the default ones
}

TEST(BigNumSettingTest, TheDefaultLoaderReadsTheSettingsAsset) {
  test::TempDir data, content;
  std::filesystem::create_directories(content.path() / "Resources");
  platform::WorldOptions options = test::OptionsFor(data.path());
  options.contentDirectory = content.path();
  platform::World world(options);
  platform::World::Scope scope(world);
  // The asset does not exist yet. This miss must not be remembered, or the file written next would
  // not be found.
  EXPECT_EQ(Zindle::BigNumSetting::Instance(), nullptr);
  ASSERT_TRUE(platform::File::WriteAllText(
      content.path() / "Resources/BigNumSetting.asset.json",
      R"({"type": "BigNumSetting", "fields": {"words": "pq", "limitFullStringDigit": 4}})"));
  const Zindle::BigNumSetting* setting = Zindle::BigNumSetting::Instance();
  ASSERT_NE(setting, nullptr);
  EXPECT_EQ(setting->words, "pq");
  EXPECT_EQ(setting->limitFullStringDigit, 4);
  // The asset leaves this field out, so it keeps the value the struct starts with.
  EXPECT_EQ(setting->defaultDecimalPointDigit, 2);
}

// Guards against drift between the asset and the letters built into the code, which are used when
// the asset gives none.
TEST(BigNumSettingTest, TheShippedAssetHoldsTheDefaults) {
  test::TestWorld w;
  const Zindle::BigNumSetting* setting = Zindle::BigNumSetting::Instance();
  ASSERT_NE(setting, nullptr);
  EXPECT_EQ(setting->words, Zindle::BigNumSetting::Defaults().words);
}

}  // namespace
