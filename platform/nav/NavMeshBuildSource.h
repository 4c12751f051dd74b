#pragma once
// A geometry source for a navigation-mesh build: a box of `size` or a
// triangle mesh (front faces look up when walkable), placed by `transform`.
// Area 0 is walkable, 1 an obstacle that carves the mesh, 2-15 walkable areas
// of their own.
#include <cstdint>
#include <vector>

#include "platform/core/Enum.h"
#include "platform/core/Matrix4x4.h"
#include "platform/core/Vector3.h"

namespace platform {

ZENUM(NavMeshBuildSourceShape, int, Mesh = 0, Box = 2)

struct NavMeshBuildSource {
  NavMeshBuildSourceShape shape = NavMeshBuildSourceShape::Mesh;
  Matrix4x4 transform = Matrix4x4::identity();
  Vector3 size = Vector3::one();  // box
  std::vector<Vector3> vertices;  // mesh
  std::vector<int32_t> indices;   // mesh
  int area = 0;
};

}  // namespace platform
