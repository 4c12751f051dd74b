/*
 * Checks integer 3D vector arithmetic, rounding from floats, the lift from 2D and use as a map
 * key.
 */
#include "platform/core/Vector3Int.h"

#include <gtest/gtest.h>

#include <unordered_map>

using platform::Vector3;
using platform::Vector3Int;

TEST(Vector3Int, ArithmeticAndConversions) {
  constexpr Vector3Int a{1, 2, 2};
  static_assert(a - Vector3Int::up() == Vector3Int{1, 1, 2});
  static_assert(a * Vector3Int{2, 3, 4} == Vector3Int{2, 6, 8});
  static_assert(Vector3Int::Max(a, Vector3Int::forward() * 5) == Vector3Int{1, 2, 5});
  EXPECT_FLOAT_EQ(a.magnitude(), 3.0f);
  EXPECT_FLOAT_EQ(Vector3Int::Distance(a, Vector3Int::zero()), 3.0f);
  EXPECT_TRUE(platform::ToVector3(a).ExactlyEquals({1, 2, 2}));
  // Halves round to even: 0.5 gives 0 and 1.5 gives 2.
  EXPECT_EQ(Vector3Int::RoundToInt({0.5f, 1.5f, -0.6f}), (Vector3Int{0, 2, -1}));
  EXPECT_EQ(Vector3Int::FloorToInt({-0.1f, 0.9f, 3}), (Vector3Int{-1, 0, 3}));
  EXPECT_EQ(platform::ToVector3Int(platform::Vector2Int{4, 5}), (Vector3Int{4, 5, 0}));
  EXPECT_EQ(a.ToString(), "(1, 2, 2)");
}

TEST(Vector3Int, HashKeys) {
  std::unordered_map<Vector3Int, int> map;
  for (int x = -3; x <= 3; ++x)
    for (int z = -3; z <= 3; ++z) map[{x, 0, z}] = x * 10 + z;
  // Seven x by seven z values give 49 entries only if no keys merge; {-2, 0, 3} holds -2 * 10 + 3
  // = -17.
  EXPECT_EQ(map.size(), 49u);
  EXPECT_EQ(map.at({-2, 0, 3}), -17);
  EXPECT_FALSE(map.count({0, 1, 0}));
}
