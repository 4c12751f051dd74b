/*
 * Checks how quaternions are built, converted and blended, using rotations whose results are
 * known. Angles are in degrees in a left-handed frame, with x as pitch, y as yaw and z as roll. A
 * quaternion and its negation turn vectors alike, so results are compared through
 * ExpectSameRotation or by rotating a vector with ExpectNear. ExactlyEquals is used where the
 * identity has to come out exactly, as for zero input.
 */
#include "platform/core/Quaternion.h"

#include <gtest/gtest.h>

#include <unordered_set>

using platform::Mathf;
using platform::Quaternion;
using platform::Vector3;

namespace {

// Checks each component separately, so a failure shows which one is off, and prints both vectors
// in full.
void ExpectNear(const Vector3& a, const Vector3& b, float tol = 1e-4f) {
  EXPECT_NEAR(a.x, b.x, tol) << a.ToString() << " vs " << b.ToString();
  EXPECT_NEAR(a.y, b.y, tol) << a.ToString() << " vs " << b.ToString();
  EXPECT_NEAR(a.z, b.z, tol) << a.ToString() << " vs " << b.ToString();
}

// Same rotation (q and -q alike).
void ExpectSameRotation(const Quaternion& a, const Quaternion& b) {
  // For unit quaternions the dot product is the cosine of half the angle between them, so 1 and -1
  // both mean the same rotation and Abs accepts either. The limit of 1 - 1e-5 lets through about
  // half a degree. Inputs that are not of unit length would make it meaningless.
  EXPECT_GT(Mathf::Abs(Quaternion::Dot(a, b)), 1.0f - 1e-5f) << a.ToString() << " vs " << b.ToString();
}

}  // namespace

TEST(Quaternion, EulerAxesFollowLeftHandedConvention) {
  // Yaw 90 turns forward to the right, pitch 90 turns forward down, roll 90 turns right to up.
  ExpectNear(Quaternion::Euler(0, 90, 0) * Vector3::forward(), Vector3::right());
  ExpectNear(Quaternion::Euler(90, 0, 0) * Vector3::forward(), Vector3::down());
  ExpectNear(Quaternion::Euler(0, 0, 90) * Vector3::right(), Vector3::up());
  // Z first, then X, then Y.
  Quaternion composed = Quaternion::Euler(0, 45, 0) * Quaternion::Euler(30, 0, 0) * Quaternion::Euler(0, 0, 60);
  // In a product the right-hand factor acts on the vector first, which is why the z rotation is
  // written last in composed.
  ExpectSameRotation(Quaternion::Euler(30, 45, 60), composed);
  ExpectSameRotation(Quaternion::Euler({30, 45, 60}), composed);
}

TEST(Quaternion, EulerAnglesRoundTrip) {
  struct Case {
    // The angles given to Euler and those expected back, wrapped into one turn: -30 returns as 330
    // and 370 as 10.
    Vector3 in, out;
  };
  const Case cases[] = {
      {{30, 45, 60}, {30, 45, 60}},     {{-30, -45, -60}, {330, 315, 300}}, {{0, 0, 0}, {0, 0, 0}},
      {{10, 370, -370}, {10, 10, 350}}, {{80, 200, 170}, {80, 200, 170}},   {{0, -0.001f, 0}, {0, 359.999f, 0}},
  };
  for (const Case& c : cases) {
    Vector3 e = Quaternion::Euler(c.in).eulerAngles();
    ExpectNear(e, c.out, 1e-3f);
    // The range excludes 360. The input of -0.001 tests that end, as it has to come back as
    // 359.999.
    for (float v : {e.x, e.y, e.z}) {
      EXPECT_GE(v, 0.0f);
      EXPECT_LT(v, 360.0f);
    }
  }
}

TEST(Quaternion, EulerAnglesAlwaysRebuildTheRotation) {
  // Includes pitch beyond 90 and gimbal lock, where the angles differ but the rotation holds.
  const Vector3 inputs[] = {{90, 30, 0},     {-90, 10, 20}, {120, 0, 0},  {89.99f, 15, 25},
                            {179, 181, 359}, {45, 90, 135}, {-270, 0, 0}, {0, 0, -180}};
  for (const Vector3& in : inputs) {
    Quaternion q = Quaternion::Euler(in);
    Vector3 e = q.eulerAngles();
    // Compared as rotations because the angles may differ: a pitch of 120 is the same turn as a
    // pitch of 60 with yaw and roll of 180.
    ExpectSameRotation(Quaternion::Euler(e), q);
    for (float v : {e.x, e.y, e.z}) {
      EXPECT_GE(v, 0.0f);
      EXPECT_LT(v, 360.0f);
    }
  }
}

