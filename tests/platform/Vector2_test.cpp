/*
 * Checks the float 2D vector: arithmetic at compile time, approximate equality, angles in degrees,
 * projections and damped motion.
 */
#include "platform/core/Vector2.h"

#include <gtest/gtest.h>

using platform::Mathf;
using platform::Vector2;

TEST(Vector2, ArithmeticAndEquality) {
  constexpr Vector2 a{1, 2}, b{3, 5};
  static_assert((a + b).ExactlyEquals({4, 7}));
  static_assert((b - a).ExactlyEquals({2, 3}));
  static_assert((2.0f * a).ExactlyEquals({2, 4}));
  static_assert(Vector2::Dot(a, b) == 13.0f);
  // Operator == allows a small error: being off by 0.000004 passes, by 0.0001 does not.
  EXPECT_TRUE(a == (Vector2{1.000004f, 2}));
  EXPECT_FALSE(a == (Vector2{1.0001f, 2}));
  // A length of 5e-6 is too short to give a direction, so the result is zero.
  EXPECT_TRUE((Vector2{5e-6f, 0}).normalized().ExactlyEquals(Vector2::zero()));
  EXPECT_FLOAT_EQ((Vector2{3, 4}).magnitude(), 5.0f);
  EXPECT_EQ(a.ToString(), "(1.00, 2.00)");
}

TEST(Vector2, Angles) {
  EXPECT_FLOAT_EQ(Vector2::Angle(Vector2::right(), Vector2::up()), 90.0f);
  EXPECT_FLOAT_EQ(Vector2::SignedAngle(Vector2::right(), Vector2::up()), 90.0f);
  // Counterclockwise is positive, so swapping the arguments flips the sign.
  EXPECT_FLOAT_EQ(Vector2::SignedAngle(Vector2::up(), Vector2::right()), -90.0f);
  EXPECT_EQ(Vector2::Angle(Vector2::zero(), Vector2::up()), 0.0f);
}

TEST(Vector2, ProjectionsAndClamps) {
  EXPECT_TRUE(Vector2::Project({3, 4}, {2, 0}).ExactlyEquals({3, 0}));
  EXPECT_TRUE(Vector2::ProjectOnPlane({3, 4}, {2, 0}).ExactlyEquals({0, 4}));
  // A zero axis gives zero instead of dividing by its length.
  EXPECT_TRUE(Vector2::Project({3, 4}, Vector2::zero()).ExactlyEquals(Vector2::zero()));
  EXPECT_TRUE(Vector2::Reflect({1, -1}, Vector2::up()).ExactlyEquals({1, 1}));
  EXPECT_TRUE(Vector2::ClampMagnitude({0, 10}, 2).ExactlyEquals({0, 2}));
  EXPECT_TRUE(Vector2::MoveTowards({0, 0}, {0, 10}, 4).ExactlyEquals({0, 4}));
  EXPECT_TRUE(Vector2::Lerp({0, 0}, {10, 0}, 0.25f).ExactlyEquals({2.5f, 0}));
}

TEST(Vector2, SmoothDampConverges) {
  Vector2 pos{0, 0}, velocity{0, 0};
  const Vector2 target{-3, 4};
  for (int i = 0; i < 200; ++i) {
    pos = Vector2::SmoothDamp(pos, target, velocity, 0.2f, Mathf::Infinity, 1.0f / 30.0f);
    // The target lies 5 units from the origin, so a distance above 5 would mean overshoot.
    ASSERT_LE(Vector2::Distance(pos, {0, 0}), 5.0f + 1e-5f);
  }
  EXPECT_NEAR(pos.x, -3, 1e-3f);
  EXPECT_NEAR(pos.y, 4, 1e-3f);
}
