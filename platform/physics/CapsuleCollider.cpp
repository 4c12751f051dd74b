/*
 * Stores the capsule's measures and builds the Bullet shape for its axis, reporting each accepted
 * change so the shape can be rebuilt.
 */
#include "platform/physics/CapsuleCollider.h"

#include <algorithm>

#include "platform/assets/ObjectReference.h"
#include "platform/core/Log.h"
#include "platform/core/ValueJson.h"
#include "platform/physics/BulletState.h"

namespace platform {

void CapsuleCollider::SetRadius(float radius) {
  radius_ = radius;
  ShapeChanged();
}

void CapsuleCollider::SetHeight(float height) {
  height_ = height;
  ShapeChanged();
}

void CapsuleCollider::SetDirection(int direction) {
  if (direction < 0 || direction > 2) {
    Debug::LogError("CapsuleCollider direction must be 0 (X), 1 (Y) or 2 (Z)");
    return;
  }
  direction_ = direction;
  ShapeChanged();
}

std::unique_ptr<btCollisionShape> CapsuleCollider::CreateShape(const Vector3& scale) const {
  // The larger scale across the axis widens the radius. Radius 0.5 and height 2 along Y at scale
  // (1, 2, 3) give r = 1.5 and a cylinder of 4 - 3 = 1; at scale (1, 1, 3) the cylinder is 0, a
  // sphere.
  float across = 0.0f;
  for (int axis = 0; axis < 3; ++axis)
    if (axis != direction_) across = std::max(across, scale[axis]);
  float r = std::max(radius_ * across, 1e-4f);
  // Bullet's height is the distance between the two sphere centres.
  float cylinder = std::max(height_ * scale[direction_] - 2.0f * r, 0.0f);
  switch (direction_) {
    case 0: return std::make_unique<btCapsuleShapeX>(r, cylinder);
    case 2: return std::make_unique<btCapsuleShapeZ>(r, cylinder);
    default: return std::make_unique<btCapsuleShape>(r, cylinder);
  }
}

}  // namespace platform
