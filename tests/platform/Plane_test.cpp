/*
 * Checks rays and planes, where a point's signed distance is its dot product with the plane's
 * normal plus the plane's distance. The planes are all horizontal, so expected values follow from
 * y alone.
 */
#include "platform/core/Plane.h"

#include <gtest/gtest.h>

using platform::Plane;
using platform::Ray;
using platform::Vector3;

TEST(Ray, NormalisesDirection) {
  Ray r({1, 0, 0}, {0, 3, 0});
  EXPECT_TRUE(r.direction.ExactlyEquals(Vector3::up()));
  EXPECT_TRUE(r.GetPoint(2).ExactlyEquals({1, 2, 0}));
}

TEST(Plane, Construction) {
  // The normal is scaled to unit length, and the distance is minus its dot product with the point,
  // here -(1 * 3).
  Plane fromPoint({0, 2, 0}, Vector3{5, 3, 5});
  EXPECT_TRUE(fromPoint.normal.ExactlyEquals(Vector3::up()));
  EXPECT_EQ(fromPoint.distance, -3.0f);
  // Points in clockwise order seen from above (left-handed) face up.
  Plane fromPoints({0, 1, 0}, {0, 1, 1}, {1, 1, 0});
  EXPECT_TRUE(fromPoints.normal == Vector3::up());
  EXPECT_FLOAT_EQ(fromPoints.distance, -1.0f);
}

TEST(Plane, DistancesAndSides) {
  Plane p(Vector3::up(), Vector3{0, 1, 0});
  EXPECT_FLOAT_EQ(p.GetDistanceToPoint({3, 4, 5}), 3.0f);
  EXPECT_FLOAT_EQ(p.GetDistanceToPoint({3, -1, 5}), -2.0f);
  EXPECT_TRUE(p.GetSide({0, 2, 0}));
  EXPECT_FALSE(p.GetSide({0, 0, 0}));
  EXPECT_TRUE(p.ClosestPointOnPlane({3, 4, 5}).ExactlyEquals({3, 1, 5}));
  p.Flip();
  EXPECT_FALSE(p.GetSide({0, 2, 0}));
  EXPECT_FLOAT_EQ(p.GetDistanceToPoint({3, 4, 5}), -3.0f);
}

TEST(Plane, Raycast) {
  Plane ground(Vector3::up(), Vector3::zero());
  const struct {
    Ray ray;
    bool hit;
    // Measured along the normalised direction: the slanted ray sinks 1/sqrt(2) per unit, so
    // falling 3 takes 3 * sqrt(2).
    float enter;
  } cases[] = {
      {Ray({0, 5, 0}, {0, -1, 0}), true, 5},
      {Ray({0, 5, 0}, {0, 1, 0}), false, -5},  // plane behind the ray
      {Ray({0, 5, 0}, {1, 0, 0}), false, 0},   // parallel
      {Ray({0, 3, 0}, {0, -1, 1}), true, 3 * std::sqrt(2.0f)},
  };
  for (const auto& c : cases) {
    // No case expects 123, so a miss must write enter too: -5 for a plane behind and 0 for a
    // parallel ray.
    float enter = 123;
    EXPECT_EQ(ground.Raycast(c.ray, enter), c.hit);
    EXPECT_NEAR(enter, c.enter, 1e-4f);
  }
}
