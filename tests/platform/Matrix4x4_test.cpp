/*
 * Fixes the conventions of Matrix4x4 that other code relies on: storage order, order of
 * composition, handling of singular matrices and clip-space depth. Most expectations are points
 * pushed through a matrix and compared within a tolerance, because the rotations and divisions
 * involved are inexact. Exact comparison is kept for layout, the default value and the zero
 * matrix.
 */
#include "platform/core/Matrix4x4.h"

#include <gtest/gtest.h>

using platform::Matrix4x4;
using platform::Quaternion;
using platform::Vector3;
using platform::Vector4;

namespace {

void ExpectNear(const Vector3& a, const Vector3& b, float tol = 1e-4f) {
  EXPECT_NEAR(a.x, b.x, tol) << a.ToString() << " vs " << b.ToString();
  EXPECT_NEAR(a.y, b.y, tol) << a.ToString() << " vs " << b.ToString();
  EXPECT_NEAR(a.z, b.z, tol) << a.ToString() << " vs " << b.ToString();
}

// The output names the row and column, so a failure shows which element is off.
void ExpectNearIdentity(const Matrix4x4& m, float tol = 1e-5f) {
  for (int r = 0; r < 4; ++r)
    for (int c = 0; c < 4; ++c) EXPECT_NEAR(m(r, c), r == c ? 1.0f : 0.0f, tol) << r << "," << c;
}

}  // namespace

TEST(Matrix4x4, LayoutIsColumnMajor) {
  Matrix4x4 m = Matrix4x4::FromColumns({1, 2, 3, 4}, {5, 6, 7, 8}, {9, 10, 11, 12}, {13, 14, 15, 16});
  EXPECT_EQ(m(1, 0), 2.0f);  // row 1, column 0
  EXPECT_EQ(m.m10, 2.0f);
  // Index 4 is the top of the second column; row-major storage would give 2 here.
  EXPECT_EQ(m[4], 5.0f);
  EXPECT_EQ(m(0, 3), 13.0f);
  EXPECT_EQ(m.GetColumn(2), (Vector4{9, 10, 11, 12}));
  m.SetColumn(0, {0, 0, 0, 1});
  EXPECT_EQ(m.m30, 1.0f);
  Matrix4x4 t = m.transpose();
  EXPECT_EQ(t(3, 0), m(0, 3));
  EXPECT_EQ(t.transpose(), m);
  // A default-constructed matrix is the identity, not zero.
  EXPECT_EQ(Matrix4x4{}, Matrix4x4::identity());
}

TEST(Matrix4x4, TrsAppliesScaleThenRotationThenTranslation) {
  Matrix4x4 m = Matrix4x4::TRS({1, 2, 3}, Quaternion::Euler(0, 90, 0), {2, 2, 2});
  // The yaw of 90 turns forward (0, 0, 1) into (1, 0, 0), the scale makes it (2, 0, 0), and the
  // translation gives (3, 2, 3). MultiplyVector leaves the translation out.
  ExpectNear(m.MultiplyPoint3x4(Vector3::forward()), Vector3{1, 2, 3} + Vector3{2, 0, 0});
  ExpectNear(m.MultiplyPoint(Vector3::forward()), Vector3{3, 2, 3});
  ExpectNear(m.MultiplyVector(Vector3::forward()), {2, 0, 0});
  // Composition matches applying one after the other.
  Matrix4x4 a = Matrix4x4::TRS({0, 5, 0}, Quaternion::Euler(30, 0, 0), {1, 1, 1});
  Vector3 p{0.5f, -1, 2};
  // The right-hand factor acts first, so a * m means m and then a.
  ExpectNear((a * m).MultiplyPoint(p), a.MultiplyPoint(m.MultiplyPoint(p)));
}

TEST(Matrix4x4, TrsInverseRoundTrip) {
  // The rows cover a rigid transform, an uneven scale with large angles, and a mirror whose
  // determinant is negative.
  const struct {
    Vector3 pos, euler, scale;
  } cases[] = {{{1, 2, 3}, {10, 20, 30}, {1, 1, 1}},
               {{-4, 0.5f, 9}, {80, 200, -45}, {2, 0.5f, 3}},
               {{0, 0, 0}, {0, 0, 0}, {-1, 1, 1}}};
  for (const auto& c : cases) {
    Matrix4x4 m = Matrix4x4::TRS(c.pos, Quaternion::Euler(c.euler), c.scale);
    Matrix4x4 inv = m.inverse();
    ExpectNearIdentity(m * inv);
    ExpectNearIdentity(inv * m);
    Vector3 p{3, -2, 7};
    ExpectNear(inv.MultiplyPoint3x4(m.MultiplyPoint3x4(p)), p);
  }
}

TEST(Matrix4x4, SingularInverseIsZero) {
  // A y scale of 0 flattens space, so no inverse exists. Callers get the zero matrix instead of
  // infinities or NaN.
  Matrix4x4 flat = Matrix4x4::TRS({1, 1, 1}, Quaternion::identity(), {1, 0, 1});
  EXPECT_EQ(flat.inverse(), Matrix4x4::zero());
}

TEST(Matrix4x4, ExtractsRotationAndScale) {
  Quaternion q = Quaternion::Euler(25, 70, -15);
  Matrix4x4 m = Matrix4x4::TRS({4, 5, 6}, q, {2, 3, 0.5f});
  Quaternion r = m.rotation();
  // q and -q describe the same rotation, so the sign of the dot product is ignored.
  EXPECT_GT(std::abs(Quaternion::Dot(r, q)), 1.0f - 1e-5f);
  ExpectNear(m.lossyScale(), {2, 3, 0.5f});
}

TEST(Matrix4x4, PerspectiveMapsNearAndFarPlanes) {
  Matrix4x4 p = Matrix4x4::Perspective(90, 2, 1, 100);
  // View space looks down +Z; near maps to z = -1, far to z = +1 (OpenGL style).
  ExpectNear(p.MultiplyPoint({0, 0, 1}), {0, 0, -1});
  ExpectNear(p.MultiplyPoint({0, 0, 100}), {0, 0, 1});
  // 90 degrees vertical: the top edge at depth d is y = d; aspect 2 widens x.
  ExpectNear(p.MultiplyPoint({0, 10, 10}), {0, 1, p.MultiplyPoint({0, 0, 10}).z});
  // At depth 10 the half height is 10 and the half width 20, so x = 20 lands on the edge at 1.
  // Depth doesn't depend on x or y, so the on-axis point supplies the expected z.
  ExpectNear(p.MultiplyPoint({20, 0, 10}), {1, 0, p.MultiplyPoint({0, 0, 10}).z});
}
