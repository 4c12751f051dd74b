/*
 * Owns a Detour mesh together with its query object: both exist or both are null.
 */
#include "platform/nav/NavMeshData.h"

#include "platform/nav/DetourUtil.h"

namespace platform {

NavMeshData::NavMeshData(const NavMeshBuildSettings& settings, const Bounds& bounds, dtNavMesh* mesh)
    : settings_(settings), bounds_(bounds), mesh_(mesh) {
  if (!mesh_) return;
  query_ = dtAllocNavMeshQuery();
  // The query may use up to 4096 search nodes. If it fails, the mesh goes too.
  if (!query_ || dtStatusFailed(query_->init(mesh_, 4096))) {
    dtFreeNavMeshQuery(query_);
    query_ = nullptr;
    dtFreeNavMesh(mesh_);
    mesh_ = nullptr;
  }
}

NavMeshData::~NavMeshData() {
  dtFreeNavMeshQuery(query_);
  dtFreeNavMesh(mesh_);
}

int NavMeshData::polygonCount() const {
  if (!mesh_) return 0;
  int count = 0;
  // The const pointer selects Detour's public getTile overload.
  const dtNavMesh* mesh = mesh_;
  for (int i = 0; i < mesh->getMaxTiles(); ++i)
    if (const dtMeshTile* tile = mesh->getTile(i); tile && tile->header) count += tile->header->polyCount;
  return count;
}

}  // namespace platform
