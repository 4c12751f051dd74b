/*
 * Checks axis-aligned boxes stored as a centre and half-sizes: building, growing, overlap, nearest
 * points and ray hits. Boxes are built from centre and full size, and inputs are mostly small
 * whole numbers, so many results can be compared exactly.
 */
#include "platform/core/Bounds.h"

#include <gtest/gtest.h>

using platform::Bounds;
using platform::Ray;
using platform::Vector3;

TEST(Bounds, SizeMinMax) {
  Bounds b({1, 2, 3}, {2, 4, 6});
  EXPECT_TRUE(b.extents.ExactlyEquals({1, 2, 3}));
  EXPECT_TRUE(b.min().ExactlyEquals({0, 0, 0}));
  EXPECT_TRUE(b.max().ExactlyEquals({2, 4, 6}));
  b.SetMinMax({-1, -1, -1}, {3, 1, 1});
  EXPECT_TRUE(b.center.ExactlyEquals({1, 0, 0}));
  EXPECT_TRUE(b.size().ExactlyEquals({4, 2, 2}));
  // Adds to the full size, so each face moves by 1.
  b.Expand(2);
  EXPECT_TRUE(b.size().ExactlyEquals({6, 4, 4}));
  b.Expand({0, 2, 0});
  EXPECT_TRUE(b.size().ExactlyEquals({6, 6, 4}));
}

TEST(Bounds, ContainsEncapsulateIntersects) {
  Bounds b({0, 0, 0}, {2, 2, 2});
  EXPECT_TRUE(b.Contains({1, 1, 1}));  // faces included
  EXPECT_FALSE(b.Contains({1.01f, 0, 0}));
  // Only the side facing the point moves: max x goes from 1 to 3 and min stays.
  b.Encapsulate(Vector3{3, 0, 0});
  EXPECT_TRUE(b.min().ExactlyEquals({-1, -1, -1}));
  EXPECT_TRUE(b.max().ExactlyEquals({3, 1, 1}));
  b.Encapsulate(Bounds({0, 5, 0}, {2, 2, 2}));
  EXPECT_TRUE(b.max().ExactlyEquals({3, 6, 1}));
  EXPECT_TRUE(b.Intersects(Bounds({4, 0, 0}, {2, 2, 2})));  // touching faces
  EXPECT_FALSE(b.Intersects(Bounds({5, 0, 0}, {2, 2, 2})));
}

TEST(Bounds, ClosestPointAndDistance) {
  Bounds b({0, 0, 0}, {2, 2, 2});
  // Each axis is clamped on its own; a point inside comes back unchanged.
  EXPECT_TRUE(b.ClosestPoint({5, 0.5f, -3}).ExactlyEquals({1, 0.5f, -1}));
  EXPECT_TRUE(b.ClosestPoint({0.2f, 0.3f, 0.4f}).ExactlyEquals({0.2f, 0.3f, 0.4f}));
  // The nearest point is (1, 1, 0), leaving 3 and 4.
  EXPECT_FLOAT_EQ(b.SqrDistance({4, 5, 0}), 9 + 16);
  EXPECT_EQ(b.SqrDistance({0, 0, 0}), 0.0f);
}

TEST(Bounds, IntersectRay) {
  Bounds b({0, 0, 10}, {2, 2, 2});
  // In the last row the ray reaches x = -1 and z = 9 together, after 4 units on each axis, hence
  // 4√2.
  const struct {
    Ray ray;
    bool hit;
    float distance;
  } cases[] = {
      {Ray({0, 0, 0}, {0, 0, 1}), true, 9},
      {Ray({0, 0, 0}, {0, 0, 5}), true, 9},    // direction normalised
      {Ray({0, 0, 0}, {0, 0, -1}), false, 0},  // pointing away
      {Ray({0, 5, 0}, {0, 0, 1}), false, 0},   // parallel, outside the slab
      {Ray({0, 0, 10}, {1, 0, 0}), true, 0},   // starts inside
      {Ray({-5, 0, 5}, {1, 0, 1}), true, std::sqrt(2.0f) * 4},
  };
  for (const auto& c : cases) {
    float distance = -1;
    EXPECT_EQ(b.IntersectRay(c.ray, distance), c.hit) << c.ray.origin.ToString();
    // On a miss the distance is not checked, so the 0 in those rows is only a filler.
    if (c.hit) {
      EXPECT_NEAR(distance, c.distance, 1e-4f) << c.ray.origin.ToString();
    }
  }
}
