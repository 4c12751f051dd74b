/*
 * Checks integer 2D vector arithmetic, partly at compile time through static_assert, along with
 * float rounding and hashing.
 */
#include "platform/core/Vector2Int.h"

#include <gtest/gtest.h>

#include <unordered_set>

using platform::Vector2;
using platform::Vector2Int;

TEST(Vector2Int, ArithmeticAndConversions) {
  constexpr Vector2Int a{3, -4};
  static_assert(a + Vector2Int::one() == Vector2Int{4, -3});
  static_assert(a * 2 == Vector2Int{6, -8});
  static_assert(a / 2 == Vector2Int{1, -2});  // truncates toward zero like int
  static_assert(a.sqrMagnitude() == 25);
  EXPECT_FLOAT_EQ(a.magnitude(), 5.0f);
  EXPECT_TRUE(platform::ToVector2(a).ExactlyEquals({3, -4}));
  EXPECT_EQ(Vector2Int::FloorToInt({1.5f, -1.5f}), (Vector2Int{1, -2}));
  EXPECT_EQ(Vector2Int::CeilToInt({1.5f, -1.5f}), (Vector2Int{2, -1}));
  // Halves go to the even neighbour: 2.5 gives 2 and -1.5 gives -2.
  EXPECT_EQ(Vector2Int::RoundToInt({2.5f, -1.5f}), (Vector2Int{2, -2}));
  Vector2Int c{10, -10};
  c.Clamp({0, 0}, {5, 5});
  EXPECT_EQ(c, (Vector2Int{5, 0}));
  EXPECT_EQ(a.ToString(), "(3, -4)");
}

TEST(Vector2Int, HashKeys) {
  // {1, 2} appears twice and counts once, while {2, 1} must stay distinct, leaving three cells.
  std::unordered_set<Vector2Int> cells{{1, 2}, {2, 1}, {1, 2}, {0, 0}};
  EXPECT_EQ(cells.size(), 3u);
  EXPECT_TRUE(cells.count({2, 1}));
}
