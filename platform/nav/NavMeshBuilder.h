#pragma once
// Builds navigation meshes at run time with Recast. Sources come from the
// current world's static colliders (box and mesh colliders that are enabled,
// not triggers, not on a dynamic body, on the chosen layers; spheres and
// capsules are left out) and from explicit triangle soups.
#include <memory>
#include <vector>

#include "platform/core/Bounds.h"
#include "platform/core/Result.h"
#include "platform/nav/NavMeshBuildSettings.h"
#include "platform/nav/NavMeshBuildSource.h"
#include "platform/nav/NavMeshData.h"

namespace platform {

struct NavMeshBuilder {
  // Appends the colliders whose bounds touch `bounds` and whose layer is in
  // `layerMask`, in the order they joined the physics scene.
  static void CollectSources(const Bounds& bounds, int layerMask, std::vector<NavMeshBuildSource>& out, int area = 0);
  // A mesh of everything walkable inside `bounds`; an error names the failed
  // build step or the limit exceeded.
  static Result<std::shared_ptr<NavMeshData>> BuildNavMeshData(const NavMeshBuildSettings& settings,
                                                               const std::vector<NavMeshBuildSource>& sources,
                                                               const Bounds& bounds);
};

}  // namespace platform
