/*
 * Serves the static mesh calls from the current world's NavMeshWorld, looked up afresh on each
 * call, so no state is kept here. Adding, swapping and removing data are plain forwards. Queries
 * first snap their points to the nearest mesh polygon; a path query then runs Detour twice, once
 * for the chain of polygons and once for the corners through it.
 */
#include "platform/nav/NavMesh.h"

#include "platform/core/World.h"
#include "platform/nav/DetourUtil.h"
#include "platform/nav/NavMeshWorld.h"

namespace platform {
namespace {
NavMeshWorld& Nav() { return NavMeshWorld::Current(); }
constexpr int kMaxPolys = 512;
}  // namespace

NavMeshDataInstance NavMesh::AddNavMeshData(std::shared_ptr<NavMeshData> data) { return {Nav().Add(std::move(data))}; }

bool NavMesh::UpdateNavMeshData(NavMeshDataInstance instance, std::shared_ptr<NavMeshData> data) {
  return Nav().Update(instance.id, std::move(data));
}

void NavMesh::RemoveNavMeshData(NavMeshDataInstance instance) { Nav().Remove(instance.id); }
void NavMesh::RemoveAllNavMeshData() { Nav().Clear(); }

bool NavMesh::SamplePosition(const Vector3& sourcePosition, NavMeshHit& hit, float maxDistance, int areaMask) {
  hit = NavMeshHit();
  // Written as a negation so that NaN is turned away too.
  if (!(maxDistance >= 0)) return false;
  // The box's corners lie beyond maxDistance, hence the distance check after the search: with
  // maxDistance 1, an offset of (0.9, 0, 0.9) is in the box but about 1.27 away.
  auto found = Nav().Nearest(sourcePosition, {maxDistance, maxDistance, maxDistance}, areaMask);
  if (!found || found->distance > maxDistance) return false;
  hit.position = found->point;
  hit.normal = Vector3::up();
  hit.distance = found->distance;
  const dtMeshTile* tile = nullptr;
  const dtPoly* poly = nullptr;
  if (dtStatusSucceed(found->data->mesh()->getTileAndPolyByRef(found->polygon, &tile, &poly)))
    hit.mask = 1 << poly->getArea();
  hit.hit = true;
  return true;
}

bool NavMesh::CalculatePath(const Vector3& sourcePosition, const Vector3& targetPosition, int areaMask,
                            NavMeshPath& path) {
  path.ClearCorners();
  NavMeshWorld& nav = Nav();
  // The source picks the mesh; the target must be on the same one.
  std::optional<NavMeshWorld::Location> start;
  // Each mesh is searched with its own agent size; on equal distances the earlier instance stays.
  for (const auto& i : nav.instances()) {
    if (i.data->empty()) continue;
    const auto& s = i.data->settings();
    auto here =
        nav.Nearest(sourcePosition, navdetail::EndpointExtents(s.agentRadius, s.agentHeight), areaMask, i.data.get());
    if (here && (!start || here->distance < start->distance)) start = here;
  }
  if (!start) return false;
  const auto& s = start->data->settings();
  auto end = nav.Nearest(targetPosition, navdetail::EndpointExtents(s.agentRadius, s.agentHeight), areaMask,
                         start->data.get());
  if (!end) return false;

  dtNavMeshQuery* query = start->data->query();
  dtQueryFilter filter = navdetail::FilterFor(areaMask);
  float from[3], to[3];
  navdetail::ToDt(start->point, from);
  navdetail::ToDt(end->point, to);
  dtPolyRef polys[kMaxPolys];
  int count = 0;
  if (dtStatusFailed(query->findPath(start->polygon, end->polygon, from, to, &filter, polys, &count, kMaxPolys)) ||
      count == 0)
    return false;
  bool complete = polys[count - 1] == end->polygon;
  // The polygon chain stops short when the target cannot be reached or polys is full. The end
  // point is then pulled onto the last polygon, so that the straight path ends inside the chain it
  // is threaded through.
  if (!complete) query->closestPointOnPoly(polys[count - 1], to, to, nullptr);
  float corners[kMaxPolys * 3];
  int cornerCount = 0;
  if (dtStatusFailed(
          query->findStraightPath(from, to, polys, count, corners, nullptr, nullptr, &cornerCount, kMaxPolys)))
    return false;
  std::vector<Vector3> points;
  for (int i = 0; i < cornerCount; ++i) points.push_back(navdetail::FromDt(corners + 3 * i));
  path.Set(std::move(points), complete ? NavMeshPathStatus::PathComplete : NavMeshPathStatus::PathPartial);
  return true;
}

}  // namespace platform
