/*
 * Checks the static helpers of Util against fixed values, with the weight on limits: null and
 * empty lists, sign bits, ties in rounding, overflow and NaN. Tests of random picks and of text
 * first create a TestWorld, and the picks replace the engine's random source with a scripted list
 * of draws. Two helpers return a reference to a shared object that their next call reuses, so
 * results must be copied before calling again.
 */
#include "framework/utilities/Util.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "ScriptedRandom.h"
#include "TestWorld.h"
#include "platform/core/Class.h"
#include "platform/core/Enum.h"

namespace fwtest {
// Stat has a member for 0 and NoZero has none, which lets the parse test tell a fallback to a
// named member from a bare 0.
ZENUM(Stat, int, None = 0, Attack = 1, Defence = 2)
ZENUM(NoZero, int, One = 1, Two = 2)
}  // namespace fwtest

namespace {

using Owner = Zindle::RandomSource::Owner;
using Zindle::Util;

TEST(Util, IndexAndRangeTests) {
  const std::vector<int> empty, five{1, 2, 3, 4, 5};
  const std::vector<int>* none = nullptr;
  EXPECT_TRUE(Util::OutOfRange(0, empty));
  // A null list counts as an empty one, so no index is in range.
  EXPECT_TRUE(Util::OutOfRange(0, none));
  EXPECT_TRUE(Util::OutOfRange(-1, 5));
  EXPECT_FALSE(Util::OutOfRange(4, 5));
  EXPECT_TRUE(Util::OutOfRange(5, five));
  EXPECT_FALSE(Util::OutOfRange(4, five));

  std::vector<std::vector<int>> grid(2);
  grid[0] = {1, 2, 3};
  grid[1] = {4};
  // The row comes first: row 0 has three items, so column 2 fits; row 1 has one item, so column 1
  // does not; row 2 does not exist.
  EXPECT_FALSE(Util::OutOfRange(0, 2, grid));
  EXPECT_TRUE(Util::OutOfRange(1, 1, grid));
  EXPECT_TRUE(Util::OutOfRange(2, 0, grid));
  EXPECT_TRUE(Util::OutOfRange(0, 0, static_cast<const std::vector<std::vector<int>>*>(nullptr)));

  EXPECT_TRUE(Util::IsLast(4, five));
  EXPECT_FALSE(Util::IsLast(3, five));
  EXPECT_TRUE(Util::IsNullOrEmpty(empty));
  EXPECT_TRUE(Util::IsNullOrEmpty(none));
  EXPECT_FALSE(Util::IsNullOrEmpty(five));
  // Both ends belong to the range.
  EXPECT_TRUE(Util::IsInner(5, 5, 10));
  EXPECT_TRUE(Util::IsInner(10, 5, 10));
  EXPECT_FALSE(Util::IsInner(10.5f, 5.0f, 10.0f));

  // Only 0 / 0 is turned into 0; 1 / 0 still gives infinity.
  EXPECT_EQ(Util::DivideByZero(0, 0), 0.0f);
  EXPECT_EQ(Util::DivideByZero(1, 0), std::numeric_limits<float>::infinity());
  EXPECT_EQ(Util::DivideByZero(6, 3), 2.0f);
}

TEST(Util, BitsAndHalves) {
  const int high = static_cast<int>(0xFFFF0000u);
  // The high half is read with its sign, so 0xFFFF gives -1, while the low half below is read
  // without one and gives 65535.
  EXPECT_EQ(Util::GetLParam(high), -1);
  EXPECT_EQ(Util::GetLParam(0x00050007), 5);
  EXPECT_EQ(Util::GetRParam(-1), 65535);
  EXPECT_EQ(Util::SetLParam(0x00001234, 0x5678), 0x56781234);
  // Only the low 16 bits of the new half count: -1 becomes 0xFFFF and the other half keeps 0x1234.
  EXPECT_EQ(Util::SetLParam(0x00001234, -1), static_cast<int>(0xFFFF1234u));
  EXPECT_EQ(Util::SetRParam(0x12345678, 0x9), 0x12340009);
  EXPECT_EQ(Util::GetParam(-1, 0xFFFF), -1);
  EXPECT_EQ(Util::GetParam(0x7FFF, 1), 0x7FFF0001);
  EXPECT_EQ(Util::GetParam(0x12345, 0), 0x23450000);  // the high bits of l fall off

  // HasBitExact wants the whole mask and HasBit any shared bit, so they differ for a mask of 0.
  // They also differ for 0b0011, of which 0b0110 has only 0b0010.
  EXPECT_TRUE(Util::HasBitExact(0b0110, 0));
  EXPECT_FALSE(Util::HasBit(0b0110, 0));
  EXPECT_TRUE(Util::HasBit(0b0110, 0b0011));
  EXPECT_FALSE(Util::HasBitExact(0b0110, 0b0011));
  EXPECT_TRUE(Util::HasBit(fwtest::Stat::Defence, 2));
  EXPECT_FALSE(Util::HasBit(fwtest::Stat::Attack, fwtest::Stat::Defence));
  EXPECT_EQ(Util::AddBit(0b0100, 0b0001), 0b0101);
  EXPECT_EQ(Util::SubBit(0b0111, 0b0101), 0b0010);
  // Layer 31 is the sign bit, so the test must hold for a negative mask too.
  EXPECT_TRUE(Util::HasLayer(static_cast<int>(0x80000000u), 31));
  EXPECT_TRUE(Util::HasLayer(0b10, 33));  // layer numbers wrap at 32
  EXPECT_FALSE(Util::HasLayer(0b10, 0));
}

TEST(Util, RandomTestsAndWeightedPicks) {
  test::TestWorld w;
  fwtest::ScriptedFor engine(Owner::Engine);
  // Against weights of 0.5 and 0.5, a draw of 0.3 stays in the first, 0.7 passes it and lands in
  // the second, and 1.0 lies in neither and falls back to index 0.
  engine->floats = {0.3f, 0.7f, 1.0f};
  const std::vector<float> halves{0.5f, 0.5f};
  EXPECT_EQ(Util::Probability01Index(halves), 0);
  EXPECT_EQ(Util::Probability01Index(halves), 1);
  EXPECT_EQ(Util::Probability01Index(halves), 0);  // a draw of exactly the total

  engine->floats = {50.0f, 99.0f};
  // 0.2 covers draws up to 20 out of 100, so 50 falls in the second part. An empty list gives 0,
  // which is then not a valid index.
  EXPECT_EQ(Util::ProbabilityRateIndex({0.2f, 0.8f}), 1);
  EXPECT_EQ(Util::ProbabilityRateIndex({}), 0);

  // Each call below takes one draw, in this order. The whole-number percent test needs a draw
  // below the chance, so 100 fails even at 100; the 0 to 1 test accepts an equal draw, so 0.5
  // passes and 0.6 fails.
  engine->floats = {0.0f, 100.0f, 99.9f, 0.5f, 0.6f};
  EXPECT_FALSE(Util::IsProbability(0));
  EXPECT_FALSE(Util::IsProbability(100));
  EXPECT_TRUE(Util::IsProbability(100.0));
  EXPECT_TRUE(Util::IsProbability01(0.5f));
  EXPECT_FALSE(Util::IsProbability01(0.5f));
  EXPECT_TRUE(engine->floats.empty());
}

TEST(Util, ProbabilityDivisionSplitsIntoEqualPartsAndNeverDividesByZero) {
  test::TestWorld w;
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const struct {
    float total, divide;
    std::vector<int> parts;  // sorted
  } cases[] = {
      {10, 3, {2, 4, 4}}, {9, 3, {3, 3, 3}}, {1, 3, {1}},  {10, 2.5f, {2, 4, 4}}, {5, 0, {}},        {5, -2, {}},
      {0, 3, {}},         {-4, 3, {}},       {nan, 3, {}}, {5, nan, {}},          {3.5f, 2, {1, 2}},
  };
  std::vector<int>* shared = nullptr;
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.total << " / " << c.divide);
    std::vector<int>& parts = Util::ProbabilityDivision(c.total, c.divide);
    if (shared != nullptr) {
      EXPECT_EQ(&parts, shared);  // one list, overwritten
    }
    shared = &parts;
    // Sorting a copy leaves the shared list alone and the order of the parts open.
    std::vector<int> sorted = parts;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, c.parts);
  }
}

