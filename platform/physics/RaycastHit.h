#pragma once
// One hit of a ray or sphere cast. The collider reads null once destroyed.
#include "platform/core/Object.h"
#include "platform/core/Vector3.h"

namespace platform {

class Collider;
class Rigidbody;
class Transform;

struct RaycastHit {
  Vector3 point = Vector3::zero();   // on the collider's surface
  Vector3 normal = Vector3::zero();  // surface normal there, facing the caster
  float distance = 0.0f;             // along the cast from its origin
  Ref<Collider> colliderRef;

  Collider* collider() const { return colliderRef.get(); }
  Transform* transform() const;
  Rigidbody* rigidbody() const;
};

}  // namespace platform
