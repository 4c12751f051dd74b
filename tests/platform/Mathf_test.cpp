/*
 * Checks the numeric contract of the static Mathf helpers by comparing literal inputs with
 * expected outputs. The cases centre on the places where such helpers tend to differ: ties, range
 * ends, empty input, NaN and infinity, and wrap-around. The tests share no state and can run in
 * any order. SmoothDamp and SmoothDampAngle are the exception to plain input and output, because
 * they update a velocity that the caller must carry from one step to the next.
 */
#include "platform/core/Mathf.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>

using platform::Mathf;

TEST(Mathf, EpsilonIsSmallestDenormal) {
  EXPECT_EQ(Mathf::Epsilon, std::numeric_limits<float>::denorm_min());
  // Fails if the floating-point mode treats denormals as zero, since Epsilon then compares equal
  // to 0.
  EXPECT_GT(Mathf::Epsilon, 0.0f);
}

TEST(Mathf, Approximately) {
  struct Case {
    float a, b;
    bool expected;
  };
  // At 1000 the relative tolerance is about 1e-6 * 1000 = 0.001, so a gap of 0.0005 passes and
  // 0.01 does not. Against zero the relative part of 1e-30 is only 1e-36, so the tiny absolute
  // floor decides and the pair is unequal.
  const Case cases[] = {
      {0.0f, 0.0f, true},
      {1.0f, 1.0f + 5e-7f, true},  // within 1e-6 relative
      {1.0f, 1.0f + 2e-6f, false},
      {1000.0f, 1000.0005f, true},  // tolerance grows with magnitude
      {1000.0f, 1000.01f, false},
      {0.0f, Mathf::Epsilon * 4, true},  // near zero the absolute floor applies
      {0.0f, Mathf::Epsilon * 8, false},
      {0.0f, 1e-30f, false},
      {-1.0f, 1.0f, false},
  };
  // Both argument orders are tried, so the tolerance must not depend on which operand comes first.
  for (const Case& c : cases) {
    EXPECT_EQ(Mathf::Approximately(c.a, c.b), c.expected) << c.a << " vs " << c.b;
    EXPECT_EQ(Mathf::Approximately(c.b, c.a), c.expected) << c.b << " vs " << c.a;
  }
}

TEST(Mathf, RoundIsHalfToEven) {
  struct Case {
    float in, out;
  };
  // The expected values also go through static_cast<int> below, so a new row must stay within int
  // range. The -0.0 row doesn't check the sign of zero, because -0.0f == 0.0f.
  const Case cases[] = {{0.5f, 0.0f},    {1.5f, 2.0f},   {2.5f, 2.0f},   {3.5f, 4.0f},
                        {-0.5f, -0.0f},  {-1.5f, -2.0f}, {-2.5f, -2.0f}, {2.4999f, 2.0f},
                        {2.5001f, 3.0f}, {-2.6f, -3.0f}, {1e9f, 1e9f}};
  for (const Case& c : cases) {
    EXPECT_EQ(Mathf::Round(c.in), c.out) << c.in;
    EXPECT_EQ(Mathf::RoundToInt(c.in), static_cast<int>(c.out)) << c.in;
  }
}

TEST(Mathf, ToIntConversionsSaturate) {
  // Floor goes towards negative infinity, so -1.5 gives -2, where a plain cast would truncate to
  // -1.
  EXPECT_EQ(Mathf::FloorToInt(-1.5f), -2);
  EXPECT_EQ(Mathf::CeilToInt(-1.5f), -1);
  EXPECT_EQ(Mathf::CeilToInt(1.0001f), 2);
  // Casting an out-of-range float or a NaN to int is undefined in C++, so these results depend on
  // explicit handling: the nearest int limit, or 0 for NaN.
  EXPECT_EQ(Mathf::FloorToInt(1e20f), std::numeric_limits<int>::max());
  EXPECT_EQ(Mathf::CeilToInt(-1e20f), std::numeric_limits<int>::min());
  EXPECT_EQ(Mathf::RoundToInt(std::numeric_limits<float>::quiet_NaN()), 0);
  EXPECT_EQ(Mathf::FloorToInt(Mathf::Infinity), std::numeric_limits<int>::max());
}

TEST(Mathf, ClampLerpAndInverse) {
  EXPECT_EQ(Mathf::Clamp(5, 0, 3), 3);
  EXPECT_EQ(Mathf::Clamp(-1.0f, 0.0f, 3.0f), 0.0f);
  EXPECT_EQ(Mathf::Clamp01(1.5f), 1.0f);
  // Lerp limits the factor 2 to 1 and stops at 10; the unclamped form extrapolates to 0 + 10 * 2 =
  // 20.
  EXPECT_EQ(Mathf::Lerp(0.0f, 10.0f, 2.0f), 10.0f);
  EXPECT_EQ(Mathf::LerpUnclamped(0.0f, 10.0f, 2.0f), 20.0f);
  EXPECT_EQ(Mathf::InverseLerp(10.0f, 20.0f, 15.0f), 0.5f);
  EXPECT_EQ(Mathf::InverseLerp(10.0f, 20.0f, 30.0f), 1.0f);
  // An empty range would divide 0 by 0; the result must be 0, not NaN.
  EXPECT_EQ(Mathf::InverseLerp(5.0f, 5.0f, 5.0f), 0.0f);
  // With the usual cubic 3t^2 - 2t^3, t = 0.5 gives 0.75 - 0.25 = 0.5, hence 5.
  EXPECT_EQ(Mathf::SmoothStep(0.0f, 10.0f, 0.5f), 5.0f);
  EXPECT_EQ(Mathf::SmoothStep(0.0f, 10.0f, -1.0f), 0.0f);
}

