#pragma once
// The navigation meshes of the current world and the queries over them.
// Built meshes are added as instances (a LocalNavMeshBuilder does it for
// itself); queries look at every instance and take the nearest answer.
// Area masks: bit n stands for area n (0-15); AllAreas is -1.
#include <memory>

#include "platform/core/Vector3.h"
#include "platform/nav/NavMeshData.h"
#include "platform/nav/NavMeshHit.h"
#include "platform/nav/NavMeshPath.h"

namespace platform {

struct NavMeshDataInstance {
  int id = 0;
  bool valid() const { return id != 0; }
};

struct NavMesh {
  static constexpr int AllAreas = -1;

  static NavMeshDataInstance AddNavMeshData(std::shared_ptr<NavMeshData> data);
  // Swaps the data of an instance (a rebuild); false for an unknown instance.
  static bool UpdateNavMeshData(NavMeshDataInstance instance, std::shared_ptr<NavMeshData> data);
  static void RemoveNavMeshData(NavMeshDataInstance instance);
  static void RemoveAllNavMeshData();

  // The nearest point of the meshes within maxDistance of sourcePosition.
  static bool SamplePosition(const Vector3& sourcePosition, NavMeshHit& hit, float maxDistance, int areaMask);
  // A path between the mesh points nearest to source and target, each looked
  // for within max(4 radius, 2) sideways and max(2 height, 4) up or down of
  // it (the mesh's agent size). True for a complete or partial path; false,
  // with an invalid empty path, otherwise.
  static bool CalculatePath(const Vector3& sourcePosition, const Vector3& targetPosition, int areaMask,
                            NavMeshPath& path);
};

}  // namespace platform
