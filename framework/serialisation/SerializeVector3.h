#pragma once
// Serialisable mirror of a 3D vector, fields "x", "y", "z"; converts both
// ways, implicitly, with Vector3.
#include "platform/core/Class.h"
#include "platform/core/Vector3.h"

namespace Zindle {

struct SerializeVector3 {
  float x = 0.0f;
  float y = 0.0f;
  float z = 0.0f;

  SerializeVector3() = default;
  SerializeVector3(const platform::Vector3& v) : x(v.x), y(v.y), z(v.z) {}

  operator platform::Vector3() const { return {x, y, z}; }
};
ZCLASS(SerializeVector3, FIELDS(x, y, z))

}  // namespace Zindle