TEST(Quaternion, AngleAxisAndBack) {
  // The axis has length 2 and must be normalised, or its length would distort the rotation.
  Quaternion q = Quaternion::AngleAxis(90, {0, 2, 0});
  ExpectSameRotation(q, Quaternion::Euler(0, 90, 0));
  float angle = 0;
  Vector3 axis;
  q.ToAngleAxis(angle, axis);
  EXPECT_NEAR(angle, 90.0f, 1e-4f);
  ExpectNear(axis, Vector3::up());
  // The identity turns about no axis in particular, so the result is fixed as angle 0 about right,
  // which still gives callers a unit axis.
  Quaternion::identity().ToAngleAxis(angle, axis);
  EXPECT_EQ(angle, 0.0f);
  ExpectNear(axis, Vector3::right());
  EXPECT_TRUE(Quaternion::AngleAxis(30, Vector3::zero()).ExactlyEquals(Quaternion::identity()));
}

TEST(Quaternion, LookRotation) {
  ExpectSameRotation(Quaternion::LookRotation(Vector3::forward()), Quaternion::identity());
  ExpectSameRotation(Quaternion::LookRotation(Vector3::right()), Quaternion::Euler(0, 90, 0));
  // Forward need not be of unit length, so the result is compared with the normalised direction.
  Quaternion q = Quaternion::LookRotation({1, 0, 1}, Vector3::up());
  ExpectNear(q * Vector3::forward(), Vector3{1, 0, 1}.normalized());
  ExpectNear(q * Vector3::up(), Vector3::up());
  // Up is made perpendicular to forward but stays on its side.
  Quaternion tilted = Quaternion::LookRotation(Vector3::forward(), {1, 1, 0});
  ExpectNear(tilted * Vector3::forward(), Vector3::forward());
  ExpectNear(tilted * Vector3::up(), Vector3{1, 1, 0}.normalized());
  // Rolled upside down.
  ExpectNear(Quaternion::LookRotation(Vector3::forward(), Vector3::down()) * Vector3::up(), Vector3::down());
  // A zero vector gives no direction to look in, and the identity stands in for it.
  EXPECT_TRUE(Quaternion::LookRotation(Vector3::zero()).ExactlyEquals(Quaternion::identity()));
  // Up parallel to forward still looks the right way.
  ExpectNear(Quaternion::LookRotation(Vector3::up(), Vector3::up()) * Vector3::forward(), Vector3::up());
}

TEST(Quaternion, FromToRotation) {
  // Includes equal vectors, where nothing turns, and opposite ones, where the cross product is
  // zero and gives no axis, so some perpendicular one has to be chosen.
  const std::pair<Vector3, Vector3> cases[] = {{Vector3::forward(), Vector3::right()}, {{1, 2, 3}, {-3, 0.5f, 2}},
                                               {Vector3::up(), Vector3::up()},         {Vector3::up(), Vector3::down()},
                                               {Vector3::right(), Vector3::left()},    {{1, 1, 0}, {-1, -1, 0}}};
  for (const auto& [from, to] : cases) {
    Quaternion q = Quaternion::FromToRotation(from, to);
    // A rotation keeps length, so both sides are normalised to compare direction alone.
    ExpectNear(q * from.normalized(), to.normalized());
  }
  EXPECT_TRUE(Quaternion::FromToRotation(Vector3::zero(), Vector3::up()).ExactlyEquals(Quaternion::identity()));
}

TEST(Quaternion, InverseAndAngle) {
  Quaternion q = Quaternion::Euler(10, 20, 30);
  ExpectSameRotation(q * Quaternion::Inverse(q), Quaternion::identity());
  ExpectNear(Quaternion::Inverse(q) * (q * Vector3{1, 2, 3}), {1, 2, 3});
  EXPECT_NEAR(Quaternion::Angle(Quaternion::identity(), Quaternion::Euler(0, 90, 0)), 90.0f, 1e-3f);
  // 270 degrees one way is 90 the other way, and Angle reports the shorter.
  EXPECT_NEAR(Quaternion::Angle(Quaternion::identity(), Quaternion::Euler(0, 270, 0)), 90.0f, 1e-3f);
  EXPECT_EQ(Quaternion::Angle(q, q), 0.0f);
}

