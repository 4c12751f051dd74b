/*
 * Turns world geometry into a Detour navigation mesh in two halves: colliders become build
 * sources, and sources become a mesh. The build flattens its sources into one triangle soup that
 * marks the walkable faces, then passes it through Recast from voxels to regions, contours,
 * polygons and detail heights, where each stage reads what earlier ones made. Detour packs the
 * result into a single tile. Between the soup and the finished polygons an area is held as its
 * number plus one, because 0 means blocked to Recast; it is turned back before Detour sees it.
 */
#include "platform/nav/NavMeshBuilder.h"

#include <DetourNavMeshBuilder.h>
#include <Recast.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/nav/DetourUtil.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/PhysicsScene.h"
#include "platform/physics/Rigidbody.h"

namespace platform {
namespace {

// Frees a Recast object with its matching rcFree function, so each early error return in the build
// releases what was allocated up to then. The function is part of the type, so the deleter stores
// nothing.
template <class T, void (*Free)(T*)>
struct RecastDeleter {
  void operator()(T* p) const { Free(p); }
};
using Heightfield = std::unique_ptr<rcHeightfield, RecastDeleter<rcHeightfield, rcFreeHeightField>>;
using CompactHeightfield =
    std::unique_ptr<rcCompactHeightfield, RecastDeleter<rcCompactHeightfield, rcFreeCompactHeightfield>>;
using ContourSet = std::unique_ptr<rcContourSet, RecastDeleter<rcContourSet, rcFreeContourSet>>;
using PolyMesh = std::unique_ptr<rcPolyMesh, RecastDeleter<rcPolyMesh, rcFreePolyMesh>>;
using PolyMeshDetail = std::unique_ptr<rcPolyMeshDetail, RecastDeleter<rcPolyMeshDetail, rcFreePolyMeshDetail>>;

constexpr int kMaxAreas = 16;  // polygon flags are 16 bits, one per area
constexpr long kMaxCells = 4096L * 4096L;

// Triangles as Recast takes them: three vertices each, one area each.
struct Soup {
  std::vector<float> verts;
  std::vector<unsigned char> areas;
  float cosSlope = 0;
  bool mirrored = false;  // the source's transform flips the winding

