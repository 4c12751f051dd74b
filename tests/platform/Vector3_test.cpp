/*
 * Checks the float 3D vector against small cases worked out by hand, at compile time where the
 * operation allows it and through ExpectNear where rounding may creep in. Operator == is
 * approximate while ExactlyEquals and map keys are exact, so the choice of comparison is part of
 * what a test states.
 */
#include "platform/core/Vector3.h"

#include <gtest/gtest.h>

#include <unordered_map>

using platform::Mathf;
using platform::Vector2;
using platform::Vector3;

namespace {
// Compares axis by axis, so a failure shows which component is off.
void ExpectNear(const Vector3& a, const Vector3& b, float tol = 1e-5f) {
  EXPECT_NEAR(a.x, b.x, tol);
  EXPECT_NEAR(a.y, b.y, tol);
  EXPECT_NEAR(a.z, b.z, tol);
}
}  // namespace

TEST(Vector3, Arithmetic) {
  constexpr Vector3 a{1, 2, 3}, b{4, 5, 6};
  static_assert((a + b).ExactlyEquals({5, 7, 9}));
  static_assert((b - a).ExactlyEquals({3, 3, 3}));
  static_assert((-a).ExactlyEquals({-1, -2, -3}));
  static_assert((2.0f * a).ExactlyEquals(a * 2.0f));
  static_assert((b / 2.0f).ExactlyEquals({2, 2.5f, 3}));
  static_assert(Vector3::Scale(a, b).ExactlyEquals({4, 10, 18}));
  static_assert(Vector3::Dot(a, b) == 32.0f);
  static_assert(a[0] == 1 && a[1] == 2 && a[2] == 3);
  // Left-handed basis: right x up = forward.
  static_assert(Vector3::Cross(Vector3::right(), Vector3::up()).ExactlyEquals(Vector3::forward()));
  Vector3 c = a;
  c[1] = 7;
  c += b;
  EXPECT_TRUE(c.ExactlyEquals({5, 12, 9}));
  EXPECT_FLOAT_EQ((Vector3{2, 3, 6}).magnitude(), 7.0f);
}

TEST(Vector3, EqualityIsApproximate) {
  Vector3 a{1, 2, 3};
  // The tolerance lies between these two cases: 0.000004 off still counts as equal, 0.00002 does
  // not.
  EXPECT_TRUE(a == (Vector3{1.000004f, 2, 3}));
  EXPECT_FALSE(a == (Vector3{1.00002f, 2, 3}));
  EXPECT_TRUE(a != (Vector3{1.00002f, 2, 3}));
  EXPECT_FALSE(a.ExactlyEquals({1.000004f, 2, 3}));
}

TEST(Vector3, NormalizedOfTinyVectorIsZero) {
  EXPECT_TRUE((Vector3{1e-6f, 0, 0}).normalized().ExactlyEquals(Vector3::zero()));
  EXPECT_TRUE(Vector3::zero().normalized().ExactlyEquals(Vector3::zero()));
  // A length of 5e-5 is still enough to normalize, where 1e-6 above gave zero: 3e-5 / 5e-5 = 0.6.
  ExpectNear((Vector3{3e-5f, 4e-5f, 0}).normalized(), {0.6f, 0.8f, 0});
  Vector3 v{0, 0, -5};
  v.Normalize();
  EXPECT_TRUE(v.ExactlyEquals(Vector3::back()));
}

TEST(Vector3, LerpAndMoveTowards) {
  Vector3 a{0, 0, 0}, b{10, 0, 0};
  // Lerp holds t at 1 and stops on b, while LerpUnclamped runs on to 10 * 1.5 = 15.
  ExpectNear(Vector3::Lerp(a, b, 1.5f), b);
  ExpectNear(Vector3::LerpUnclamped(a, b, 1.5f), {15, 0, 0});
  ExpectNear(Vector3::MoveTowards(a, b, 3), {3, 0, 0});
  // A step of 30 is longer than the distance of 10, so the result stops on the target.
  ExpectNear(Vector3::MoveTowards(a, b, 30), b);
  EXPECT_FLOAT_EQ(Vector3::Distance(a, {0, 3, 4}), 5.0f);
}

