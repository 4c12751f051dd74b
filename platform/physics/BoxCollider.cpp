/*
 * Stores the box size and builds its Bullet shape, which takes half extents.
 */
#include "platform/physics/BoxCollider.h"

#include <algorithm>

#include "platform/assets/ObjectReference.h"
#include "platform/core/ValueJson.h"
#include "platform/physics/BulletState.h"

namespace platform {

void BoxCollider::SetSize(const Vector3& size) {
  size_ = size;
  ShapeChanged();
}

std::unique_ptr<btCollisionShape> BoxCollider::CreateShape(const Vector3& scale) const {
  // The floor of 1e-4 keeps a flat box from losing its thickness; size 2 at scale 3 gives 3.
  auto half = [](float size, float s) { return std::max(size * s * 0.5f, 1e-4f); };
  return std::make_unique<btBoxShape>(
      btVector3(half(size_.x, scale.x), half(size_.y, scale.y), half(size_.z, scale.z)));
}

}  // namespace platform
