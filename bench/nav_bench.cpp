// Navigation queries beside raw Detour on the same mesh: a mesh built over
// an 80 by 60 ground with 299 pillars on a grid (the physics benchmark's
// course), then 1,000 paths between points spread over it (NavMesh::
// CalculatePath against Detour's nearest-polygon lookups, findPath and
// findStraightPath on the mesh's own query object, with the same extents
// and filter), and 1,000 position samples (NavMesh::SamplePosition against
// findNearestPoly). "project_ns" and "raw_ns" are per query; "ratio" is the
// median per-round ratio (bench/Interleaved.h).
#include <benchmark/benchmark.h>

#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <vector>

#include "Interleaved.h"
#include "platform/core/GameObject.h"
#include "platform/nav/NavMesh.h"
#include "platform/nav/NavMeshBuilder.h"
#include "platform/physics/BoxCollider.h"

namespace {

using namespace platform;

// Bounds both the polygon corridor and the corner list of the raw path; the corner buffer holds
// three floats for each entry.
constexpr int kPathPolys = 512;

// Owns the world and the mesh that both sides of a benchmark query. The constructor's world scope
// ends with it, so each benchmark opens its own before calling NavMesh.
struct Course {
  std::filesystem::path dir;
  std::unique_ptr<World> world;
  std::shared_ptr<NavMeshData> data;