TEST(Util, GrowthFormulas) {
  EXPECT_FLOAT_EQ(Util::CalcValueToIncrease(1, 10, 5), 10);
  EXPECT_FLOAT_EQ(Util::CalcValueToIncrease(-3, 10, 5), 10);
  // Units count from 1, and lower ones are treated as 1: unit 3 gives 10 + 2 * 5 = 20.
  EXPECT_FLOAT_EQ(Util::CalcValueToIncrease(3, 10, 5), 20);

  // Unit 3 with rate 2 gives 123, which is 100 + 2 * 10 + (2 * 2 - 1). Units up to 1 cut the
  // fraction off, so 7.9 becomes 7; above that, ties go to the even number, so 2.5 gives 2 and 3.5
  // gives 4. Results too large for int stop at 2147483647, and NaN gives 0.
  const struct {
    int unit;
    float value, increace, rate;
    int expected;
  } cases[] = {
      {1, 7.9f, 1, 2, 7},
      {0, -7.9f, 1, 2, -7},
      {3, 100, 10, 2, 123},
      {4, 100, 10, 1, 130},  // a rate of 1 adds nothing over the linear step
      {2, 2.5f, 0, 1, 2},
      {2, 3.5f, 0, 1, 4},
      {2, -2.5f, 0, 1, -2},
      {1, 3e9f, 0, 1, 2147483647},
      {40, 0, 0, 10, 2147483647},  // saturated, not undefined
      {2, std::numeric_limits<float>::quiet_NaN(), 0, 1, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.unit << ", " << c.value);
    EXPECT_EQ(Util::CalcValueToIncreaseToRate(c.unit, c.value, c.increace, c.rate), c.expected);
  }
}

