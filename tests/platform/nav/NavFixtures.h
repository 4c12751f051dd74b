#pragma once
// Two rooms on one floor, split by a wall with a door, with an obstacle in
// the second room between the door and the far end:
//
//   z  5 +---------------------+---------------------+
//        |        room A       |        room B   ##  |
//        |                     |                 ##  |
//      1 |                     +  door           ##  |
//      0 |  start (-8,0,0)       (0, 0)          ## end (8,0,0)
//     -1 |                     +                 ##  |
//        |                     |                 ##  |
//     -5 +---------------------+-----------------##--+
//       x -10                  0                  5  10
#include "platform/core/GameObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/Physics.h"

namespace test {

struct TwoRooms {
  platform::GameObject* floor;
  platform::GameObject* obstacle;
  int wallMask;
};

inline platform::GameObject* StaticBox(const char* name, const platform::Vector3& at, const platform::Vector3& size,
                                       const char* layer) {
  auto* go = platform::GameObject::Create(name);
  go->SetLayer(platform::LayerMask::NameToLayer(layer));
  go->transform()->SetPosition(at);
  go->AddComponent<platform::BoxCollider>()->SetSize(size);
  return go;
}

inline TwoRooms BuildTwoRooms() {
  TwoRooms r;
  r.floor = StaticBox("floor", {0, -0.5f, 0}, {20, 1, 10}, "Ground");
  StaticBox("wallSouth", {0, 1.5f, -3}, {0.5f, 3, 4}, "Wall");
  StaticBox("wallNorth", {0, 1.5f, 3}, {0.5f, 3, 4}, "Wall");
  r.obstacle = StaticBox("obstacle", {5, 1, 0}, {1, 2, 6}, "Wall");
  r.wallMask = platform::LayerMask::GetMask("Wall");
  return r;
}

// Distance on the ground plane: the mesh floats up to a voxel above the floor.
inline float Flat(const platform::Vector3& a, const platform::Vector3& b) {
  return platform::Vector3::Distance({a.x, 0, a.z}, {b.x, 0, b.z});
}

// Whether the straight line between two points at knee height meets a wall.
inline bool Blocked(const platform::Vector3& a, const platform::Vector3& b, int wallMask) {
  platform::Vector3 lift{0, 0.5f, 0};
  platform::Vector3 d = b - a;
  float length = d.magnitude();
  return length > 1e-4f && platform::Physics::Raycast(a + lift, d, length, wallMask);
}

}  // namespace test