  Course() {
    dir = std::filesystem::temp_directory_path() / "zindle-bench-nav";
    WorldOptions options;
    options.dataDirectory = dir;
    world = std::make_unique<World>(options);
    World::Scope scope(*world);
    auto box = [](const Vector3& at, const Vector3& size) {
      auto* go = GameObject::Create("static");
      go->transform()->SetPosition(at);
      go->AddComponent<BoxCollider>()->SetSize(size);
    };
    // Centred half a unit down and one unit thick, so the walkable top lies at y = 0.
    box({0, -0.5f, 0}, {80, 1, 60});
    // 23 columns by 13 rows, three units apart: x runs from -34.5 to 31.5 and z from -19.5 to
    // 16.5. Pillars one unit wide leave gaps of two. For i = 24 the column and row are both 1,
    // giving (-31.5, 1, -16.5).
    for (int i = 0; i < 299; ++i) box({-34.5f + 3.0f * (i % 23), 1.0f, -19.5f + 3.0f * (i / 23)}, {1, 2, 1});
    // One unit wider than the ground on each side, and tall enough to take in the ground and the
    // pillar tops at y = 2.
    const Bounds area({0, 1, 0}, {82, 6, 62});
    std::vector<NavMeshBuildSource> sources;
    NavMeshBuilder::CollectSources(area, -1, sources);
    data = NavMeshBuilder::BuildNavMeshData(NavMeshBuildSettings{}, sources, area).value();
    NavMesh::AddNavMeshData(data);
  }
  ~Course() {
    // The world goes before its data directory is removed, and while the mesh data is still held.
    world.reset();
    std::error_code ec;
    // The error_code overload reports a failed removal instead of throwing out of the destructor.
    std::filesystem::remove_all(dir, ec);
  }
};

// Points between the pillars, spread over the course.
Vector3 Spot(int i) {
  float a = 0.61f * static_cast<float>(i);
  // For i from 0 up, x stays between -33 and 33 and z between -20 and 20. With i = 10, 73 wraps to
  // 7, so x is -26.
  return {-33.0f + std::fmod(7.3f * static_cast<float>(i), 66.0f), 0.2f, 20.0f * std::sin(a)};
}

void ToDt(const Vector3& v, float* out) {
  out[0] = v.x;
  out[1] = v.y;
  out[2] = v.z;
}

void BM_1000Paths(benchmark::State& state) {
  Course course;
  World::Scope scope(*course.world);
  const NavMeshBuildSettings& s = course.data->settings();
  // The endpoint box NavMesh uses for the mesh's agent size.
  const float side = std::max(s.agentRadius * 4.0f, 2.0f), up = std::max(s.agentHeight * 2.0f, 4.0f);
  // Detour takes half extents, so the search box reaches this far to either side of the point.
  const float extents[3] = {side, up, side};
  dtNavMeshQuery* query = course.data->query();
  dtQueryFilter filter;
  // A polygon passes with at least one of these flag bits set, and nothing is excluded.
  filter.setIncludeFlags(0xffff);
  filter.setExcludeFlags(0);
  size_t corners = 0, rawCorners = 0;
  NavMeshPath path;
  bench::Interleave(
      state, 1000,
      [&] {
        // The offset of 500 keeps the ends apart: 7.3 * 500 = 3650 wraps to 20, so x differs by
        // about 20, or by -46 across the wrap.
        for (int i = 0; i < 1000; ++i)
          if (NavMesh::CalculatePath(Spot(i), Spot(i + 500), NavMesh::AllAreas, path)) corners += path.corners().size();
      },
      [&] {
        for (int i = 0; i < 1000; ++i) {
          float from[3], to[3], start[3], end[3];
          ToDt(Spot(i), from);
          ToDt(Spot(i + 500), to);
          dtPolyRef a = 0, b = 0;
          // Detour can report success with a zero reference when the box holds no polygon, so both
          // are checked.
          if (dtStatusFailed(query->findNearestPoly(from, extents, &filter, &a, start)) || !a) continue;
          if (dtStatusFailed(query->findNearestPoly(to, extents, &filter, &b, end)) || !b) continue;
          dtPolyRef polys[kPathPolys];
          int count = 0;
          if (dtStatusFailed(query->findPath(a, b, start, end, &filter, polys, &count, kPathPolys)) || count == 0)
            continue;
          // findPath can return a partial corridor that stops short of the goal's polygon. The end
          // is then moved onto the last polygon reached, so that the straight path finishes inside
          // the corridor.
          if (polys[count - 1] != b) query->closestPointOnPoly(polys[count - 1], end, end, nullptr);
          float straight[kPathPolys * 3];
          int n = 0;
          query->findStraightPath(start, end, polys, count, straight, nullptr, nullptr, &n, kPathPolys);
          rawCorners += static_cast<size_t>(n);
        }
      });
  // Each iteration runs both sides once, so these averages are for one batch of 1,000 and can be
  // compared to see whether both found like paths.
  const double rounds = static_cast<double>(state.iterations());
  state.counters["corners/batch"] = static_cast<double>(corners) / rounds;
  state.counters["raw_corners/batch"] = static_cast<double>(rawCorners) / rounds;
}
// Manual time makes the reported time the project's half alone; wall time would include the raw
// half.
BENCHMARK(BM_1000Paths)->UseManualTime()->Unit(benchmark::kMicrosecond);

void BM_1000Samples(benchmark::State& state) {
  Course course;
  World::Scope scope(*course.world);
  dtNavMeshQuery* query = course.data->query();
  dtQueryFilter filter;
  filter.setIncludeFlags(0xffff);
  filter.setExcludeFlags(0);
  const float extents[3] = {1.0f, 1.0f, 1.0f};
  size_t hits = 0, rawHits = 0;
  bench::Interleave(
      state, 1000,
      [&] {
        NavMeshHit hit;
        for (int i = 0; i < 1000; ++i)
          hits += NavMesh::SamplePosition(Spot(i) + Vector3(0, 0.5f, 0), hit, 1.0f, NavMesh::AllAreas);
      },
      [&] {
        for (int i = 0; i < 1000; ++i) {
          float at[3], nearest[3];
          ToDt(Spot(i) + Vector3(0, 0.5f, 0), at);
          dtPolyRef ref = 0;
          if (dtStatusFailed(query->findNearestPoly(at, extents, &filter, &ref, nearest)) || !ref) continue;
          // The search box reaches further at its corners than the sampling distance, so the raw
          // side also measures the straight distance: an offset of 0.8 in both x and z is about
          // 1.13 and does not count.
          const float dx = nearest[0] - at[0], dy = nearest[1] - at[1], dz = nearest[2] - at[2];
          const dtMeshTile* tile = nullptr;
          const dtPoly* poly = nullptr;
          course.data->mesh()->getTileAndPolyByRef(ref, &tile, &poly);
          rawHits += std::sqrt(dx * dx + dy * dy + dz * dz) <= 1.0f;
        }
      });
  const double rounds = static_cast<double>(state.iterations());
  state.counters["hits/batch"] = static_cast<double>(hits) / rounds;
  state.counters["raw_hits/batch"] = static_cast<double>(rawHits) / rounds;
}
BENCHMARK(BM_1000Samples)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
