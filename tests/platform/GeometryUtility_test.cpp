#include "platform/core/GeometryUtility.h"

#include <gtest/gtest.h>

using namespace platform;

namespace {

// Camera at the origin looking down +Z, 90 degrees vertical, square aspect.
struct FrustumFixture : ::testing::Test {
  Plane planes[6];
  void SetUp() override {
    Matrix4x4 view = Matrix4x4::TRS({0, 0, 0}, Quaternion::identity(), Vector3::one()).inverse();
    CalculateFrustumPlanes(Matrix4x4::Perspective(90, 1, 1, 100) * view, planes);
  }
};

}  // namespace

TEST_F(FrustumFixture, PlanesFaceInwardInOrder) {
  const Vector3 inward[6] = {Vector3{1, 0, 1}.normalized(),
                             Vector3{-1, 0, 1}.normalized(),
                             Vector3{0, 1, 1}.normalized(),
                             Vector3{0, -1, 1}.normalized(),
                             Vector3::forward(),
                             Vector3::back()};
  for (int i = 0; i < 6; ++i) {
    EXPECT_TRUE(planes[i].normal == inward[i]) << i << ": " << planes[i].normal.ToString();
  }
  EXPECT_NEAR(planes[4].distance, -1.0f, 1e-4f);   // near plane at z = 1
  EXPECT_NEAR(planes[5].distance, 100.0f, 1e-3f);  // far plane at z = 100
}

TEST_F(FrustumFixture, TestPlanesAABB) {
  const struct {
    Bounds box;
    bool visible;
  } cases[] = {
      {Bounds({0, 0, 10}, {1, 1, 1}), true},        // inside
      {Bounds({0, 0, -10}, {1, 1, 1}), false},      // behind the camera
      {Bounds({0, 0, 0.8f}, {1, 1, 1}), true},      // crosses the near plane
      {Bounds({0, 0, 0.2f}, {1, 1, 1}), false},     // wholly before the near plane
      {Bounds({0, 0, 150}, {1, 1, 1}), false},      // beyond far
      {Bounds({0, 0, 100}, {2, 2, 2}), true},       // crosses far
      {Bounds({20, 0, 10}, {2, 2, 2}), false},      // off to the right
      {Bounds({11, 0, 10}, {2.2f, 2, 2}), true},    // straddles the right plane
      {Bounds({0, -30, 10}, {2, 2, 2}), false},     // below
      {Bounds({0, 0, 50}, {500, 500, 500}), true},  // encloses the whole volume
  };
  for (const auto& c : cases) {
    EXPECT_EQ(TestPlanesAABB(planes, c.box), c.visible) << c.box.center.ToString();
  }
}

TEST(GeometryUtility, MovedAndTurnedCamera) {
  // Camera at (10, 0, 0) turned to look along +X.
  Matrix4x4 view = Matrix4x4::TRS({10, 0, 0}, Quaternion::Euler(0, 90, 0), Vector3::one()).inverse();
  Plane planes[6];
  CalculateFrustumPlanes(Matrix4x4::Perspective(60, 1.5f, 0.3f, 50) * view, planes);
  EXPECT_TRUE(TestPlanesAABB(planes, Bounds({30, 0, 0}, {1, 1, 1})));
  EXPECT_FALSE(TestPlanesAABB(planes, Bounds({0, 0, 0}, {1, 1, 1})));
  EXPECT_FALSE(TestPlanesAABB(planes, Bounds({10, 0, 20}, {1, 1, 1})));
}