TEST(Util, TextHelpers) {
  test::TestWorld w;
  std::string& builder = Util::GetStringBuilder();
  builder = "left over";
  // This call also clears the string, so text left in the builder must be copied out before anyone
  // asks for it again.
  EXPECT_EQ(&Util::GetStringBuilder(), &builder);
  EXPECT_TRUE(builder.empty());
  EXPECT_EQ(Util::GetString("Lv.", std::string("12"), "!"), "Lv.12!");
  EXPECT_EQ(Util::GetString(std::vector<std::string>{"a", "b"}), "ab");

  // 11, 12, 13 and 112 take "th" despite their last digit, so the last two digits matter. Zero and
  // the negative numbers take it as well.
  const struct {
    int i;
    const char* suffix;
  } ordinals[] = {{1, "st"},  {2, "nd"},  {3, "rd"},   {4, "th"},   {11, "th"}, {12, "th"}, {13, "th"}, {21, "st"},
                  {22, "nd"}, {23, "rd"}, {112, "th"}, {101, "st"}, {0, "th"},  {-1, "th"}, {-21, "th"}};
  for (const auto& c : ordinals) EXPECT_STREQ(Util::OrdinalSuffixOf(c.i), c.suffix) << c.i;

  EXPECT_EQ(Util::GetCommaThreeDigits(1234567), "1,234,567");
  EXPECT_EQ(Util::GetCommaThreeDigits(1234.5), "1,234.5");
  EXPECT_EQ(Util::GetCommaThreeDigits(0), "0");
  // 0.125 is exact in binary and so a true tie; it rounds up to two decimals, where rounding to
  // even would give 0.12.
  EXPECT_EQ(Util::GetCommaThreeDigits(0.125), "0.13");
  EXPECT_EQ(Util::GetCommaThreeDigits(-9876.0f), "-9,876");

  EXPECT_EQ(Util::ParseEnum<fwtest::Stat>("none"), fwtest::Stat::None);
  EXPECT_EQ(Util::ParseEnum<fwtest::Stat>("DEFENCE"), fwtest::Stat::Defence);
  // Case is ignored, and text that matches no name gives the value 0, even if the enum has no such
  // member.
  EXPECT_EQ(Util::ParseEnum<fwtest::Stat>(""), fwtest::Stat::None);
  EXPECT_EQ(static_cast<int>(Util::ParseEnum<fwtest::NoZero>("three")), 0);
}

struct Record {
  std::vector<int> items;
};
ZCLASS(Record, FIELDS(items))

TEST(Util, ObjectCopies) {
  const std::vector<std::vector<int>> parts{{1, 2}, {}, {3}};
  EXPECT_EQ(Util::ConcatArrays(parts), (std::vector<int>{1, 2, 3}));
  Record source{{1, 2}};
  auto clone = Util::DeepClone(&source);
  ASSERT_TRUE(clone.has_value());
  // Changed after the clone was taken: the clone must keep its two items, while the later
  // CopyAllTo must see three.
  source.items.push_back(3);
  EXPECT_EQ(clone->items, (std::vector<int>{1, 2}));
  EXPECT_FALSE(Util::DeepClone(static_cast<const Record*>(nullptr)).has_value());
  Record target;
  Util::CopyAllTo(source, target);
  EXPECT_EQ(target.items.size(), 3u);
}

}  // namespace
