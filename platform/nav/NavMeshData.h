#pragma once
// A built navigation mesh (Detour) over a box of the world, with the query
// object that searches it. Made by NavMeshBuilder, shared by NavMesh and the
// agents that walk it; an empty one (no walkable surface) answers nothing.
#include <memory>

#include "platform/core/Bounds.h"
#include "platform/nav/NavMeshBuildSettings.h"

class dtNavMesh;
class dtNavMeshQuery;

namespace platform {

class NavMeshData {
 public:
  NavMeshData(const NavMeshBuildSettings& settings, const Bounds& bounds, dtNavMesh* mesh);
  ~NavMeshData();
  NavMeshData(const NavMeshData&) = delete;
  NavMeshData& operator=(const NavMeshData&) = delete;

  const NavMeshBuildSettings& settings() const { return settings_; }
  const Bounds& bounds() const { return bounds_; }
  int polygonCount() const;
  bool empty() const { return mesh_ == nullptr; }

  // Detour objects; null when empty.
  dtNavMesh* mesh() const { return mesh_; }
  dtNavMeshQuery* query() const { return query_; }

 private:
  NavMeshBuildSettings settings_;
  Bounds bounds_;
  dtNavMesh* mesh_ = nullptr;
  dtNavMeshQuery* query_ = nullptr;
};

}  // namespace platform
