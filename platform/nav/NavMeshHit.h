#pragma once
// The answer of a navigation-mesh sample: whether a point was found, where,
// how far from the asked point, and the area bit of its polygon.
#include <limits>

#include "platform/core/Vector3.h"

namespace platform {

struct NavMeshHit {
  static constexpr float kInfinity = std::numeric_limits<float>::infinity();
  Vector3 position{kInfinity, kInfinity, kInfinity};
  Vector3 normal = Vector3::zero();
  float distance = kInfinity;
  int mask = 0;  // 1 << area of the polygon found
  bool hit = false;
};

}  // namespace platform
