/*
 * Computes world bounds from the transformed centre and a scaled radius.
 */
#include "platform/physics/CircleCollider2D.h"

#include <algorithm>
#include <cmath>

#include "platform/assets/ObjectReference.h"
#include "platform/core/Transform.h"
#include "platform/core/ValueJson.h"

namespace platform {

Bounds CircleCollider2D::bounds() const {
  Transform* t = transform();
  Vector3 scale = t->lossyScale();
  // Absolute values let a flipped object keep its size: radius 0.5 at scale (-4, 2) gives 2.
  float r = radius_ * std::max(std::fabs(scale.x), std::fabs(scale.y));
  Bounds b;
  b.center = t->TransformPoint(ToVector3(offset()));
  b.extents = {r, r, 0.0f};
  return b;
}

}  // namespace platform
