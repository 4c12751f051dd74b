/*
 * Tests the mesh pipeline without an agent: sources are collected from the scene or written by
 * hand, built into data, added to the global NavMesh and then queried for paths and nearest
 * points. Adding data does not replace what is already there, so a test that builds twice removes
 * the first mesh before it adds the second. The last test goes through LocalNavMeshBuilder
 * instead, which does the collecting, building and swapping itself whenever it is told to update.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "NavFixtures.h"
#include "TestWorld.h"
#include "platform/core/Log.h"
#include "platform/nav/LocalNavMeshBuilder.h"
#include "platform/nav/NavMesh.h"
#include "platform/nav/NavMeshBuilder.h"

using namespace platform;

namespace {

// Uses the same box to collect and to build. The default of -1 has all bits set and so takes in
// every layer. A failed build is reported here with its message and gives a null pointer.
std::shared_ptr<NavMeshData> BuildAround(const Bounds& box, int layers = -1) {
  std::vector<NavMeshBuildSource> sources;
  NavMeshBuilder::CollectSources(box, layers, sources);
  auto built = NavMeshBuilder::BuildNavMeshData(NavMeshBuildSettings{}, sources, box);
  EXPECT_TRUE(built.ok()) << (built.ok() ? "" : built.message());
  return built.ok() ? built.value() : nullptr;
}

// Centre and size: x -11 to 11, y -2 to 4, z -6 to 6, one unit wider than the 20 by 10 floor on
// each side.
const Bounds kRooms({0, 1, 0}, {22, 6, 12});

}  // namespace

TEST(NavMesh, PathBetweenTwoRoomsGoesThroughTheDoorAndAroundTheObstacle) {
  test::TestWorld w;
  auto rooms = test::BuildTwoRooms();
  std::vector<NavMeshBuildSource> sources;
  NavMeshBuilder::CollectSources(kRooms, -1, sources);
  // The floor, the two wall halves and the obstacle.
  EXPECT_EQ(sources.size(), 4u);
  auto data = BuildAround(kRooms);
  ASSERT_TRUE(data);
  EXPECT_GT(data->polygonCount(), 0);
  NavMesh::AddNavMeshData(data);

  NavMeshPath path;
  ASSERT_TRUE(NavMesh::CalculatePath({-8, 0, 0}, {8, 0, 0}, NavMesh::AllAreas, path));
  EXPECT_EQ(path.status(), NavMeshPathStatus::PathComplete);
  const auto& c = path.corners();
  ASSERT_GE(c.size(), 3u);
  EXPECT_NEAR(Vector3::Distance(c.front(), {-8, 0, 0}), 0.0f, 0.2f);
  EXPECT_NEAR(Vector3::Distance(c.back(), {8, 0, 0}), 0.0f, 0.2f);
  bool throughDoor = false, aroundObstacle = false;
  for (size_t i = 1; i < c.size(); ++i) {
    EXPECT_FALSE(test::Blocked(c[i - 1], c[i], rooms.wallMask)) << "leg " << i;
    // Where a leg crosses x = 0 it is inside the door.
    if ((c[i - 1].x < 0) != (c[i].x < 0)) {
      // Finds z where the leg meets x = 0. From (-0.5, 0.4) to (1.5, 0.8), t is 0.5 / 2 = 0.25 and
      // z is 0.5, inside the door, which runs from -1 to 1. The division cannot be by zero, since
      // the two ends lie on different sides of x = 0.
      float t = -c[i - 1].x / (c[i].x - c[i - 1].x);
      float z = c[i - 1].z + t * (c[i].z - c[i - 1].z);
      throughDoor = std::fabs(z) < 1.0f;
    }
    // The obstacle reaches z 3 on both sides, so a corner close to it in x and beyond 3 in z shows
    // that the path rounds its end.
    if (c[i].x > 3.5f && c[i].x < 6.5f && std::fabs(c[i].z) > 3.0f) aroundObstacle = true;
  }
  EXPECT_TRUE(throughDoor);
  EXPECT_TRUE(aroundObstacle);
  // Longer than the straight line, not absurdly so.
  EXPECT_GT(path.length(), 16.5f);
  EXPECT_LT(path.length(), 24.0f);
}

TEST(NavMesh, SamplePositionFindsTheNearestPointWithinRange) {
  test::TestWorld w;
  test::BuildTwoRooms();
  NavMesh::AddNavMeshData(BuildAround(kRooms));
  struct Case {
    Vector3 at;
    float range;
    int mask;
    bool found;
    Vector3 expected;  // when found
    float tolerance;
  };
  // The first two rows share a point 1.5 above the floor: range 2 reaches the mesh and range 1
  // does not, so height counts towards the range. A tolerance of 0 means the position found is not
  // compared with an expected one.
  const Case cases[] = {
      {{-6, 1.5f, 2}, 2.0f, NavMesh::AllAreas, true, {-6, 0, 2}, 0.1f},
      {{-6, 1.5f, 2}, 1.0f, NavMesh::AllAreas, false, {}, 0},
      {{-6, 0.2f, 2}, 1.0f, 1 << 0, true, {-6, 0, 2}, 0.1f},
      {{-6, 0.2f, 2}, 1.0f, 1 << 3, false, {}, 0},        // no polygon of area 3
      {{5, 0, 0}, 2.0f, NavMesh::AllAreas, true, {}, 0},  // inside the obstacle: beside it
      {{30, 0, 0}, 5.0f, NavMesh::AllAreas, false, {}, 0},
  };
  for (const Case& c : cases) {
    NavMeshHit hit;
    bool found = NavMesh::SamplePosition(c.at, hit, c.range, c.mask);
    EXPECT_EQ(found, c.found) << c.at.x << "," << c.at.y << "," << c.at.z;
    EXPECT_EQ(hit.hit, found);
    if (!found) {
      // A miss fills the position with infinity, so code that ignores the result cannot take it
      // for a real point.
      EXPECT_TRUE(std::isinf(hit.position.x));
      continue;
    }
    EXPECT_LE(hit.distance, c.range);
    EXPECT_NEAR(hit.distance, Vector3::Distance(c.at, hit.position), 1e-4f);
    // The mask holds the bit of the area that was hit; the floor is area 0, so 1 << 0.
    EXPECT_EQ(hit.mask, 1);
    if (c.tolerance > 0) {
      EXPECT_NEAR(Vector3::Distance(hit.position, c.expected), 0.0f, c.tolerance);
    }
  }
  NavMeshHit beside;
  ASSERT_TRUE(NavMesh::SamplePosition({5, 0, 0}, beside, 2.0f, NavMesh::AllAreas));
  // The way out is along x because the obstacle's ends are 3 away in z, beyond the range of 2. The
  // 0.2 allows for the coarseness of the voxels.
  EXPECT_GE(std::fabs(beside.position.x - 5), 0.5f + 0.5f - 0.2f);  // obstacle half width + agent radius
}

TEST(NavMesh, UnreachableTargetsGivePartialPaths) {
  test::TestWorld w;
  test::BuildTwoRooms();
  // Fills the gap from z -1 to 1. It has to exist before the build, or the mesh would still run
  // through the door.
  test::StaticBox("door", {0, 1.5f, 0}, {0.5f, 3, 2}, "Wall");  // close the door
  NavMesh::AddNavMeshData(BuildAround(kRooms));
  NavMeshPath path;
  // A partial path still returns true, so callers have to read the status to learn whether the
  // target is reached.
  ASSERT_TRUE(NavMesh::CalculatePath({-8, 0, 0}, {8, 0, 0}, NavMesh::AllAreas, path));
  EXPECT_EQ(path.status(), NavMeshPathStatus::PathPartial);
  EXPECT_LT(path.corners().back().x, 0.0f);  // as near as room A allows
  // The same path object is passed again, so the checks below also show that a failed call clears
  // the corners of the previous result.
  EXPECT_FALSE(NavMesh::CalculatePath({-8, 0, 0}, {40, 0, 0}, NavMesh::AllAreas, path));
  EXPECT_EQ(path.status(), NavMeshPathStatus::PathInvalid);
  EXPECT_TRUE(path.corners().empty());
}

TEST(NavMesh, AreasAndMasks) {
  test::TestWorld w;
  // A floor whose middle strip is area 3: paths may cross it only when the mask allows.
  NavMeshBuildSource left, strip, right;
  // The three boxes meet at x -2 and x 2 with their tops at y 0, forming one floor from -10 to 10
  // that cannot be crossed without stepping on the strip.
  left.shape = strip.shape = right.shape = NavMeshBuildSourceShape::Box;
  left.transform = Matrix4x4::TRS({-6, -0.5f, 0}, Quaternion::identity(), Vector3::one());
  left.size = {8, 1, 10};
  strip.transform = Matrix4x4::TRS({0, -0.5f, 0}, Quaternion::identity(), Vector3::one());
  strip.size = {4, 1, 10};
  strip.area = 3;
  right.transform = Matrix4x4::TRS({6, -0.5f, 0}, Quaternion::identity(), Vector3::one());
  right.size = {8, 1, 10};
  auto built = NavMeshBuilder::BuildNavMeshData(NavMeshBuildSettings{}, {left, strip, right}, kRooms);
  ASSERT_TRUE(built.ok());
  NavMesh::AddNavMeshData(built.value());
  NavMeshHit hit;
  ASSERT_TRUE(NavMesh::SamplePosition({0, 0, 0}, hit, 0.5f, NavMesh::AllAreas));
  EXPECT_EQ(hit.mask, 1 << 3);
  NavMeshPath path;
  ASSERT_TRUE(NavMesh::CalculatePath({-8, 0, 0}, {8, 0, 0}, NavMesh::AllAreas, path));
  EXPECT_EQ(path.status(), NavMeshPathStatus::PathComplete);
  // The mask leaves out area 3, so the path ends at the near side of the strip.
  ASSERT_TRUE(NavMesh::CalculatePath({-8, 0, 0}, {8, 0, 0}, 1 << 0, path));
  EXPECT_EQ(path.status(), NavMeshPathStatus::PathPartial);

  // Area 1 is an obstacle: it carves the walkable mesh.
  strip.area = 1;
  auto carved = NavMeshBuilder::BuildNavMeshData(NavMeshBuildSettings{}, {left, strip, right}, kRooms);
  ASSERT_TRUE(carved.ok());
  // Without this the first mesh would still answer the query at the origin with its area 3 strip.
  NavMesh::RemoveAllNavMeshData();
  NavMesh::AddNavMeshData(carved.value());
  EXPECT_FALSE(NavMesh::SamplePosition({0, 0, 0}, hit, 0.5f, NavMesh::AllAreas));
}

TEST(NavMesh, BuildErrorsAreReported) {
  test::TestWorld w;
  // Two vertices, but the triangle refers to index 2, one past the last.
  NavMeshBuildSource bad;
  bad.vertices = {{0, 0, 0}, {1, 0, 0}};
  bad.indices = {0, 1, 2};
  struct Case {
    NavMeshBuildSettings settings;
    std::vector<NavMeshBuildSource> sources;
    Bounds bounds;
    const char* needle;
  };
  NavMeshBuildSettings tooFine;
  // Over the 100 by 100 bounds below, this makes 10,000 by 10,000 cells.
  tooFine.voxelSize = 0.01f;
  NavMeshBuildSettings badSlope;
  badSlope.agentSlope = 95;
  NavMeshBuildSource badArea;
  badArea.area = 20;
  const Case cases[] = {
      {{}, {bad}, kRooms, "names vertex 2"},
      {{}, {badArea}, kRooms, "outside 0-15"},
      {{}, {}, Bounds({0, 0, 0}, {0, 1, 1}), "must have a size"},
      {tooFine, {}, Bounds({0, 0, 0}, {100, 1, 100}), "too large"},
      {badSlope, {}, kRooms, "slope"},
  };
  for (const Case& c : cases) {
    auto built = NavMeshBuilder::BuildNavMeshData(c.settings, c.sources, c.bounds);
    ASSERT_FALSE(built.ok()) << c.needle;
    // Matches just a part of the message, so the wording around it can change without breaking the
    // test.
    EXPECT_NE(built.message().find(c.needle), std::string::npos) << built.message();
  }
  // Nothing walkable is not an error: the mesh is just empty.
  auto empty = NavMeshBuilder::BuildNavMeshData({}, {}, kRooms);
  ASSERT_TRUE(empty.ok());
  EXPECT_TRUE(empty.value()->empty());
}

TEST(LocalNavMeshBuilder, FollowsItsBoundsAndRebuildsOnDemand) {
  test::TestWorld w;
  test::StaticBox("west", {-30, -0.5f, 0}, {20, 1, 20}, "Ground");
  test::StaticBox("east", {30, -0.5f, 0}, {20, 1, 20}, "Ground");
  // Its top is at y 1, so if it were collected, the sample at (-30, 0, 5) with range 0.2 would
  // find no floor there.
  test::StaticBox("noise", {-30, 0.5f, 5}, {2, 1, 2}, "UI");  // not on the collected layers
  auto* go = GameObject::Create("builder");
  go->transform()->SetPosition({-30, 0, 0});
  auto* builder = go->AddComponent<LocalNavMeshBuilder>();  // builds now
  builder->SetSize({30, 10, 30});
  builder->SetLayerMask(LayerMask::GetMask("Ground"));
  // The component built once when it was added, before the size and the mask were set, so it has
  // to build again to use them. The box then covers x -45 to -15 and leaves out the east floor.
  ASSERT_TRUE(builder->UpdateNavMesh().ok());
  NavMeshHit hit;
  EXPECT_TRUE(NavMesh::SamplePosition({-30, 0, 5}, hit, 0.2f, NavMesh::AllAreas));  // the UI box is ignored
  EXPECT_FALSE(NavMesh::SamplePosition({30, 0, 0}, hit, 1.0f, NavMesh::AllAreas));

  go->transform()->SetPosition({30, 0, 0});
  EXPECT_FALSE(NavMesh::SamplePosition({30, 0, 0}, hit, 1.0f, NavMesh::AllAreas));  // only on demand
  ASSERT_TRUE(builder->UpdateNavMesh().ok());
  EXPECT_TRUE(NavMesh::SamplePosition({30, 0, 0}, hit, 1.0f, NavMesh::AllAreas));
  // An update replaces the builder's previous mesh instead of adding to it, so the west floor is
  // gone.
  EXPECT_FALSE(NavMesh::SamplePosition({-30, 0, 0}, hit, 1.0f, NavMesh::AllAreas));

  // Disabling takes the mesh out of the queries and enabling brings it back, with no update call
  // in between.
  builder->SetEnabled(false);
  EXPECT_FALSE(NavMesh::SamplePosition({30, 0, 0}, hit, 1.0f, NavMesh::AllAreas));
  builder->SetEnabled(true);
  EXPECT_TRUE(NavMesh::SamplePosition({30, 0, 0}, hit, 1.0f, NavMesh::AllAreas));

  // A tracked transform other than its own.
  auto* target = GameObject::Create("target");
  target->transform()->SetPosition({-30, 0, 0});
  // The builder's own object stays at x 30; finding the west floor shows that the box is now
  // centred on the tracked transform.
  builder->SetTracked(target->transform());
  ASSERT_TRUE(builder->UpdateNavMesh().ok());
  EXPECT_TRUE(NavMesh::SamplePosition({-30, 0, 0}, hit, 1.0f, NavMesh::AllAreas));
}
