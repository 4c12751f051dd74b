#include "platform/core/Bounds.h"

#include <utility>

namespace platform {

bool Bounds::IntersectRay(const Ray& ray, float& distance) const {
  // Slab test; an axis the ray runs parallel to must already hold the origin.
  float tEnter = -Mathf::Infinity, tExit = Mathf::Infinity;
  Vector3 lo = min(), hi = max();
  for (int axis = 0; axis < 3; ++axis) {
    float o = ray.origin[axis], d = ray.direction[axis];
    if (d == 0.0f) {
      if (o < lo[axis] || o > hi[axis]) return false;
      continue;
    }
    float t1 = (lo[axis] - o) / d, t2 = (hi[axis] - o) / d;
    if (t1 > t2) std::swap(t1, t2);
    tEnter = Mathf::Max(tEnter, t1);
    tExit = Mathf::Min(tExit, t2);
    if (tEnter > tExit) return false;
  }
  if (tExit < 0.0f) return false;  // behind the origin
  distance = Mathf::Max(tEnter, 0.0f);
  return true;
}

}  // namespace platform