TEST(Mathf, SignMinMax) {
  // Zero counts as positive here, so callers never get a 0 for it.
  EXPECT_EQ(Mathf::Sign(0.0f), 1.0f);
  EXPECT_EQ(Mathf::Sign(-0.1f), -1.0f);
  EXPECT_EQ(Mathf::Min({3.0f, -1.0f, 2.0f}), -1.0f);
  EXPECT_EQ(Mathf::Max({3, 7, 2}), 7);
  EXPECT_EQ(Mathf::Max(std::initializer_list<float>{}), 0.0f);
}

TEST(Mathf, AnglesWrap) {
  // The raw difference is 340, which wraps to 340 - 360 = -20, the shorter turn.
  EXPECT_FLOAT_EQ(Mathf::DeltaAngle(10.0f, 350.0f), -20.0f);
  EXPECT_FLOAT_EQ(Mathf::DeltaAngle(350.0f, 10.0f), 20.0f);
  EXPECT_FLOAT_EQ(Mathf::DeltaAngle(0.0f, 720.0f + 90.0f), 90.0f);
  // Half of the +20 turn is added to 350. The result stays 360 and isn't wrapped back to 0.
  EXPECT_FLOAT_EQ(Mathf::LerpAngle(350.0f, 10.0f, 0.5f), 360.0f);
  EXPECT_FLOAT_EQ(Mathf::MoveTowardsAngle(350.0f, 10.0f, 5.0f), 355.0f);
  // The step of 50 exceeds the remaining 20 degrees, so the target comes back as given, 10 and not
  // 370.
  EXPECT_FLOAT_EQ(Mathf::MoveTowardsAngle(350.0f, 10.0f, 50.0f), 10.0f);
  EXPECT_FLOAT_EQ(Mathf::MoveTowards(0.0f, 10.0f, 3.0f), 3.0f);
  EXPECT_FLOAT_EQ(Mathf::MoveTowards(0.0f, -10.0f, 30.0f), -10.0f);
}

TEST(Mathf, RepeatAndPingPong) {
  EXPECT_FLOAT_EQ(Mathf::Repeat(7.0f, 3.0f), 1.0f);
  // fmod would give -1 here; Repeat must land in the range from 0 up to the length.
  EXPECT_FLOAT_EQ(Mathf::Repeat(-1.0f, 3.0f), 2.0f);
  EXPECT_FLOAT_EQ(Mathf::PingPong(0.5f, 2.0f), 0.5f);
  // The wave repeats every 2 * 2 = 4 units, so 3 is on the way back down: 4 - 3 = 1. An input of
  // -1 wraps to 3 and gives the same.
  EXPECT_FLOAT_EQ(Mathf::PingPong(3.0f, 2.0f), 1.0f);
  EXPECT_FLOAT_EQ(Mathf::PingPong(4.0f, 2.0f), 0.0f);
  EXPECT_FLOAT_EQ(Mathf::PingPong(-1.0f, 2.0f), 1.0f);
}

TEST(Mathf, SmoothDampConvergesWithoutOvershoot) {
  // 300 steps of 1/60 s make 5 s. At 4 units per second the distance of 10 needs at least 2.5 s,
  // so the capped run still has time to settle.
  for (float maxSpeed : {Mathf::Infinity, 4.0f}) {
    float value = 0.0f, velocity = 0.0f, previous = 0.0f;
    for (int i = 0; i < 300; ++i) {
      value = Mathf::SmoothDamp(value, 10.0f, velocity, 0.3f, maxSpeed, 1.0f / 60.0f);
      ASSERT_LE(value, 10.0f);
      ASSERT_GE(value, previous);  // monotone towards the target
      if (maxSpeed < Mathf::Infinity) {
        ASSERT_LE(value - previous, maxSpeed / 60.0f + 1e-4f);
      }
      previous = value;
    }
    EXPECT_NEAR(value, 10.0f, 1e-3f);
  }
  // A carried velocity that would pass the target stops on it instead.
  float velocity = 100.0f;
  // Undamped, 100 units per second for 0.1 s would cover 10 units while the target is 1 away. The
  // velocity must be cleared too, or the next step would carry on past the target.
  EXPECT_EQ(Mathf::SmoothDamp(0.0f, 1.0f, velocity, 1.0f, Mathf::Infinity, 0.1f), 1.0f);
  EXPECT_EQ(velocity, 0.0f);
  velocity = -100.0f;
  EXPECT_EQ(Mathf::SmoothDamp(0.0f, -1.0f, velocity, 1.0f, Mathf::Infinity, 0.1f), -1.0f);
  EXPECT_EQ(velocity, 0.0f);
  // A huge step gets close without passing.
  velocity = 0.0f;
  float landed = Mathf::SmoothDamp(0.0f, 1.0f, velocity, 0.1f, Mathf::Infinity, 10.0f);
  EXPECT_LE(landed, 1.0f);
  EXPECT_GT(landed, 0.999f);
  // A zero step at the target keeps a finite velocity.
  velocity = 0.0f;
  // Deriving a velocity by dividing by this step would give 0 / 0, and a NaN would then spoil
  // later steps through the carried velocity.
  EXPECT_EQ(Mathf::SmoothDamp(1.0f, 1.0f, velocity, 0.1f, Mathf::Infinity, 0.0f), 1.0f);
  EXPECT_EQ(velocity, 0.0f);
}

