/*
 * Builds a Bullet sphere from radius_ and the largest scale axis, and reports radius changes
 * through ShapeChanged.
 */
#include "platform/physics/SphereCollider.h"

#include <algorithm>

#include "platform/assets/ObjectReference.h"
#include "platform/core/ValueJson.h"
#include "platform/physics/BulletState.h"

namespace platform {

void SphereCollider::SetRadius(float radius) {
  radius_ = radius;
  ShapeChanged();
}

std::unique_ptr<btCollisionShape> SphereCollider::CreateShape(const Vector3& scale) const {
  float s = std::max({scale.x, scale.y, scale.z});
  // Radius 0.5 at scale (1, 3, 2) gives 1.5; the floor keeps the radius positive.
  return std::make_unique<btSphereShape>(std::max(radius_ * s, 1e-4f));
}

}  // namespace platform
