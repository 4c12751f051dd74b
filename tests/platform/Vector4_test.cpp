/*
 * Checks the float 4D vector's arithmetic, its conversions to and from 3D, and its text.
 */
#include "platform/core/Vector4.h"

#include <gtest/gtest.h>

using platform::Vector3;
using platform::Vector4;

TEST(Vector4, ArithmeticAndConversions) {
  constexpr Vector4 a{1, 2, 3, 4};
  static_assert(a + a == Vector4{2, 4, 6, 8});
  static_assert(Vector4::Dot(a, a) == 30.0f);
  static_assert(a[3] == 4.0f);
  // Vector3's approximate == would accept a difference this small.
  EXPECT_FALSE(a == (Vector4{1, 2, 3, 4.000001f}));  // exact compare
  EXPECT_FLOAT_EQ((Vector4{1, 1, 1, 1}).magnitude(), 2.0f);
  // A length of 1e-6 is too short to normalize and gives zero.
  EXPECT_EQ((Vector4{0, 0, 0, 1e-6f}).normalized(), Vector4::zero());
  EXPECT_EQ(platform::ToVector4(Vector3{1, 2, 3}, 1), (Vector4{1, 2, 3, 1}));
  EXPECT_TRUE(platform::ToVector3(a).ExactlyEquals({1, 2, 3}));
  EXPECT_EQ(Vector4::MoveTowards(Vector4::zero(), {0, 0, 0, 10}, 4), (Vector4{0, 0, 0, 4}));
  EXPECT_EQ(a.ToString(), "(1.00, 2.00, 3.00, 4.00)");
}