TEST(Mathf, SmoothDampAngleTakesShortWay) {
  float velocity = 0.0f;
  // The short way from 350 to 10 is +20 through 360, so both angle and velocity must be positive;
  // the long way would be -340.
  float a = Mathf::SmoothDampAngle(350.0f, 10.0f, velocity, 0.2f, Mathf::Infinity, 0.05f);
  EXPECT_GT(a, 350.0f);
  EXPECT_GT(velocity, 0.0f);
}

TEST(Mathf, PowersOfTwo) {
  EXPECT_TRUE(Mathf::IsPowerOfTwo(1));
  EXPECT_TRUE(Mathf::IsPowerOfTwo(1024));
  EXPECT_FALSE(Mathf::IsPowerOfTwo(0));
  EXPECT_FALSE(Mathf::IsPowerOfTwo(-8));
  EXPECT_FALSE(Mathf::IsPowerOfTwo(6));
  EXPECT_EQ(Mathf::NextPowerOfTwo(0), 0);
  EXPECT_EQ(Mathf::NextPowerOfTwo(1), 1);
  EXPECT_EQ(Mathf::NextPowerOfTwo(5), 8);
  EXPECT_EQ(Mathf::NextPowerOfTwo(8), 8);
  // 1 << 30 is the largest power of two an int can hold, so it must map to itself.
  EXPECT_EQ(Mathf::NextPowerOfTwo(1 << 30), 1 << 30);
  EXPECT_EQ(Mathf::ClosestPowerOfTwo(5), 4);
  EXPECT_EQ(Mathf::ClosestPowerOfTwo(7), 8);
  // 6 is equally far from 4 and 8, and the tie goes up.
  EXPECT_EQ(Mathf::ClosestPowerOfTwo(6), 8);
  EXPECT_EQ(Mathf::ClosestPowerOfTwo(1), 1);
  // The nearest power, 2^31, doesn't fit in an int, so the largest one that fits is returned.
  EXPECT_EQ(Mathf::ClosestPowerOfTwo(std::numeric_limits<int>::max()), 1 << 30);
}

TEST(Mathf, GammaCurvesRoundTrip) {
  EXPECT_NEAR(Mathf::GammaToLinearSpace(0.5f), 0.214041f, 1e-5f);
  EXPECT_NEAR(Mathf::LinearToGammaSpace(0.214041f), 0.5f, 1e-5f);
  // 0.01 lies on the straight part of the sRGB curve near black and the larger samples on the
  // power part, so both branches are inverted.
  for (float v : {0.0f, 0.01f, 0.2f, 0.7f, 1.0f})
    EXPECT_NEAR(Mathf::LinearToGammaSpace(Mathf::GammaToLinearSpace(v)), v, 1e-5f);
}

TEST(Mathf, PerlinNoiseIsSmoothAndInRange) {
  EXPECT_FLOAT_EQ(Mathf::PerlinNoise(3.0f, 7.0f), 0.5f);  // lattice point
  // Each bound starts at the opposite end of the range, so the first samples replace them.
  float lo = 1.0f, hi = 0.0f;
  for (int i = 0; i < 200; ++i) {
    for (int j = 0; j < 50; ++j) {
      // x runs from -17 to about 17.4, which covers negative coordinates, and the uneven steps
      // mostly land between lattice points.
      float x = i * 0.173f - 17.0f, y = j * 0.291f + 3.0f;
      float n = Mathf::PerlinNoise(x, y);
      ASSERT_GE(n, 0.0f);
      ASSERT_LE(n, 1.0f);
      lo = std::min(lo, n);
      hi = std::max(hi, n);
      // Continuous: a tiny step changes the value only a little.
      ASSERT_NEAR(Mathf::PerlinNoise(x + 1e-3f, y), n, 1e-2f);
    }
  }
  EXPECT_LT(lo, 0.3f);  // it actually varies
  EXPECT_GT(hi, 0.7f);
  EXPECT_EQ(Mathf::PerlinNoise(1.3f, 2.7f), Mathf::PerlinNoise(1.3f, 2.7f));
  // Swapping x and y must change the value, or the noise would be mirrored about the diagonal.
  EXPECT_NE(Mathf::PerlinNoise(1.3f, 2.7f), Mathf::PerlinNoise(2.7f, 1.3f));
}
