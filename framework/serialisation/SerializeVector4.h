#pragma once
// Serialisable mirror of a 4D vector, fields "x", "y", "z", "w"; converts
// both ways, implicitly, with Vector4.
#include "platform/core/Class.h"
#include "platform/core/Vector4.h"

namespace Zindle {

struct SerializeVector4 {
  float x = 0.0f;
  float y = 0.0f;
  float z = 0.0f;
  float w = 0.0f;

  SerializeVector4() = default;
  SerializeVector4(const platform::Vector4& v) : x(v.x), y(v.y), z(v.z), w(v.w) {}

  operator platform::Vector4() const { return {x, y, z, w}; }
};
ZCLASS(SerializeVector4, FIELDS(x, y, z, w))

}  // namespace Zindle
