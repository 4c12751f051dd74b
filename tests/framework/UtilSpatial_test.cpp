/*
 * Tests the Util and extension helpers for angles, vectors, camera views and spawn directions. The
 * camera tests create their main camera part way through or switch it off, because the behaviour
 * without one is checked as well. The spawn tests replace two inputs: ScriptedRays decides which
 * of the 360 rays are blocked, and a scripted random source supplies the draws. A scan turns free
 * rays into degree ranges, and a draw then picks a degree from them, so ray numbers, ranges and
 * points can be worked out by hand.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

#include "ScriptedRandom.h"
#include "TestWorld.h"
#include "framework/utilities/QuaternionExtensions.h"
#include "framework/utilities/Util.h"
#include "framework/utilities/Vector2Extensions.h"
#include "framework/utilities/Vector3Extensions.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Transform.h"
#include "platform/render/Camera.h"

namespace {

using namespace platform;
using Zindle::Util;
using Zindle::Vector3Extensions;

// The tag is what makes the camera the main one. It is not rotated, so it looks along +Z from the
// given position.
Camera* MakeMainCamera(const Vector3& position) {
  GameObject* go = GameObject::Create("Main Camera");
  go->SetTag("MainCamera");
  go->transform()->SetPosition(position);
  return go->AddComponent<Camera>();
}

TEST(UtilSpatial, AnglesAndTurns) {
  const struct {
    Vector3 forward, direction;
    float angle;
  } cases[] = {
      {{1, 0, 0}, {0, 1, 0}, 90},    {{1, 0, 0}, {0, -1, 0}, 270}, {{1, 0, 0}, {1, 0, 0}, 0},
      {{1, 0, 0}, {-1, 0, 0}, 180},  {{1, 0, 0}, {1, -1, 0}, 315}, {{0, 0, 0}, {0, -1, 0}, 0},
      {{1, 0, 0}, {0, 0, 1}, 90},     // a turn in a plane holding z keeps the unsigned angle
      {{0, 1, 0}, {1e-4f, 1, 0}, 0},  // 360 minus a hair wraps back to 0
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.forward.ToString() + " -> " + c.direction.ToString());
    // The angle runs counter-clockwise seen in the XY plane: straight down from +X is 270, and (1,
    // -1, 0) is 360 - 45 = 315. A zero vector gives 0.
    EXPECT_NEAR(Util::Vector3AngleWith360(c.forward, c.direction), c.angle, 1e-3f);
  }
  // A direction at exactly a right angle does not count as in front.
  EXPECT_FALSE(Util::IsFront({1, 0, 0}, {0, -1, 0}));
  EXPECT_TRUE(Util::IsFront({1, 0, 0}, {1, 1, 0}));
  // The sign says on which side of forward the direction lies as seen from up: X cross Y is +Z, so
  // flipping up flips the sign, and parallel vectors give 0.
  EXPECT_EQ(Util::AngleDir({1, 0, 0}, {0, 1, 0}, {0, 0, 1}), 1.0f);
  EXPECT_EQ(Util::AngleDir({1, 0, 0}, {0, 1, 0}, {0, 0, -1}), -1.0f);
  EXPECT_EQ(Util::AngleDir({1, 0, 0}, {2, 0, 0}, {0, 0, 1}), 0.0f);

  EXPECT_EQ(Util::RotateY({0, 0, 1}, 90), (Vector3{1, 0, 0}));
  EXPECT_EQ(Util::RotateX({0, 1, 0}, 90), (Vector3{0, 0, 1}));
  EXPECT_EQ(Util::RotateZ({1, 0, 0}, 90), (Vector3{0, 1, 0}));
}

TEST(UtilSpatial, VectorHelpersAndBezier) {
  // Nothing is left once y is dropped, and the result is then zero instead of a division by a zero
  // length.
  EXPECT_TRUE(Vector3Extensions::NormalizeXZ({0, 5, 0}).ExactlyEquals(Vector3::zero()));
  // The ignored axis is removed before the length is taken: (3, 0, 4) has length 5, hence 0.6 and
  // 0.8.
  EXPECT_EQ(Vector3Extensions::NormalizeXZ({3, 9, 4}), (Vector3{0.6f, 0, 0.8f}));
  EXPECT_EQ(Vector3Extensions::NormalizeXY({3, 4, 9}), (Vector3{0.6f, 0.8f, 0}));
  EXPECT_TRUE(Vector3Extensions::ToXZ({1, 2, 3}).ExactlyEquals({1, 0, 3}));
  EXPECT_TRUE(Vector3Extensions::AddY({1, 2, 3}, 5).ExactlyEquals({1, 7, 3}));
  EXPECT_TRUE(Vector3Extensions::SetZ({1, 2, 3}, 0).ExactlyEquals({1, 2, 0}));
  EXPECT_TRUE(Vector3Extensions::IsNan({0, std::nanf(""), 0}));
  EXPECT_FALSE(Vector3Extensions::IsNan({0, 1, 0}));
  EXPECT_TRUE(Zindle::QuaternionExtensions::IsNan({0, 0, 0, std::nanf("")}));
  EXPECT_EQ(Zindle::Vector2Extensions::SetX({1, 2}, 7), (Vector2{7, 2}));
  EXPECT_TRUE(Util::GetAddVector({1, 2, 3}, 1, 1, 1).ExactlyEquals({2, 3, 4}));

  // DistanceSqr leaves z out: 9 + 16 = 25, without the 144 from z. GetBezierLength below does
  // count it: the root of 169 is 13.
  EXPECT_FLOAT_EQ(Util::DistanceSqr({0, 0, 0}, {3, 4, 12}), 25.0f);
  EXPECT_FLOAT_EQ(Util::GetBezierLength({0, 0, 0}, {3, 4, 12}), 13.0f);
  const Vector3 a{4, 0, 0}, b{0, 8, 0}, c{0, 0, 12};
  EXPECT_EQ(Util::GetBezier(a, b, c, 0.0f), a);
  EXPECT_EQ(Util::GetBezier(a, b, c, 1.0f), c);
  // Half way, the weights of the three points are 1/4, 1/2 and 1/4, which gives (1, 4, 3).
  EXPECT_EQ(Util::GetBezier(a, b, c, 0.5f), a / 4 + b / 2 + c / 4);
  EXPECT_EQ(Util::GetBezier(Vector2{4, 0}, Vector2{0, 8}, Vector2{0, 0}, 0.5f), (Vector2{1, 4}));
}

TEST(UtilSpatial, OffsetsAlongObjectAndCameraAxes) {
  test::TestWorld w;
  GameObject* obj = GameObject::Create("Hero");
  obj->transform()->SetPosition({0, 0, 0});
  obj->transform()->SetRotation(Quaternion::Euler(0, 90, 0));
  // Turned by 90 degrees about Y, the object's X axis points to -Z and its Z axis to +X. So 3
  // forward lands on x, 1 sideways becomes z = -1, and the height stays.
  EXPECT_EQ(Util::GetOffset(*obj, {1, 2, 3}), (Vector3{3, 2, -1}));

  {
    LogCapture capture(true);
    // Has to run before the camera is made: without one the offset is zero and one error is
    // logged.
    EXPECT_TRUE(Util::GetScreenOffset(*obj->transform(), {1, 1, 1}).ExactlyEquals(Vector3::zero()));
    EXPECT_EQ(capture.Count(LogType::Error, "no main camera"), 1);
  }
  // The camera's height of 5 plays no part, because its direction to the object is flattened
  // first; the y offset therefore stays 2.
  MakeMainCamera({0, 5, -10});
  // Camera-to-object flattened is +Z; its side with up is -X.
  EXPECT_EQ(Util::GetScreenOffset(*obj->transform(), {1, 2, 3}), (Vector3{-1, 2, 3}));
}

TEST(UtilSpatial, ViewTestAgainstTheMainCameraVolume) {
  test::TestWorld w;
  Camera* camera = MakeMainCamera({0, 0, -10});
  // With 90 degrees and an aspect of 1, the view reaches as far sideways as it is deep: 10 units
  // to each side at the origin. A small box at x = 9 is thus just inside, and an inner x of 0.5
  // puts it out.
  camera->SetFieldOfView(90);
  camera->SetAspect(1);
  camera->SetNearClipPlane(1);
  camera->SetFarClipPlane(100);
  const Vector3 whole{1, 1, 1};
  const struct {
    Bounds box;
    Vector3 offset, inner;
    bool out;
  } cases[] = {
      {Bounds({0, 0, 0}, {1, 1, 1}), {}, whole, false},
      {Bounds({0, 0, -20}, {1, 1, 1}), {}, whole, true},                 // behind
      {Bounds({0, 0, -20}, {1, 1, 1}), {0, 0, 20}, whole, false},        // moved into view
      {Bounds({9, 0, 0}, {0.2f, 0.2f, 0.2f}), {}, whole, false},         // near the right edge
      {Bounds({9, 0, 0}, {0.2f, 0.2f, 0.2f}), {}, {0.5f, 1, 1}, true},   // narrowed sides
      {Bounds({0, 9, 0}, {0.2f, 0.2f, 0.2f}), {}, {0.5f, 1, 1}, false},  // x scale leaves y alone
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.box.center.ToString() + " inner " + c.inner.ToString());
    EXPECT_EQ(Util::IsOutofView(c.box, c.offset, c.inner), c.out);
    EXPECT_EQ(Util::IsOutofView2D(c.box, c.offset, c.inner), c.out);
  }
  // Without an enabled main camera even a box at the origin counts as out of view.
  camera->SetEnabled(false);
  LogCapture capture(true);
  EXPECT_TRUE(Util::IsOutofView(Bounds({0, 0, 0}, whole), {}, whole));
}

// Answers each ray by its number (1..360) and keeps what it was asked.
struct ScriptedRays : Zindle::RayCaster {
  std::function<bool(int ray)> blocked = [](int) { return false; };
  // Mutable because Raycast is const but has to record what it was asked.
  mutable std::vector<Vector3> origins, directions;
  mutable std::vector<float> lengths;
  mutable std::vector<int> masks;
  bool Raycast(const Vector3& origin, const Vector3& direction, float maxDistance, int layerMask) const override {
    origins.push_back(origin);
    directions.push_back(direction);
    lengths.push_back(maxDistance);
    masks.push_back(layerMask);
    // The direction was stored just above, so the size is this ray's number and the first ray is
    // 1.
    return blocked(static_cast<int>(directions.size()));
  }
};

class SpawnScan : public ::testing::Test {
 protected:
  test::TestWorld w;
  fwtest::ScriptedFor engine{Zindle::RandomSource::Owner::Engine};
  Transform* hero = nullptr;
  void SetUp() override {
    hero = GameObject::Create("Hero")->transform();
    // Away from the origin and turned by 30 degrees, so a result that ignored the hero's position
    // or facing would not match.
    hero->SetPosition({10, 2, -4});
    hero->SetRotation(Quaternion::Euler(0, 30, 0));
  }
};

TEST_F(SpawnScan, RaysSweepFromTheFacingAndFreeRunsBecomeRanges) {
  ScriptedRays rays;
  auto ranges = Util::GetPossibleMobSpawnDegree(*hero, 5.0f, 0b100, rays);
  ASSERT_EQ(ranges.size(), 1u);
  // One unbroken free run is reported as its first and last ray.
  EXPECT_EQ(ranges[0], (Vector2Int{1, 360}));
  ASSERT_EQ(rays.directions.size(), 360u);
  for (int i : {1, 90, 180, 360}) {
    SCOPED_TRACE(i);
    // Ray i points i degrees on from the hero's facing, in the XZ plane.
    const float a = (30.0f + static_cast<float>(i)) * Mathf::Deg2Rad;
    EXPECT_EQ(rays.directions[static_cast<std::size_t>(i - 1)], Vector3(std::sin(a), 0, std::cos(a)));
  }
  // The rays start one unit above the hero's position: y is 3, not 2.
  EXPECT_EQ(rays.origins[0], (Vector3{10, 3, -4}));
  EXPECT_EQ(rays.lengths[0], 5.0f);
  EXPECT_EQ(rays.masks[0], 0b100);

  // A range closed by a blocked ray ends at the number of that ray: with 100 to 200 blocked, the
  // free rays 1 to 99 give {1, 100}, and the next range starts at 201. A run that lasts to the end
  // closes at 360, so a single free last ray gives {360, 360}.
  const struct {
    std::function<bool(int)> blocked;
    std::vector<Vector2Int> ranges;
  } cases[] = {
      {[](int i) { return i >= 100 && i <= 200; }, {{1, 100}, {201, 360}}},
      {[](int i) { return i < 50; }, {{50, 360}}},
      {[](int i) { return i != 360; }, {{360, 360}}},
      {[](int i) { return i % 2 == 0 && i < 8; }, {{1, 2}, {3, 4}, {5, 6}, {7, 360}}},
      {[](int) { return true; }, {}},
  };
  for (const auto& c : cases) {
    ScriptedRays scripted;
    scripted.blocked = c.blocked;
    EXPECT_EQ(Util::GetPossibleMobSpawnDegree(*hero, 5.0f, 1, scripted), c.ranges);
  }
}

TEST_F(SpawnScan, RandomPointLiesOnTheRadiusInAFreeDirection) {
  ScriptedRays open;
  // The open scan gives {1, 360}, which is 359 wide, so 0 and 358 are the first and last offsets
  // into it. The degree is the range's start plus the draw.
  const struct {
    int draw;
    float degreesFromFacing;
  } cases[] = {{0, 1}, {358, 359}, {100, 101}};
  for (const auto& c : cases) {
    engine->ints = {c.draw};
    Vector3 p = Util::GetRandomSpawnPosition(hero, 500.0f, 1, open);
    const float a = (30.0f + c.degreesFromFacing) * Mathf::Deg2Rad;
    EXPECT_EQ(p, hero->position() + Vector3(std::sin(a), 0, std::cos(a)) * 5.0f) << c.draw;
    EXPECT_NEAR(Vector3::Distance(p, hero->position()), 5.0f, 1e-4f);
    // The point is at the hero's own height, without the lift that the rays have.
    EXPECT_FLOAT_EQ(p.y, hero->position().y);
  }
  EXPECT_EQ(open.lengths.back(), 5.0f);  // the radius is in hundredths

  // Two free ranges: draws walk past the first one's width.
  ScriptedRays split;
  // The ranges are {1, 10} and {350, 360}, with widths 9 and 10, so a draw of 9 or more falls into
  // the second.
  split.blocked = [](int i) { return i >= 10 && i < 350; };  // free: 1..9 and 350..359
  engine->ints = {12};
  Vector3 p = Util::GetRandomSpawnPosition(hero, 100.0f, 1, split);
  const float a = (30.0f + 353.0f) * Mathf::Deg2Rad;  // 12 - 9 = 3 into the range at 350
  EXPECT_EQ(p, hero->position() + Vector3(std::sin(a), 0, std::cos(a)));

  ScriptedRays walls;
  walls.blocked = [](int) { return true; };
  // With no free ray, or with no hero, the result is the zero vector, which is not a point near
  // the hero.
  EXPECT_TRUE(Util::GetRandomSpawnPosition(hero, 500.0f, 1, walls).ExactlyEquals(Vector3::zero()));
  EXPECT_TRUE(Util::GetRandomSpawnPosition(nullptr, 500.0f, 1, open).ExactlyEquals(Vector3::zero()));
  // The scripted 12 has been used up by the split case.
  EXPECT_TRUE(engine->ints.empty());
}

}  // namespace
