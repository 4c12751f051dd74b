/*
 * Computes world bounds by transforming the rectangle's four corners, so rotation and scale are
 * included.
 */
#include "platform/physics/BoxCollider2D.h"

#include "platform/assets/ObjectReference.h"
#include "platform/core/Transform.h"
#include "platform/core/ValueJson.h"

namespace platform {

Bounds BoxCollider2D::bounds() const {
  Transform* t = transform();
  Vector2 half = size_ * 0.5f;
  Vector2 o = offset();
  Bounds b;
  bool first = true;
  for (float sx : {-1.0f, 1.0f})
    for (float sy : {-1.0f, 1.0f}) {
      Vector3 corner = t->TransformPoint({o.x + sx * half.x, o.y + sy * half.y, 0.0f});
      // Starting at the first corner keeps the default bounds out of the result.
      if (first)
        b = Bounds(corner, Vector3::zero());
      else
        b.Encapsulate(corner);
      first = false;
    }
  return b;
}

}  // namespace platform