  void Add(const Vector3& a, Vector3 b, Vector3 c, int area) {
    // A mirroring transform reverses the winding, which would make a floor look down. Swapping two
    // corners restores the front side before the normal is taken.
    if (mirrored) std::swap(b, c);
    for (const Vector3* v : {&a, static_cast<const Vector3*>(&b), static_cast<const Vector3*>(&c)})
      verts.insert(verts.end(), {v->x, v->y, v->z});
    // Front faces that look up steeply enough are walkable; obstacles
    // (area 1) and everything else only block.
    Vector3 n = Vector3::Cross(b - a, c - a).normalized();
    // With a 45 degree limit cosSlope is about 0.707: a face tilted by 30 degrees (n.y about
    // 0.866) passes, one tilted by 60 (0.5) only blocks. A passing face of area 3 is stored as 4.
    bool walkable = area != 1 && n.y > cosSlope;
    areas.push_back(walkable ? static_cast<unsigned char>(area + 1) : RC_NULL_AREA);
  }
};

void AddBox(Soup& soup, const NavMeshBuildSource& s) {
  Vector3 h = s.size * 0.5f;
  Vector3 c[8];
  for (int i = 0; i < 8; ++i)
    c[i] = s.transform.MultiplyPoint3x4({i & 1 ? h.x : -h.x, i & 2 ? h.y : -h.y, i & 4 ? h.z : -h.z});
  // Corner i has x from bit 0, y from bit 1, z from bit 2; faces wound outwards.
  static constexpr int kFaces[6][4] = {
      {2, 6, 7, 3},  // +y
      {0, 1, 5, 4},  // -y
      {1, 3, 7, 5},  // +x
      {0, 4, 6, 2},  // -x
      {4, 5, 7, 6},  // +z
      {0, 2, 3, 1},  // -z
  };
  // Each quad is cut along the diagonal from its first to its third corner. Both halves keep the
  // quad's winding, so their normals agree.
  for (auto& f : kFaces) {
    soup.Add(c[f[0]], c[f[1]], c[f[2]], s.area);
    soup.Add(c[f[0]], c[f[2]], c[f[3]], s.area);
  }
}

// Checks each index before reading a vertex with it. On an error the triangles added so far stay
// in the soup; the caller drops them by returning at once.
Result<void> AddMesh(Soup& soup, const NavMeshBuildSource& s) {
  if (s.indices.size() % 3 != 0) return Error{"a mesh source needs three indices per triangle"};
  for (size_t i = 0; i < s.indices.size(); i += 3) {
    Vector3 v[3];
    for (int k = 0; k < 3; ++k) {
      int32_t index = s.indices[i + k];
      if (index < 0 || static_cast<size_t>(index) >= s.vertices.size())
        return Error{"a mesh source names vertex " + std::to_string(index) + " of " +
                     std::to_string(s.vertices.size())};
      v[k] = s.transform.MultiplyPoint3x4(s.vertices[index]);
    }
    soup.Add(v[0], v[1], v[2], s.area);
  }
  return Ok();
}

// Takes the sign of the determinant of the upper 3x3 part, as the triple product of its columns.
// Scale (-1, 1, 1) gives -1 and mirrors; (-1, -1, 1) gives 1 and does not.
bool Mirrors(const Matrix4x4& m) {
  Vector3 x{m.m00, m.m10, m.m20}, y{m.m01, m.m11, m.m21}, z{m.m02, m.m12, m.m22};
  return Vector3::Dot(Vector3::Cross(x, y), z) < 0;
}

void ToDtBounds(const Bounds& b, float* lo, float* hi) {
  navdetail::ToDt(b.min(), lo);
  navdetail::ToDt(b.max(), hi);
}

Error Failed(const char* step) { return Error{std::string("navigation mesh build failed: ") + step}; }

}  // namespace

void NavMeshBuilder::CollectSources(const Bounds& bounds, int layerMask, std::vector<NavMeshBuildSource>& out,
                                    int area) {
  World* world = World::CurrentOrNull();
  PhysicsScene* scene = world ? PhysicsScene::Find(*world) : nullptr;
  // Without a world or a physics scene nothing is appended. Entries already in `out` are kept in
  // either case.
  if (!scene) return;
  scene->Sync();
  for (Collider* c : scene->colliders()) {
    // The shift binds tighter than the &, so this tests the bit of the collider's layer: mask 5
    // takes layers 0 and 2.
    if (c->isTrigger() || !(static_cast<unsigned>(layerMask) >> c->layer() & 1u)) continue;
    if (Rigidbody* rb = c->attachedRigidbody(); rb && !rb->isKinematic()) continue;
    if (!c->bounds().Intersects(bounds)) continue;
    Transform* t = c->transform();
    NavMeshBuildSource source;
    source.area = area;
    if (auto* box = dynamic_cast<BoxCollider*>(c)) {
      source.shape = NavMeshBuildSourceShape::Box;
      // The centre offset applies in local space, before the object's own matrix, because a box
      // source is always centred on its origin.
      source.transform =
          t->localToWorldMatrix() * Matrix4x4::TRS(box->center(), Quaternion::identity(), Vector3::one());
      source.size = box->size();
    } else if (auto* mesh = dynamic_cast<MeshCollider*>(c)) {
      source.shape = NavMeshBuildSourceShape::Mesh;
      source.transform =
          t->localToWorldMatrix() * Matrix4x4::TRS(mesh->center(), Quaternion::identity(), Vector3::one());
      source.vertices = mesh->vertices();
      source.indices = mesh->triangles();
    } else {
      continue;
    }
    out.push_back(std::move(source));
  }
}

Result<std::shared_ptr<NavMeshData>> NavMeshBuilder::BuildNavMeshData(const NavMeshBuildSettings& settings,
                                                                      const std::vector<NavMeshBuildSource>& sources,
                                                                      const Bounds& bounds) {
  // The comparisons are written as negated passes so that NaN, which fails every comparison, is
  // refused too.
  if (!(settings.agentRadius >= 0) || !(settings.agentHeight > 0) || !(settings.agentClimb >= 0) ||
      !(settings.agentSlope >= 0 && settings.agentSlope < 90))
    return Error{"navigation mesh settings: radius and climb must be >= 0, height > 0, slope in [0, 90)"};
  Vector3 size = bounds.size();
  if (!(size.x > 0 && size.y > 0 && size.z > 0)) return Error{"navigation mesh bounds must have a size"};

  rcConfig cfg{};
  // Without a voxel size, three cells span the agent's radius, but a cell is never under 0.05.
  // Height and radius round up and climb rounds down, so rounding never favours the agent: voxel
  // size 0.25 gives ch 0.125, and height 2, climb 0.4 and radius 0.6 become 16, 3 and 3.
  cfg.cs = settings.voxelSize > 0 ? settings.voxelSize : std::max(settings.agentRadius / 3.0f, 0.05f);
  cfg.ch = cfg.cs * 0.5f;
  cfg.walkableSlopeAngle = settings.agentSlope;
  cfg.walkableHeight = static_cast<int>(std::ceil(settings.agentHeight / cfg.ch));
  cfg.walkableClimb = static_cast<int>(std::floor(settings.agentClimb / cfg.ch));
  cfg.walkableRadius = static_cast<int>(std::ceil(settings.agentRadius / cfg.cs));
  cfg.maxEdgeLen = static_cast<int>(12.0f / cfg.cs);
  cfg.maxSimplificationError = 1.3f;
  cfg.minRegionArea = static_cast<int>(settings.minRegionArea / (cfg.cs * cfg.cs));
  cfg.mergeRegionArea = 400;
  // Detour takes polygons of at most six corners.
  cfg.maxVertsPerPoly = 6;
  cfg.detailSampleDist = cfg.cs * 6.0f;
  cfg.detailSampleMaxError = cfg.ch;
  ToDtBounds(bounds, cfg.bmin, cfg.bmax);
  rcCalcGridSize(cfg.bmin, cfg.bmax, cfg.cs, &cfg.width, &cfg.height);
  // Checked before the heightfield is allocated. The limit is 16,777,216 cells, which at voxel
  // size 0.25 is a square of 1024 units a side.
  if (static_cast<long>(cfg.width) * cfg.height > kMaxCells)
    return Error{"navigation mesh bounds too large for the voxel size (" + std::to_string(cfg.width) + " x " +
                 std::to_string(cfg.height) + " cells)"};

  Soup soup;
  soup.cosSlope = std::cos(settings.agentSlope * 3.14159265f / 180.0f);
  for (const NavMeshBuildSource& s : sources) {
    if (s.area < 0 || s.area >= kMaxAreas)
      return Error{"navigation area " + std::to_string(s.area) + " is outside 0-15"};
    // Must be set before the source's triangles are added, since Add reads it for each one.
    soup.mirrored = Mirrors(s.transform);
    if (s.shape == NavMeshBuildSourceShape::Box) {
      AddBox(soup, s);
    } else if (Result<void> added = AddMesh(soup, s); !added) {
      return added.error();
    }
  }

  rcContext ctx(false);
  Heightfield solid(rcAllocHeightfield());
  if (!solid || !rcCreateHeightfield(&ctx, *solid, cfg.width, cfg.height, cfg.bmin, cfg.bmax, cfg.cs, cfg.ch))
    return Failed("heightfield");
  const int triangles = static_cast<int>(soup.areas.size());
  if (triangles > 0 &&
      !rcRasterizeTriangles(&ctx, soup.verts.data(), soup.areas.data(), triangles, *solid, cfg.walkableClimb))
    return Failed("rasterisation");
  // The order matters: the first filter makes low obstacles such as kerbs walkable again and would
  // undo the ledge filter if it ran later. The ledge filter then drops spans beside too deep a
  // fall, and the last one drops spans without headroom.
  rcFilterLowHangingWalkableObstacles(&ctx, cfg.walkableClimb, *solid);
  rcFilterLedgeSpans(&ctx, cfg.walkableHeight, cfg.walkableClimb, *solid);
  rcFilterWalkableLowHeightSpans(&ctx, cfg.walkableHeight, *solid);

  CompactHeightfield compact(rcAllocCompactHeightfield());
  if (!compact || !rcBuildCompactHeightfield(&ctx, cfg.walkableHeight, cfg.walkableClimb, *solid, *compact))
    return Failed("compact heightfield");
  // Later stages read only the compact form, so the larger voxel data can go now.
  solid.reset();
  // Shrinks the walkable area by the agent's radius, so the finished mesh describes where its
  // centre may be. The distance field and regions have to be built from the shrunken area.
  if (!rcErodeWalkableArea(&ctx, cfg.walkableRadius, *compact)) return Failed("erosion");
  if (!rcBuildDistanceField(&ctx, *compact)) return Failed("distance field");
  if (!rcBuildRegions(&ctx, *compact, 0, cfg.minRegionArea, cfg.mergeRegionArea)) return Failed("regions");
  ContourSet contours(rcAllocContourSet());
  if (!contours || !rcBuildContours(&ctx, *compact, cfg.maxSimplificationError, cfg.maxEdgeLen, *contours))
    return Failed("contours");
  PolyMesh poly(rcAllocPolyMesh());
  if (!poly || !rcBuildPolyMesh(&ctx, *contours, cfg.maxVertsPerPoly, *poly)) return Failed("polygons");
  PolyMeshDetail detail(rcAllocPolyMeshDetail());
  if (!detail || !rcBuildPolyMeshDetail(&ctx, *poly, *compact, cfg.detailSampleDist, cfg.detailSampleMaxError, *detail))
    return Failed("detail mesh");

  // No walkable ground is a success with an empty mesh, not an error. It has to leave here because
  // Detour refuses to build a tile without polygons.
  if (poly->npolys == 0) return std::make_shared<NavMeshData>(settings, bounds, nullptr);
  if (poly->nverts >= 0xffff) return Error{"navigation mesh has too many vertices for one tile; raise the voxel size"};
  for (int i = 0; i < poly->npolys; ++i) {
    int area = poly->areas[i] - 1;  // Recast areas are ours plus one (0 means blocked)
    poly->areas[i] = static_cast<unsigned char>(area);
    // One flag bit per area lets a query filter select areas by mask: stored area 4 becomes area 3
    // and flag 8.
    poly->flags[i] = static_cast<unsigned short>(1u << area);
  }

  dtNavMeshCreateParams params{};
  params.verts = poly->verts;
  params.vertCount = poly->nverts;
  params.polys = poly->polys;
  params.polyAreas = poly->areas;
  params.polyFlags = poly->flags;
  params.polyCount = poly->npolys;
  params.nvp = poly->nvp;
  params.detailMeshes = detail->meshes;
  params.detailVerts = detail->verts;
  params.detailVertsCount = detail->nverts;
  params.detailTris = detail->tris;
  params.detailTriCount = detail->ntris;
  // Detour wants these in world units, so they come from the settings and not from the voxel
  // counts in cfg.
  params.walkableHeight = settings.agentHeight;
  params.walkableRadius = settings.agentRadius;
  params.walkableClimb = settings.agentClimb;
  // Polygon vertices are cell coordinates counted from the polygon mesh's own lower corner, so its
  // bounds go along with them.
  rcVcopy(params.bmin, poly->bmin);
  rcVcopy(params.bmax, poly->bmax);
  params.cs = cfg.cs;
  params.ch = cfg.ch;
  params.buildBvTree = true;
  unsigned char* data = nullptr;
  int dataSize = 0;
  if (!dtCreateNavMeshData(&params, &data, &dataSize)) return Failed("Detour data");
  dtNavMesh* mesh = dtAllocNavMesh();
  if (!mesh) {
    dtFree(data);
    return Failed("Detour mesh");
  }
  // With DT_TILE_FREE_DATA the mesh owns the data once init succeeds. After a failure it does not,
  // so both are freed here.
  if (dtStatusFailed(mesh->init(data, dataSize, DT_TILE_FREE_DATA))) {
    dtFree(data);
    dtFreeNavMesh(mesh);
    return Failed("Detour mesh");
  }
  auto result = std::make_shared<NavMeshData>(settings, bounds, mesh);
  // NavMeshData owns the mesh from here on. It frees the mesh and turns empty when its query
  // object cannot be set up, which is how that failure shows.
  if (result->empty()) return Failed("Detour query");
  return result;
}

}  // namespace platform