TEST(Quaternion, EqualityIsApproximate) {
  Quaternion q = Quaternion::Euler(10, 20, 30);
  // A roll that is off by 0.001 degrees still counts as equal under ==, while a whole degree does
  // not.
  Quaternion nudged = Quaternion::Euler(10, 20, 30.001f);
  EXPECT_TRUE(q == nudged);
  EXPECT_FALSE(q.ExactlyEquals(nudged));
  EXPECT_FALSE(q == Quaternion::Euler(10, 20, 31));
}

TEST(Quaternion, NormalizeAndZero) {
  Quaternion q{0, 0, 0, 2};
  EXPECT_TRUE(q.normalized().ExactlyEquals(Quaternion::identity()));
  // A zero quaternion cannot be divided by its length, so normalising it gives the identity.
  EXPECT_TRUE((Quaternion{0, 0, 0, 0}).normalized().ExactlyEquals(Quaternion::identity()));
  Quaternion n = Quaternion{1, 1, 1, 1}.normalized();
  EXPECT_FLOAT_EQ(Quaternion::Dot(n, n), 1.0f);
}

TEST(Quaternion, SlerpAndLerp) {
  Quaternion a = Quaternion::identity();
  Quaternion b = Quaternion::Euler(0, 90, 0);
  ExpectSameRotation(Quaternion::Slerp(a, b, 0.5f), Quaternion::Euler(0, 45, 0));
  ExpectSameRotation(Quaternion::Slerp(a, b, 2.0f), b);  // clamped
  // Without the clamp, t = 2 runs on past b to twice its 90 degrees.
  ExpectSameRotation(Quaternion::SlerpUnclamped(a, b, 2.0f), Quaternion::Euler(0, 180, 0));
  ExpectSameRotation(Quaternion::Slerp(a, b, 0.0f), a);
  // Lerp is normalised and follows the same path at the midpoint.
  Quaternion l = Quaternion::Lerp(a, b, 0.5f);
  EXPECT_NEAR(Quaternion::Dot(l, l), 1.0f, 1e-6f);
  ExpectSameRotation(l, Quaternion::Euler(0, 45, 0));
  ExpectSameRotation(Quaternion::Lerp(a, b, -1.0f), a);
  // Shorter arc even when the signs differ.
  Quaternion negB{-b.x, -b.y, -b.z, -b.w};
  // The dot product of a and negB is negative. Unless one of them is flipped, the blend would go
  // the long way round, 270 degrees instead of 90.
  ExpectSameRotation(Quaternion::Slerp(a, negB, 0.5f), Quaternion::Euler(0, 45, 0));
  ExpectSameRotation(Quaternion::Lerp(a, negB, 0.5f), Quaternion::Euler(0, 45, 0));
  // Nearly equal inputs do not blow up.
  Quaternion c = Quaternion::Euler(0, 0.0001f, 0);
  // The usual slerp formula divides by the sine of the angle between the inputs, which is almost
  // zero here.
  ExpectSameRotation(Quaternion::Slerp(a, c, 0.5f), Quaternion::Euler(0, 0.00005f, 0));
}

TEST(Quaternion, RotateTowards) {
  Quaternion a = Quaternion::identity(), b = Quaternion::Euler(0, 90, 0);
  // Covers 30 of the 90 degrees, while the limit of 500 below stops at b and does not overshoot.
  Quaternion step = Quaternion::RotateTowards(a, b, 30);
  EXPECT_NEAR(Quaternion::Angle(a, step), 30.0f, 1e-2f);
  ExpectSameRotation(Quaternion::RotateTowards(a, b, 500), b);
}

TEST(Quaternion, TextAndHash) {
  EXPECT_EQ(Quaternion::identity().ToString(), "(0.00000, 0.00000, 0.00000, 1.00000)");
  // -0.0f equals 0.0f but has different bits, so the hash must treat them alike for the first two
  // entries to merge. With the yaw that leaves 2.
  std::unordered_set<Quaternion> set{Quaternion::identity(), Quaternion{-0.0f, 0, 0, 1}, Quaternion::Euler(0, 90, 0)};
  EXPECT_EQ(set.size(), 2u);
}