TEST(Vector3, AnglesAndProjections) {
  EXPECT_FLOAT_EQ(Vector3::Angle(Vector3::forward(), Vector3::right()), 90.0f);
  EXPECT_FLOAT_EQ(Vector3::Angle(Vector3::forward(), Vector3::back()), 180.0f);
  EXPECT_EQ(Vector3::Angle(Vector3::zero(), Vector3::right()), 0.0f);
  // The axis decides the sign: about up, turning from forward to right is positive and to left
  // negative.
  EXPECT_FLOAT_EQ(Vector3::SignedAngle(Vector3::forward(), Vector3::right(), Vector3::up()), 90.0f);
  EXPECT_FLOAT_EQ(Vector3::SignedAngle(Vector3::forward(), Vector3::left(), Vector3::up()), -90.0f);
  Vector3 v{3, 4, 5};
  // The axis need not have unit length. Its squared length is divided out: 4 * 2 / 4 = 2, times
  // the axis gives 4.
  ExpectNear(Vector3::Project(v, {0, 2, 0}), {0, 4, 0});
  ExpectNear(Vector3::ProjectOnPlane(v, {0, 2, 0}), {3, 0, 5});
  EXPECT_TRUE(Vector3::Project(v, Vector3::zero()).ExactlyEquals(Vector3::zero()));
  ExpectNear(Vector3::Reflect({1, -1, 0}, Vector3::up()), {1, 1, 0});
  ExpectNear(Vector3::ClampMagnitude({0, 0, 10}, 2), {0, 0, 2});
  // A vector already within the limit is left alone, not stretched to it.
  ExpectNear(Vector3::ClampMagnitude({0, 0, 1}, 2), {0, 0, 1});
  EXPECT_TRUE(Vector3::Min({1, 5, 3}, {4, 2, 6}).ExactlyEquals({1, 2, 3}));
  EXPECT_TRUE(Vector3::Max({1, 5, 3}, {4, 2, 6}).ExactlyEquals({4, 5, 6}));
}

TEST(Vector3, SmoothDampConvergesWithoutOvershoot) {
  const Vector3 target{10, -5, 2};
  Vector3 pos{0, 0, 0}, velocity{0, 0, 0};
  float previousDistance = Vector3::Distance(pos, target);
  for (int i = 0; i < 300; ++i) {
    pos = Vector3::SmoothDamp(pos, target, velocity, 0.25f, Mathf::Infinity, 1.0f / 60.0f);
    float d = Vector3::Distance(pos, target);
    // The distance may not grow from one step to the next; the small allowance covers float
    // rounding.
    ASSERT_LE(d, previousDistance + 1e-6f);
    // Never beyond the target along the approach direction.
    ASSERT_GE(Vector3::Dot(target - pos, target), -1e-4f);
    previousDistance = d;
  }
  ExpectNear(pos, target, 1e-3f);

  // The speed limit holds.
  pos = {0, 0, 0};
  velocity = {0, 0, 0};
  for (int i = 0; i < 10; ++i) {
    Vector3 next = Vector3::SmoothDamp(pos, {100, 0, 0}, velocity, 0.1f, 5.0f, 0.1f);
    // 5 units per second over a 0.1 s step allows at most 0.5 units.
    EXPECT_LE(Vector3::Distance(pos, next), 0.5f + 1e-4f);
    pos = next;
  }
  // A carried velocity that would pass the target stops on it, with no velocity left.
  velocity = target * 100.0f;
  EXPECT_TRUE(Vector3::SmoothDamp({0, 0, 0}, target, velocity, 1.0f, Mathf::Infinity, 0.1f).ExactlyEquals(target));
  EXPECT_TRUE(velocity.ExactlyEquals(Vector3::zero()));
}

TEST(Vector3, ConversionsAndText) {
  EXPECT_TRUE(platform::ToVector3(Vector2{1, 2}).ExactlyEquals({1, 2, 0}));
  EXPECT_TRUE(platform::ToVector2(Vector3{1, 2, 3}).ExactlyEquals({1, 2}));
  EXPECT_EQ((Vector3{1, 2, 3}).ToString(), "(1.00, 2.00, 3.00)");
  EXPECT_EQ((Vector3{-0.126f, 1234.5678f, 0.006f}).ToString(), "(-0.13, 1234.57, 0.01)");
}

TEST(Vector3, HashKeysAreExact) {
  std::unordered_map<Vector3, int> map;
  map[{1, 2, 3}] = 1;
  map[{1.000001f, 2, 3}] = 2;  // approximately equal, still a different key
  map[{0.0f, 0, 0}] = 3;
  map[{-0.0f, 0, 0}] = 4;  // -0 == +0 exactly
  // Four writes leave three keys, because the -0 entry overwrites the +0 one. The two zeros differ
  // in their bits, so the hash has to treat them alike or equal keys could land in different
  // buckets.
  EXPECT_EQ(map.size(), 3u);
  EXPECT_EQ(map.at({1, 2, 3}), 1);
  EXPECT_EQ(map.at({0, 0, 0}), 4);
}
