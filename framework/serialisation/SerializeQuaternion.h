#pragma once
// Serialisable mirror of a rotation, fields "x", "y", "z", "w"; converts both
// ways, implicitly, with Quaternion. A default one is all zeros, not identity.
#include "platform/core/Class.h"
#include "platform/core/Quaternion.h"

namespace Zindle {

struct SerializeQuaternion {
  float x = 0.0f;
  float y = 0.0f;
  float z = 0.0f;
  float w = 0.0f;

  SerializeQuaternion() = default;
  SerializeQuaternion(const platform::Quaternion& q) : x(q.x), y(q.y), z(q.z), w(q.w) {}

  operator platform::Quaternion() const { return {x, y, z, w}; }
};
ZCLASS(SerializeQuaternion, FIELDS(x, y, z, w))

}  // namespace Zindle
