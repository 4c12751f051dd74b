#pragma once
// What a collision callback learns about the other collider: the collider, its
// body and object, the contact points (empty for an exit) and the velocity of
// the other body relative to this one. Pointers are valid during the callback.
#include <vector>

#include "platform/core/Vector3.h"

namespace platform {

class Collider;
class GameObject;
class Rigidbody;
class Transform;

struct ContactPoint {
  Vector3 point;            // on the other collider's surface
  Vector3 normal;           // points from the other collider towards this one
  float separation = 0.0f;  // negative while the shapes overlap
  Collider* thisCollider = nullptr;
  Collider* otherCollider = nullptr;
};

struct Collision {
  Collider* collider = nullptr;    // the other collider
  Rigidbody* rigidbody = nullptr;  // its body, or null
  std::vector<ContactPoint> contacts;
  Vector3 relativeVelocity = Vector3::zero();  // other body's velocity minus this one's

  GameObject* gameObject() const;
  Transform* transform() const;
  int contactCount() const { return static_cast<int>(contacts.size()); }
};

}  // namespace platform
