#pragma once
// Small value operations on 2D vectors; each returns a new vector.
#include "platform/core/Vector2.h"

namespace Zindle {

struct Vector2Extensions {
  static platform::Vector2 AddX(platform::Vector2 v, float d) {
    v.x += d;
    return v;
  }
  static platform::Vector2 AddY(platform::Vector2 v, float d) {
    v.y += d;
    return v;
  }
  static platform::Vector2 SetX(platform::Vector2 v, float value) {
    v.x = value;
    return v;
  }
  static platform::Vector2 SetY(platform::Vector2 v, float value) {
    v.y = value;
    return v;
  }
};

}  // namespace Zindle
