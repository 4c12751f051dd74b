/*
 * Checks two seeded generators with different contracts. EngineRandom's float draws may reach both
 * ends of their range, while SystemRandom follows the C# generator and leaves out the upper bound.
 * Given the same seed each repeats its sequence, so some results are pinned as plain numbers.
 * EngineRandom's mappings can be called without drawing, which lets the tests feed them the
 * extreme bits that random draws would rarely produce.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "platform/core/EngineRandom.h"
#include "platform/core/SystemRandom.h"

namespace platform {
namespace {

TEST(EngineRandom, SameSeedSameSequenceAndStateReplays) {
  EngineRandom a(1234), b(1234), c(1235);
  // Gathered over all 100 draws, because two seeds may well agree on a single value.
  bool differs = false;
  for (int i = 0; i < 100; ++i) {
    uint32_t x = a.NextUInt();
    EXPECT_EQ(x, b.NextUInt());
    differs |= x != c.NextUInt();
  }
  EXPECT_TRUE(differs);

  EngineRandom r(7);
  // One draw is used up first, so the saved state lies in mid-sequence and differs from a fresh
  // seed.
  r.value();
  EngineRandom::State saved = r.state();
  // A braced list is evaluated from left to right, so both lists make their draws in the same
  // order.
  std::vector<float> first = {r.value(), r.Range(-3.0f, 3.0f), static_cast<float>(r.Range(0, 100))};
  r.SetState(saved);
  std::vector<float> again = {r.value(), r.Range(-3.0f, 3.0f), static_cast<float>(r.Range(0, 100))};
  EXPECT_EQ(first, again);
  r.InitState(1234);
  EngineRandom fresh(1234);
  EXPECT_EQ(r.state(), fresh.state());

  // An all-zero state would only ever produce zeros.
  r.SetState({});
  EXPECT_NE(r.state(), EngineRandom::State{});
}

TEST(EngineRandom, PinnedSequence) {
  // Guards the cross-platform sequence: a change here breaks replays and saved seeds.
  EngineRandom r(42);
  for (uint32_t expected : {1543815037u, 1481044185u, 3710778427u, 2324458198u}) EXPECT_EQ(r.NextUInt(), expected);
  EngineRandom r1(1);
  EXPECT_EQ(r1.value(), 0.157559529f);
  // Continues the sequence of seed 1, whose start value() has already used.
  EXPECT_EQ(r1.Range(0, 1000), 895);
}

TEST(EngineRandom, MappingsReachTheirEnds) {
  EXPECT_EQ(EngineRandom::UnitFromBits(0), 0.0f);
  EXPECT_EQ(EngineRandom::UnitFromBits(0xFFFFFFFF), 1.0f);
  // Setting the low 23 bits is enough to reach exactly 1, with the upper nine clear or set.
  EXPECT_EQ(EngineRandom::UnitFromBits(0x007FFFFF), 1.0f);
  struct FloatCase {
    float a, b;
  };
  for (FloatCase c :
       {FloatCase{0.1f, 0.7f}, FloatCase{-5.5f, 3.25f}, FloatCase{10.0f, -10.0f}, FloatCase{1e30f, 3e-30f},
        FloatCase{-std::numeric_limits<float>::max(), std::numeric_limits<float>::max()}}) {
    // The ends must be hit exactly, also when they are reversed. For the pair of -max and max, b -
    // a overflows to infinity, so the mapping cannot rely on that difference.
    EXPECT_EQ(EngineRandom::MapRange(c.a, c.b, 0.0f), c.a);
    EXPECT_EQ(EngineRandom::MapRange(c.a, c.b, 1.0f), c.b);
    float mid = EngineRandom::MapRange(c.a, c.b, 0.5f);
    EXPECT_GE(mid, std::min(c.a, c.b));
    EXPECT_LE(mid, std::max(c.a, c.b));
  }
  EXPECT_EQ(EngineRandom::MapRange(2.0f, 2.0f, 0.3f), 2.0f);

  struct IntCase {
    // The first bound is included and the second is not, whichever is larger: 0, 10 gives 0 to 9,
    // and 10, 0 gives 10 down to 1.
    int a, b, lowest, highest;
  };
  // The widest cases span 4294967295 values, more than an int can count.
  for (IntCase c : {IntCase{0, 10, 0, 9}, IntCase{-3, 3, -3, 2}, IntCase{10, 0, 10, 1},
                    IntCase{INT32_MIN, INT32_MAX, INT32_MIN, INT32_MAX - 1}, IntCase{5, 6, 5, 5},
                    IntCase{INT32_MAX, INT32_MIN, INT32_MAX, INT32_MIN + 1}}) {
    EXPECT_EQ(EngineRandom::MapRange(c.a, c.b, 0u), c.lowest) << c.a << ".." << c.b;
    EXPECT_EQ(EngineRandom::MapRange(c.a, c.b, 0xFFFFFFFFu), c.highest) << c.a << ".." << c.b;
  }
  // An empty range gives its start, whatever the bits.
  EXPECT_EQ(EngineRandom::MapRange(4, 4, 0xFFFFFFFFu), 4);
}

TEST(EngineRandom, DrawsStayInRange) {
  EngineRandom r(99);
  bool sawLow = false, sawHigh = false;
  for (int i = 0; i < 20000; ++i) {
    int v = r.Range(0, 4);
    ASSERT_GE(v, 0);
    ASSERT_LT(v, 4);  // upper bound excluded
    sawLow |= v == 0;
    sawHigh |= v == 3;
    int w = r.Range(4, 0);
    ASSERT_GT(w, 0);
    ASSERT_LE(w, 4);
    float f = r.Range(-1.5f, 2.5f);
    ASSERT_GE(f, -1.5f);
    ASSERT_LE(f, 2.5f);
    float u = r.value();
    ASSERT_GE(u, 0.0f);
    ASSERT_LE(u, 1.0f);
  }
  EXPECT_TRUE(sawLow && sawHigh);
  // Points inside a shape only need a length of at most 1, while points on the sphere and
  // rotations need unit length up to rounding.
  for (int i = 0; i < 1000; ++i) {
    auto s = r.insideUnitSphere();
    ASSERT_LE(s.sqrMagnitude(), 1.0f);
    auto c = r.insideUnitCircle();
    ASSERT_LE(c.sqrMagnitude(), 1.0f);
    auto o = r.onUnitSphere();
    ASSERT_NEAR(o.magnitude(), 1.0f, 1e-6f);
    auto q = r.rotation();
    ASSERT_NEAR(std::sqrt(Quaternion::Dot(q, q)), 1.0f, 1e-6f);
  }
}

TEST(SystemRandom, SeededSequenceMatchesTheCSharpGenerator) {
  EXPECT_EQ(SystemRandom(0).Next(), 1559595546);
  EXPECT_EQ(SystemRandom(1).Next(), 534011718);
  EXPECT_DOUBLE_EQ(SystemRandom(0).NextDouble(), 0.7262432699679598);
  SystemRandom a(12345), b(12345);
  for (int i = 0; i < 50; ++i) EXPECT_EQ(a.Next(), b.Next());
  // Negative seeds use their magnitude; INT32_MIN must not overflow.
  EXPECT_EQ(SystemRandom(-1).Next(), SystemRandom(1).Next());
  // Its magnitude, 2147483648, does not fit an int. The call only has to complete, so the value
  // goes unchecked.
  SystemRandom(INT32_MIN).Next();
}

TEST(SystemRandom, Bounds) {
  SystemRandom r(3);
  for (int i = 0; i < 5000; ++i) {
    int v = r.Next(10);
    ASSERT_GE(v, 0);
    ASSERT_LT(v, 10);
    int w = r.Next(-5, 5);
    ASSERT_GE(w, -5);
    ASSERT_LT(w, 5);
    int big = r.Next(INT32_MIN, INT32_MAX);
    ASSERT_LT(big, INT32_MAX);
    double d = r.NextDouble();
    ASSERT_GE(d, 0.0);
    ASSERT_LT(d, 1.0);
  }
  // Empty or reversed bounds are no error: a single bound gives 0, and a pair gives its first
  // value, so 9, 2 yields 9.
  EXPECT_EQ(r.Next(0), 0);
  EXPECT_EQ(r.Next(-4), 0);
  EXPECT_EQ(r.Next(7, 7), 7);
  EXPECT_EQ(r.Next(9, 2), 9);
  uint8_t bytes[32] = {};
  r.NextBytes(bytes);
  int nonZero = 0;
  for (uint8_t b : bytes) nonZero += b != 0;
  // A random byte is zero about once in 256, so this loose bound still catches a buffer left
  // largely unfilled.
  EXPECT_GT(nonZero, 16);
  // Clock-seeded instances made back to back still differ.
  SystemRandom c1, c2;
  bool differs = false;
  for (int i = 0; i < 4; ++i) differs |= c1.Next() != c2.Next();
  EXPECT_TRUE(differs);
}

}  // namespace
}  // namespace platform
