#pragma once
// Serialisable mirror of a 3D integer vector, fields "x", "y", "z"; converts
// both ways, implicitly, with Vector3Int.
#include "platform/core/Class.h"
#include "platform/core/Vector3Int.h"

namespace Zindle {

struct SerializeVector3Int {
  int x = 0;
  int y = 0;
  int z = 0;

  SerializeVector3Int() = default;
  SerializeVector3Int(const platform::Vector3Int& v) : x(v.x), y(v.y), z(v.z) {}

  operator platform::Vector3Int() const { return {x, y, z}; }
};
ZCLASS(SerializeVector3Int, FIELDS(x, y, z))

}  // namespace Zindle
