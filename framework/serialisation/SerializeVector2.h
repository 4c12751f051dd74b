#pragma once
// Serialisable mirror of a 2D vector, fields "x" and "y". Converts both ways,
// implicitly, with Vector2 and with Vector3 (z dropped, and 0 on the way back).
#include "platform/core/Class.h"
#include "platform/core/Vector2.h"
#include "platform/core/Vector3.h"

namespace Zindle {

struct SerializeVector2 {
  float x = 0.0f;
  float y = 0.0f;

  SerializeVector2() = default;
  SerializeVector2(const platform::Vector3& v) : x(v.x), y(v.y) {}
  SerializeVector2(const platform::Vector2& v) : x(v.x), y(v.y) {}

  operator platform::Vector3() const { return {x, y, 0.0f}; }
  operator platform::Vector2() const { return {x, y}; }
};
ZCLASS(SerializeVector2, FIELDS(x, y))

}  // namespace Zindle
