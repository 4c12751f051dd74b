#pragma once
// Serialisable mirror of a 2D integer vector, fields "x" and "y"; converts
// both ways, implicitly, with Vector2Int.
#include "platform/core/Class.h"
#include "platform/core/Vector2Int.h"

namespace Zindle {

struct SerializeVector2Int {
  int x = 0;
  int y = 0;

  SerializeVector2Int() = default;
  SerializeVector2Int(const platform::Vector2Int& v) : x(v.x), y(v.y) {}

  operator platform::Vector2Int() const { return {x, y}; }
};
ZCLASS(SerializeVector2Int, FIELDS(x, y))

}  // namespace Zindle
