// The race scenes' navigation meshes, as built when the scene loads, used by
// an AI racer: from every corner and the middle of each segment's spawn box of
// the "_AI" copy (and, for the first segment, of the start area) a complete
// path leads to that segment's end wall, and no stretch of it passes over the
// water; and the mesh keeps the agent's radius from the side walls each
// segment of the copy switches on, which the mesh was built without.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "RacerWorld.h"
#include "gamedata/Data.h"
#include "platform/assets/SceneManager.h"
#include "platform/core/Transform.h"
#include "platform/nav/LocalNavMeshBuilder.h"
#include "platform/nav/NavMesh.h"
#include "platform/physics/Collider.h"
#include "racers/course/DeadGround.h"
#include "racers/course/Section.h"

namespace {

using platform::Vector3;

// The middle and the four corners of a box given by its transform's X and Z scale.
std::vector<Vector3> BoxPoints(const platform::Transform* box) {
  const Vector3 c = box->position();
  const float hx = box->localScale().x * 0.5f, hz = box->localScale().z * 0.5f;
  return {c, c + Vector3(-hx, 0, -hz), c + Vector3(hx, 0, -hz), c + Vector3(-hx, 0, hz), c + Vector3(hx, 0, hz)};
}

// Whether any point every 0.25 along the path lies over one of the water volumes.
bool CrossesWater(const std::vector<Vector3>& corners, const std::vector<platform::Bounds>& water) {
  for (size_t i = 1; i < corners.size(); ++i) {
    const Vector3 a = corners[i - 1], b = corners[i];
    const int steps = 1 + static_cast<int>((b - a).magnitude() / 0.25f);
    for (int s = 0; s <= steps; ++s) {
      const Vector3 p = a + (b - a) * (static_cast<float>(s) / static_cast<float>(steps));
      for (const platform::Bounds& w : water)
        if (p.x > w.min().x && p.x < w.max().x && p.z > w.min().z && p.z < w.max().z) return true;
    }
  }
  return false;
}

// Each race scene with its AI racers' course copy.
constexpr std::pair<const char*, const char*> kAICopies[] = {{"PvPScene_1", "Section_1_AI"},
                                                             {"PvPScene_2", "Section_2_AI"}};

// Distance on the ground plane from `p` to the box `b`.
float FlatDistanceToBox(const Vector3& p, const platform::Bounds& b) {
  const float dx = std::max({b.min().x - p.x, 0.0f, p.x - b.max().x});
  const float dz = std::max({b.min().z - p.z, 0.0f, p.z - b.max().z});
  return std::sqrt(dx * dx + dz * dz);
}

TEST(CourseNavMesh, EverySegmentOfEachAICopyHasAPathFromItsSpawnBoxToItsEndWallAroundTheWater) {
  racertest::RacerWorld w;
  Data::Instance()->Initialize();
  for (const auto& [scene, copyName] : kAICopies) {
    SCOPED_TRACE(scene);
    ASSERT_TRUE(platform::SceneManager::LoadScene(scene));
    w->Step();
    auto* root = dynamic_cast<DungeonSection*>(BaseSection::Current());
    ASSERT_NE(root, nullptr);
    // The race closes the start after the mesh was built; the mesh keeps the way out.
    root->Initialize();
    std::vector<platform::Bounds> water;
    for (DeadGroundWater* volume : platform::FindObjectsOfType<DeadGroundWater>())
      if (auto* c = volume->GetComponent<platform::Collider>()) water.push_back(c->bounds());
    ASSERT_FALSE(water.empty());
    auto* copy = PoolManager::SectionPool()->Spawn<DungeonSectionObject>(copyName);
    ASSERT_NE(copy, nullptr);
    bool aroundWater = false;
    for (int index = 0; index < copy->GetSectionCount(); ++index) {
      SCOPED_TRACE(index);
      auto* section = dynamic_cast<Section*>(copy->sectionList[static_cast<size_t>(index)].get());
      ASSERT_NE(section, nullptr);
      const Vector3 end = section->GetEndPosition();
      std::vector<Vector3> from = BoxPoints(section->goSpawnPoint->transform());
      if (index == 0)
        for (const Vector3& p : BoxPoints(root->place.get())) from.push_back(p);
      for (const Vector3& start : from) {
        platform::NavMeshPath path;
        ASSERT_TRUE(platform::NavMesh::CalculatePath(start, end, platform::NavMesh::AllAreas, path))
            << start.x << "," << start.z;
        EXPECT_EQ(path.status(), platform::NavMeshPathStatus::PathComplete) << start.x << "," << start.z;
        ASSERT_GE(path.corners().size(), 2u);
        // Reaches the end wall's line on the ground.
        EXPECT_NEAR(path.corners().back().z, end.z, 0.6f);
        EXPECT_FALSE(CrossesWater(path.corners(), water)) << start.x << "," << start.z;
        // A straight line over the gap would have crossed the water.
        if (CrossesWater({start, end}, water)) aroundWater = true;
      }
    }
    EXPECT_TRUE(aroundWater) << "no segment leads past the water";
  }
}

TEST(CourseNavMesh, TheMeshKeepsTheAgentRadiusFromEverySideWallOfEachAICopySegment) {
  racertest::RacerWorld w;
  Data::Instance()->Initialize();
  for (const auto& [scene, copyName] : kAICopies) {
    SCOPED_TRACE(scene);
    ASSERT_TRUE(platform::SceneManager::LoadScene(scene));
    w->Step();
    std::vector<platform::LocalNavMeshBuilder*> builders = platform::FindObjectsOfType<platform::LocalNavMeshBuilder>();
    ASSERT_EQ(builders.size(), 1u);
    const float radius = builders[0]->settings().agentRadius;
    // The build's voxels are a third of the radius: the mesh's edges may lie that much off.
    const float slack = radius / 3 + 0.01f;
    auto* copy = PoolManager::SectionPool()->Spawn<DungeonSectionObject>(copyName);
    ASSERT_NE(copy, nullptr);
    for (int index = 0; index < copy->GetSectionCount(); ++index) {
      SCOPED_TRACE(index);
      auto* section = dynamic_cast<Section*>(copy->sectionList[static_cast<size_t>(index)].get());
      ASSERT_NE(section, nullptr);
      section->OnEnter();
      std::vector<platform::Bounds> walls;
      for (const auto& wall : section->goStartSideWalls)
        if (auto* c = wall->GetComponent<platform::Collider>()) walls.push_back(c->bounds());
      ASSERT_FALSE(walls.empty());
      float zMin = walls[0].min().z, zMax = walls[0].max().z;
      for (const platform::Bounds& b : walls) {
        zMin = std::min(zMin, b.min().z);
        zMax = std::max(zMax, b.max().z);
      }
      float nearest = 1e9f;
      int onMesh = 0;
      for (float z = zMin; z <= zMax; z += 0.5f)
        for (float x = -5; x <= 5; x += 0.05f) {
          platform::NavMeshHit hit;
          // The mesh lies up to a voxel above the ground: on it where it is right above the point.
          if (!platform::NavMesh::SamplePosition(Vector3(x, 0, z), hit, 0.5f, platform::NavMesh::AllAreas) ||
              std::hypot(hit.position.x - x, hit.position.z - z) > 0.02f)
            continue;
          ++onMesh;
          for (const platform::Bounds& b : walls) nearest = std::min(nearest, FlatDistanceToBox(hit.position, b));
        }
      EXPECT_GT(onMesh, 0);
      EXPECT_GE(nearest, radius - slack);
      section->OnExit();
    }
  }
}

}  // namespace
