#pragma once
// Half-line from origin along direction. The constructor normalises the
// direction (a zero direction stays zero); set the field only to unit vectors.
#include "platform/core/Vector3.h"

namespace platform {

struct Ray {
  Vector3 origin;
  Vector3 direction;

  constexpr Ray() = default;
  Ray(const Vector3& origin, const Vector3& direction) : origin(origin), direction(direction.normalized()) {}

  constexpr Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

}  // namespace platform
