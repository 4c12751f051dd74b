#pragma once
// Bullet-side state of colliders and bodies, shared by the physics sources.
// Internal: only .cpp files include it, so Bullet stays out of public headers.
#include <btBulletDynamicsCommon.h>

#include <memory>
#include <optional>
#include <vector>

#include "platform/core/Quaternion.h"
#include "platform/core/Vector3.h"

namespace platform {

class Collider;
class GameObject;
class PhysicsScene;
class Rigidbody;

inline btVector3 ToBt(const Vector3& v) { return btVector3(v.x, v.y, v.z); }
inline Vector3 FromBt(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
inline btQuaternion ToBt(const Quaternion& q) { return btQuaternion(q.x, q.y, q.z, q.w); }
inline Quaternion FromBt(const btQuaternion& q) { return {q.x(), q.y(), q.z(), q.w()}; }

namespace detail {

// Tells Bullet objects apart through their user index.
enum ObjectKind : int { kStandaloneCollider = 1, kBody = 2 };

struct ColliderState {
  PhysicsScene* scene = nullptr;
  const GameObject* owner = nullptr;  // the collider's object, read on every sync
  std::unique_ptr<btCollisionShape> shape;
  std::unique_ptr<btCollisionObject> object;      // own Bullet object when not part of a body
  Rigidbody* home = nullptr;                      // the body whose compound holds the shape
  Rigidbody* attached = nullptr;                  // the body it moves with (home, or the one a trigger rides on)
  int childIndex = -1;                            // place in home's compound
  Vector3 shapeScale{-1.0f, -1.0f, -1.0f};        // scale the shape was built for
  btTransform pose = btTransform::getIdentity();  // world pose (own object) or pose in home
  int layer = 0;
  bool needsShape = true;
  bool refreshPairs = false;  // its body changed: let the pair filter judge again
};

struct BodyState {
  PhysicsScene* scene = nullptr;
  const GameObject* owner = nullptr;  // the body's object, read on every sync
  std::unique_ptr<btRigidBody> body;
  std::unique_ptr<btCompoundShape> compound;
  std::vector<Collider*> children;
  Vector3 seenPosition;  // transform pose at the last push or write-back
  Quaternion seenRotation;
  std::optional<Vector3> movePosition;
  std::optional<Quaternion> moveRotation;
  bool compoundDirty = true;
  // The body collides through its one convex collider's own shape, which
  // sits at its origin: Bullet skips the compound's per-child work. The
  // compound stays built for the body's inertia.
  bool direct = false;
  btVector3 velocityBeforeStep{0, 0, 0};  // what contacts of the step report
  bool moved = false;                     // MovePosition/MoveRotation applied this step
  bool inWorld = false;
};

}  // namespace detail
}  // namespace platform
